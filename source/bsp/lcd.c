/* LCD driver over the display bus: commands at 0x60000000, display data at
 * 0x60000040. Every access is a plain bus cycle; the controller needs no
 * busy polling at this bus timing. */
#include "lcd.h"

#include <stdarg.h>

#include "FreeRTOS.h"
#include "stm32f10x.h"
#include "task.h"
#include "vantrel.h"

#define LCD_COMMAND MEM8(0x60000000u)
#define LCD_DATA MEM8(0x60000040u)

enum
{
    kCmdReset = 0xE2,
    kCmdDisplayOff = 0xAE,
    kCmdDisplayOn = 0xAF,
    kCmdBias9 = 0xA2,
    kCmdColumnsNormal = 0xA0,
    kCmdRowsNormal = 0xC0,
    kCmdRegulatorRatio3 = 0x23,
    kCmdContrast = 0x81,
    kContrast = 0x30,
    kCmdPowerAllOn = 0x2F,
    kCmdNotInverted = 0xA6,
    kCmdShowMemory = 0xA4,
    kCmdStartLine0 = 0x40,
    kCmdPage = 0xB0,
    kCmdColumnHigh = 0x10,
    kCmdModifyStart = 0xE0,
    kCmdModifyEnd = 0xEE,
    kScreenWidth = 128,
    kLines = 8,
    kTabWidth = 24,
    kLastCharX = 122, /* past this the next character would not fit */
    kLastLine = 16,
};

const uint8_t ComTable[8] = {7, 6, 5, 4, 3, 2, 1, 0};

/* Drawn for any byte outside 0x20-0x7E, so such a byte still takes one six-column cell. */
static const uint8_t kBlankGlyph[kLcdGlyphWidth] = {0};

static void command(uint8_t byte)
{
    PERIPH_WRITE(LCD_COMMAND, byte);
}
static void data(uint8_t byte)
{
    PERIPH_WRITE(LCD_DATA, byte);
}
static uint8_t read_data(void)
{
    return (uint8_t)PERIPH_READ(LCD_DATA);
}

/* Page of screen line `line` (taken modulo 8), then column x. */
static void locate(uint8_t line, uint8_t x)
{
    command((uint8_t)(kCmdPage + ComTable[line % kLines]));
    command((uint8_t)(kCmdColumnHigh + (x >> 4)));
    command((uint8_t)(x & 0x0F));
}

uint8_t lcd12864_init(void)
{
    static const uint8_t kSetup[] = {kCmdReset,         kCmdDisplayOff, kCmdBias9,
                                     kCmdColumnsNormal, kCmdRowsNormal, kCmdRegulatorRatio3,
                                     kCmdContrast,      kContrast,      kCmdPowerAllOn,
                                     kCmdNotInverted,   kCmdShowMemory};
    for (unsigned i = 0; i < sizeof kSetup; ++i)
    {
        command(kSetup[i]);
    }
    /* The display stays off while its memory is cleared, so no old content appears when it comes
       on. */
    LCD_Clear(0);
    command(kCmdDisplayOn);
    command(kCmdStartLine0);
    command(kCmdPage);
    return 0;
}

void LCD_Clear(uint8_t fill)
{
    command(kCmdStartLine0);
    /* Each data byte sets eight vertical pixels of one column, so a fill of 0xFF darkens all 8 x
       128 bytes. */
    for (uint8_t line = 0; line < kLines; ++line)
    {
        locate(line, 0);
        for (int i = 0; i < kScreenWidth; ++i)
        {
            data(fill);
        }
    }
}

/* A y past the screen wraps like the other drawing calls instead of reading
 * past the page table. */
void LCD_FastDramHline(uint8_t x, uint8_t y, uint8_t count, uint8_t value)
{
    command(kCmdStartLine0);
    locate((uint8_t)(y / 8), x);
    for (uint8_t i = 0; i < count; ++i)
    {
        data(value);
    }
}

/* Bytes outside the font draw a blank cell: the table has no glyph for them. */
static const uint8_t* glyph(uint8_t character)
{
    if (character < kLcdFirstGlyph || character >= kLcdFirstGlyph + kLcdGlyphCount)
    {
        return kBlankGlyph;
    }
    /* The table starts at the space, so 'A' (0x41) is entry 0x21. */
    return ASCII86[character - kLcdFirstGlyph];
}

void LCD_PutChar8x6(uint8_t x, uint8_t line, uint8_t character, uint8_t inverse)
{
    const uint8_t* columns = glyph(character);
    locate(line, x);
    for (int i = 0; i < kLcdGlyphWidth; ++i)
    {
        /* Inverse flips all six columns, blank spacing columns included, giving a solid cell
           behind the character. */
        data(inverse ? (uint8_t)~columns[i] : columns[i]);
    }
}

