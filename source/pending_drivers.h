/*
 * PLACEHOLDERS: declarations of drivers still to be written that finished
 * drivers already call. Each group goes when its driver lands with its own
 * header; the callers then include that header instead.
 */
#ifndef PENDING_DRIVERS_H
#define PENDING_DRIVERS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* System tick: the millisecond clock the tick handler counts. */
extern volatile uint32_t SystemTimeCnt;

/* LCD */
void LCD_Clear(uint8_t fill);
void LCD_PutString(uint8_t x, uint8_t line, const char *text, uint8_t inverse);

#ifdef __cplusplus
}
#endif

#endif /* PENDING_DRIVERS_H */
