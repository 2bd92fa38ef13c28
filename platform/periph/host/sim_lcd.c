/* The 128x64 LCD module on the external bus (bank 1 region 1): a controller
 * with 8 pages of 132 columns, page and column registers, a column that
 * advances on every data access (not on reads in read-modify-write mode) and
 * a dummy read after each address change. Address line A6 selects data. */
#include <stdio.h>
#include <string.h>

#include "periph_sim.h"
#include "sim_internal.h"

enum
{
    kPages = 8,
    kColumns = 132,
    kVisibleColumns = 128,
    kRows = 64,
    kDataLine = 0x40, /* A6 */
    kCommandLogSize = 8192,
};

typedef struct
{
    uint8_t ram[kPages][kColumns];
    uint8_t page;
    uint8_t column;
    uint8_t rmw_column; /* where read-modify-write mode started */
    bool rmw;
    bool dummy_read_due;
    bool contrast_next; /* the byte after 0x81 is the contrast value */
    bool display_on;
    bool all_pixels_on;
    bool inverted;
    uint8_t contrast;
    uint8_t start_line;
    uint8_t output_latch;
    uint8_t commands[kCommandLogSize];
    size_t command_count;
    size_t data_writes;
} Lcd;

static Lcd s_lcd;

void sim_lcd_reset(void)
{
    memset(&s_lcd, 0, sizeof s_lcd);
}

static void set_column(uint8_t column)
{
    s_lcd.column = column < kColumns ? column : kColumns - 1;
    s_lcd.dummy_read_due = true;
}

static void command(uint8_t byte)
{
    if (s_lcd.command_count < kCommandLogSize)
    {
        s_lcd.commands[s_lcd.command_count++] = byte;
    }
    if (s_lcd.contrast_next)
    {
        s_lcd.contrast_next = false;
        s_lcd.contrast = byte & 0x3Fu;
        return;
    }
    if ((byte & 0xF0u) == 0xB0u)
    {
        s_lcd.page = (byte & 0x0Fu) % kPages;
        s_lcd.dummy_read_due = true;
    }
    else if ((byte & 0xF0u) == 0x10u)
    {
        set_column((uint8_t)(((byte & 0x0Fu) << 4) | (s_lcd.column & 0x0Fu)));
    }
    else if ((byte & 0xF0u) == 0x00u)
    {
        set_column((uint8_t)((s_lcd.column & 0xF0u) | (byte & 0x0Fu)));
    }
    else if ((byte & 0xC0u) == 0x40u)
    {
        s_lcd.start_line = byte & 0x3Fu;
    }
    else
    {
        switch (byte)
        {
        case 0xE2: /* reset: registers to their defaults, display memory kept */
            s_lcd.page = 0;
            s_lcd.column = 0;
            s_lcd.start_line = 0;
            s_lcd.rmw = false;
            break;
        case 0xAE:
            s_lcd.display_on = false;
            break;
        case 0xAF:
            s_lcd.display_on = true;
            break;
        case 0xA4:
            s_lcd.all_pixels_on = false;
            break;
        case 0xA5:
            s_lcd.all_pixels_on = true;
            break;
        case 0xA6:
            s_lcd.inverted = false;
            break;
        case 0xA7:
            s_lcd.inverted = true;
            break;
        case 0x81:
            s_lcd.contrast_next = true;
            break;
        case 0xE0:
            s_lcd.rmw = true;
            s_lcd.rmw_column = s_lcd.column;
            s_lcd.dummy_read_due = true;
            break;
        case 0xEE:
            if (s_lcd.rmw)
            {
                s_lcd.rmw = false;
                set_column(s_lcd.rmw_column);
            }
            break;
        default:
            break; /* bias, orientation, power and regulator settings: no picture change */
        }
    }
}

static void advance(void)
{
    if (s_lcd.column < kColumns - 1)
    {
        ++s_lcd.column;
    }
}

void sim_lcd_write(uint32_t offset, uint32_t value)
{
    const uint8_t byte = (uint8_t)value;
    if ((offset & kDataLine) == 0)
    {
        command(byte);
        return;
    }
    s_lcd.ram[s_lcd.page][s_lcd.column] = byte;
    ++s_lcd.data_writes;
    s_lcd.dummy_read_due = false;
    advance();
}

uint32_t sim_lcd_read(uint32_t offset)
{
    if ((offset & kDataLine) == 0)
    {
        return 0; /* status: never busy */
    }
    /* The controller answers with what its output latch held, then loads the
     * current column: the first read after an address change is a dummy. */
    const uint8_t answer = s_lcd.output_latch;
    s_lcd.output_latch = s_lcd.ram[s_lcd.page][s_lcd.column];
    if (s_lcd.dummy_read_due)
    {
        s_lcd.dummy_read_due = false;
        return answer;
    }
    if (!s_lcd.rmw)
    {
        advance();
        s_lcd.output_latch = s_lcd.ram[s_lcd.page][s_lcd.column];
    }
    return answer;
}

size_t periph_sim_lcd_command_count(void)
{
    return s_lcd.command_count;
}

uint8_t periph_sim_lcd_command(size_t index)
{
    return index < s_lcd.command_count ? s_lcd.commands[index] : 0u;
}

void periph_sim_lcd_clear_log(void)
{
    s_lcd.command_count = 0;
    s_lcd.data_writes = 0;
}

size_t periph_sim_lcd_data_writes(void)
{
    return s_lcd.data_writes;
}

uint8_t periph_sim_lcd_ram(int page, int column)
{
    if (page < 0 || page >= kPages || column < 0 || column >= kColumns)
    {
        return 0;
    }
    return s_lcd.ram[page][column];
}

int periph_sim_lcd_display_on(void)
{
    return s_lcd.display_on;
}

/* The module is mounted so that controller page 7 is the top of the screen
 * and bit 7 of a byte the top row of its page. */
int periph_sim_lcd_pixel(int x, int y)
{
    if (x < 0 || x >= kVisibleColumns || y < 0 || y >= kRows)
    {
        return 0;
    }
    const int page = kPages - 1 - y / 8;
    const int lit = (s_lcd.ram[page][x] >> (7 - y % 8)) & 1;
    return s_lcd.all_pixels_on ? 1 : (s_lcd.inverted ? !lit : lit);
}

size_t periph_sim_lcd_ascii(char* out, size_t size)
{
    const size_t needed = (size_t)kRows * (kVisibleColumns + 1) + 1;
    if (out == NULL || size < needed)
    {
        return needed;
    }
    char* p = out;
    for (int y = 0; y < kRows; ++y)
    {
        for (int x = 0; x < kVisibleColumns; ++x)
        {
            *p++ = periph_sim_lcd_pixel(x, y) ? '#' : '.';
        }
        *p++ = '\n';
    }
    *p = '\0';
    return needed;
}

int periph_sim_lcd_write_pbm(const char* path)
{
    FILE* file = fopen(path, "w");
    if (file == NULL)
    {
        return 0;
    }
    fprintf(file, "P1\n%d %d\n", kVisibleColumns, kRows);
    for (int y = 0; y < kRows; ++y)
    {
        for (int x = 0; x < kVisibleColumns; ++x)
        {
            fputc(periph_sim_lcd_pixel(x, y) ? '1' : '0', file);
        }
        fputc('\n', file);
    }
    return fclose(file) == 0;
}
