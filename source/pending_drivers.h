/*
 * PLACEHOLDERS: declarations of drivers still to be written, for their first
 * callers. Each group goes when its driver lands with its own header.
 */
#ifndef PENDING_DRIVERS_H
#define PENDING_DRIVERS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* LCD */
void LCD_Clear(uint8_t fill);
void LCD_PutString(uint8_t x, uint8_t line, const char *text, uint8_t inverse);
void LCD_FastDramHline(uint8_t x, uint8_t y, uint8_t count, uint8_t value);

#ifdef __cplusplus
}
#endif

#endif /* PENDING_DRIVERS_H */