void LCD_PutString(uint8_t x, uint8_t line, const char* text, uint8_t inverse)
{
    for (; *text != '\0'; ++text)
    {
        const uint8_t c = (uint8_t)*text;
        if (c == '\t')
        {
            /* A tab moves 24 pixels (four cells) from where x is, not to a fixed stop. */
            x += kTabWidth;
        }
        else if (c == '\n')
        {
            ++line;
            x = 0;
        }
        else
        {
            LCD_PutChar8x6(x, line, c, inverse);
            x += kLcdGlyphWidth;
        }
        /* x 122 is the last start where six columns fit (122 + 6 = 128); drawing there leaves x at
           128, which wraps. */
        if (x > kLastCharX)
        {
            ++line;
            x = 0;
        }
        if (line > kLastLine)
        {
            line = 0;
            x = 0;
        }
    }
}

void Printf(const char* format, ...)
{
    vTaskSuspendAll(); /* one buffer for every task's text */
    va_list args;
    va_start(args, format);
    const char* text = lcd_format(format, args);
    va_end(args);
    /* Each Printf replaces the whole screen and starts its text at the top left. */
    LCD_Clear(0);
    LCD_PutString(0, 0, text, 0);
    (void)xTaskResumeAll();
}

void LCD_DrawPoint(uint8_t x, uint8_t y, uint8_t on)
{
    locate((uint8_t)(y / 8), x);
    command(kCmdModifyStart);
    (void)read_data(); /* the controller's dummy read */
    uint8_t byte = read_data();
    const uint8_t bit = (uint8_t)(0x80u >> (y % 8));
    byte = on ? (uint8_t)(byte | bit) : (uint8_t)(byte & ~bit);
    data(byte);
    command(kCmdModifyEnd);
}

/* Called only while value differs from target; at equality it would step down. */
static void step_toward(uint8_t* value, uint8_t target)
{
    *value = *value < target ? (uint8_t)(*value + 1) : (uint8_t)(*value - 1);
}

void LCD_DrawLine(uint8_t x0, uint8_t y0, uint8_t x1, uint8_t y1, uint8_t on)
{
    if (y0 == y1)
    {
        const uint8_t from = x0 < x1 ? x0 : x1, to = x0 < x1 ? x1 : x0;
        for (unsigned x = from; x <= to; ++x)
        {
            LCD_DrawPoint((uint8_t)x, y0, on);
        }
        return;
    }
    if (x0 == x1)
    {
        const uint8_t from = y0 < y1 ? y0 : y1, to = y0 < y1 ? y1 : y0;
        for (unsigned y = from; y <= to; ++y)
        {
            LCD_DrawPoint(x0, (uint8_t)y, on);
        }
        return;
    }
    /* Swapping the ends keeps x rising in both loops below. */
    if (x0 > x1)
    {
        uint8_t t = x0;
        x0 = x1;
        x1 = t;
        t = y0;
        y0 = y1;
        y1 = t;
    }
    const uint16_t dx = (uint16_t)(x1 - x0);
    const uint16_t dy = (uint16_t)(y0 < y1 ? y1 - y0 : y0 - y1);
    uint8_t x = x0, y = y0;
    LCD_DrawPoint(x, y, on);
    /* A 45-degree line moves one pixel on each axis per point. */
    if (dx == dy)
    {
        while (x != x1)
        {
            ++x;
            step_toward(&y, y1);
            LCD_DrawPoint(x, y, on);
        }
        return;
    }
    if (dx > dy)
    {
        /* Bresenham's test: for (0,0) to (4,2) it draws (0,0), (1,1), (2,1), (3,2), (4,2), error
           running 0, -4, 0, -4, 0. */
        int16_t error = (int16_t)(2 * dy - dx);
        while (x != x1)
        {
            ++x;
            if (error < 0)
            {
                error = (int16_t)(error + 2 * dy);
            }
            else
            {
                step_toward(&y, y1);
                error = (int16_t)(error + 2 * (dy - dx));
            }
            LCD_DrawPoint(x, y, on);
        }
    }
    else
    {
        /* Steep lines step y every point and x only when error is not negative. */
        int16_t error = (int16_t)(2 * dx - dy);
        while (y != y1)
        {
            step_toward(&y, y1);
            if (error < 0)
            {
                error = (int16_t)(error + 2 * dx);
            }
            else
            {
                ++x;
                error = (int16_t)(error + 2 * (dx - dy));
            }
            LCD_DrawPoint(x, y, on);
        }
    }
}

void LCD_DrawRectangle(uint16_t x0, uint16_t y0, uint16_t x1, uint16_t y1, uint16_t filled)
{
    /* Coordinates are cut to 8 bits, so 300 becomes 44. */
    const uint8_t ax = (uint8_t)x0, ay = (uint8_t)y0, bx = (uint8_t)x1, by = (uint8_t)y1;
    if (!filled)
    {
        /* Always drawn with pixels on, so this cannot erase a rectangle; each corner is drawn
           twice. */
        LCD_DrawLine(ax, ay, ax, by, 1);
        LCD_DrawLine(ax, by, bx, by, 1);
        LCD_DrawLine(bx, by, bx, ay, 1);
        LCD_DrawLine(bx, ay, ax, ay, 1);
        return;
    }
    const uint8_t from = ax < bx ? ax : bx, to = ax < bx ? bx : ax;
    /* The fill is one vertical line per column, each pixel a separate read and write. */
    for (unsigned x = from; x <= to; ++x)
    {
        LCD_DrawLine((uint8_t)x, ay, (uint8_t)x, by, 1);
    }
}
