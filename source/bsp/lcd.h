/* The 128x64 LCD: text in a 6x8 font, formatted printing and simple graphics.
 * x runs 0-127 from the left, y 0-63 from the top; text lines 0-7 are 8 pixels
 * high. No lock: the user task draws (Printf alone holds the scheduler, for its
 * shared text buffer); the tick only clears on its way to a reset. */
#ifndef LCD_H
#define LCD_H

#include <stdarg.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum
{
    kLcdGlyphWidth = 6,
    kLcdFirstGlyph = 0x20,
    kLcdGlyphCount = 95, /* 0x20-0x7E */
    kLcdPrintfBuffer = 196,
};

/* Glyph columns left to right, bit 7 the top row. */
extern const uint8_t ASCII86[kLcdGlyphCount][kLcdGlyphWidth];
/* Controller page of each screen line. */
extern const uint8_t ComTable[8];

uint8_t lcd12864_init(void);
void LCD_Clear(uint8_t fill);
/* count bytes of value from column x on the page of y; y 0-63, x + count <= 128. */
void LCD_FastDramHline(uint8_t x, uint8_t y, uint8_t count, uint8_t value);
void LCD_PutChar8x6(uint8_t x, uint8_t line, uint8_t character, uint8_t inverse);
void LCD_PutString(uint8_t x, uint8_t line, const char* text, uint8_t inverse);
/* Printf's formatting: the text, at most kLcdPrintfBuffer - 1 characters, in
 * a buffer that the next call reuses. */
const char* lcd_format(const char* format, va_list args);
void LCD_DrawPoint(uint8_t x, uint8_t y, uint8_t on);
void LCD_DrawLine(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1, uint8_t on);
void LCD_DrawRectangle(uint16_t x0, uint16_t y0, uint16_t x1, uint16_t y1, uint16_t filled);

#ifdef __cplusplus
}
#endif

#endif /* LCD_H */
