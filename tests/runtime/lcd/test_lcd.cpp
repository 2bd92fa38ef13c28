// LCD driver: the bytes it sends and the picture the display model shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bsp.h"
#include "lcd.h"
#include "lcd_fixture.h"

extern "C" void Printf(const char* format, ...);

namespace
{

// Resets the peripheral simulator and sets up the LCD interface before each test, and resets again
// afterwards so no display state carries over.
class Lcd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        periph_sim_reset();
        lcd_interface_init();
    }
    void TearDown() override { periph_sim_reset(); }

    // Copies, in order, every command byte the display received, for byte-for-byte comparison.
    static std::vector<uint8_t> commands()
    {
        std::vector<uint8_t> list;
        for (size_t i = 0; i < periph_sim_lcd_command_count(); ++i)
        {
            list.push_back(periph_sim_lcd_command(i));
        }
        return list;
    }
    // Counts lit pixels by summing the value of each pixel over the 128 by 64 screen.
    static int litPixels()
    {
        int lit = 0;
        for (int y = 0; y < 64; ++y)
        {
            for (int x = 0; x < 128; ++x)
            {
                lit += periph_sim_lcd_pixel(x, y);
            }
        }
        return lit;
    }
};

TEST_F(Lcd, InitSendsTheSetupThenClearsAndSwitchesOn)
{
    EXPECT_EQ(lcd12864_init(), 0);
    std::vector<uint8_t> expected = {0xE2, 0xAE, 0xA2, 0xA0, 0xC0, 0x23,
                                     0x81, 0x30, 0x2F, 0xA6, 0xA4};
    expected.push_back(0x40); // the clear
    // The clear is eight groups of three commands, the first byte of each counting down from 0xB7;
    // each group is followed by 128 data writes, hence 8 × 128.
    for (int line = 0; line < 8; ++line)
    {
        expected.insert(expected.end(), {uint8_t(0xB7 - line), 0x10, 0x00});
    }
    expected.insert(expected.end(), {0xAF, 0x40, 0xB0});
    EXPECT_EQ(commands(), expected);
    EXPECT_EQ(periph_sim_lcd_data_writes(), 8u * 128u);
    EXPECT_TRUE(periph_sim_lcd_display_on());
    EXPECT_EQ(periph_sim_extbus_faults(), 0u);
    EXPECT_EQ(litPixels(), 0);
}

TEST_F(Lcd, FontHasTheGivenGlyphs)
{
    struct Glyph
    {
        char c;
        uint8_t bytes[6];
    };
    const Glyph given[] = {{' ', {0, 0, 0, 0, 0, 0}},
                           {'!', {0x00, 0x00, 0xFA, 0x00, 0x00, 0x00}},
                           {'1', {0x00, 0x42, 0xFE, 0x02, 0x00, 0x00}},
                           {'A', {0x3E, 0x48, 0x88, 0x48, 0x3E, 0x00}},
                           {'x', {0x22, 0x14, 0x08, 0x14, 0x22, 0x00}}};
    for (const Glyph& g : given)
    {
        for (int i = 0; i < 6; ++i)
        {
            // The font table starts at 0x20, so character c is row c - 0x20, with six column bytes
            // per glyph.
            EXPECT_EQ(ASCII86[g.c - 0x20][i], g.bytes[i]) << g.c << " column " << i;
        }
    }
    // Letters and digits leave their sixth column blank: text needs no spacing.
    for (int c = 0x20; c <= 0x7E; ++c)
    {
        if (isalnum(c))
        {
            EXPECT_EQ(ASCII86[c - 0x20][5], 0) << char(c);
        }
    }
}

TEST_F(Lcd, TextWrapsAfter21CharactersAndFollowsLineFeeds)
{
    lcd12864_init();
    LCD_PutString(0, 0, "Hello\nWorld", 0);
    // 21 cells of 6 columns fill 126 of the 128 columns, so the 22nd letter starts the next line.
    LCD_PutString(0, 2, "ABCDEFGHIJKLMNOPQRSTUVWXY", 0); // 25: 21 then 4
    LCD_PutString(110, 5, "\tT", 0);                     // tab past the edge: next line
    LCD_PutString(0, 7, "inverse", 1);
    EXPECT_TRUE(matchesGolden("text_wrap_tab"));
}

TEST_F(Lcd, TextPastLine16StartsAgainAtTheTop)
{
    lcd12864_init();
    std::string text;
    for (int line = 0; line < 17; ++line)
    {
        text += "L" + std::to_string(line) + "\n";
    }
    text += "top";
    LCD_PutString(0, 0, text.c_str(), 0);
    EXPECT_TRUE(matchesGolden("text_line_17"));
}

TEST_F(Lcd, BytesOutsideTheFontDrawABlankCell)
{
    lcd12864_init();
    // The literal is split because a hex escape takes every hex digit after it: "\x01b" would be
    // one character.
    LCD_PutString(0, 0,
                  "a\x01"
                  "b\x7F"
                  "c\xC8"
                  "d",
                  0);
    LCD_PutString(0, 1, "\x1F\x80", 1); // inverse blank cells: solid
    EXPECT_TRUE(matchesGolden("outside_font"));
}

TEST_F(Lcd, PrintfShowsTheFirst195CharactersOfALongText)
{
    lcd12864_init();
    LCD_PutString(0, 7, "old text", 0);
    std::string text;
    for (int i = 0; i < 300; ++i)
    {
        text += char('0' + i % 10);
    }
    Printf("%s", text.c_str());
    EXPECT_TRUE(matchesGolden("printf_300"));
    Printf("x=%d y=%.1f %s", 42, 1.5, "ok");
    EXPECT_TRUE(matchesGolden("printf_format"));
}

TEST_F(Lcd, LinesSetExactlyTheirPixels)
{
    struct Case
    {
        uint8_t x0, y0, x1, y1;
        std::vector<std::pair<int, int>> pixels;
    };
    // Each case lists exactly the pixels it should light. Comparing litPixels with the list size
    // catches any extra pixel, and reversed endpoints must give the same pixels.
    const std::vector<Case> cases = {
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {3, 3, 0, 0, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {0,
         0,
         10,
         2,
         {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 2}, {9, 2}, {10, 2}}},
        {5, 9, 5, 6, {{5, 6}, {5, 7}, {5, 8}, {5, 9}}},
        {9, 4, 7, 4, {{7, 4}, {8, 4}, {9, 4}}},
        {0, 3, 1, 0, {{0, 3}, {0, 2}, {1, 1}, {1, 0}}},
    };
    for (const Case& c : cases)
    {
        // Each case starts from a blank, freshly set-up display, so pixels from earlier lines are
        // not counted.
        periph_sim_reset();
        lcd_interface_init();
        lcd12864_init();
        LCD_DrawLine(c.x0, c.y0, c.x1, c.y1, 1);
        for (const auto& p : c.pixels)
        {
            EXPECT_EQ(periph_sim_lcd_pixel(p.first, p.second), 1)
                << int(c.x0) << "," << int(c.y0) << "-" << int(c.x1) << "," << int(c.y1) << " at "
                << p.first << "," << p.second;
        }
        EXPECT_EQ(litPixels(), int(c.pixels.size()))
            << int(c.x0) << "," << int(c.y0) << "-" << int(c.x1) << "," << int(c.y1);
    }
}

TEST_F(Lcd, PointClearsOnlyItsOwnBit)
{
    lcd12864_init();
    LCD_FastDramHline(10, 17, 3, 0xFF); // rows 16-23 in columns 10-12
    LCD_DrawPoint(11, 19, 0);
    // Row 19 clears bit 4 of the byte in RAM page 5, so within a page the bits count rows downward
    // from the top bit.
    EXPECT_EQ(periph_sim_lcd_ram(5, 11), 0xEF);
    EXPECT_EQ(periph_sim_lcd_ram(5, 10), 0xFF);
    EXPECT_EQ(periph_sim_lcd_ram(5, 12), 0xFF) << "read-modify-write left the column where it was";
    LCD_DrawPoint(11, 19, 1);
    EXPECT_EQ(periph_sim_lcd_ram(5, 11), 0xFF);
    // After the bit is set again, all 3 columns × 8 rows are lit: 24.
    EXPECT_EQ(litPixels(), 24);
}

TEST_F(Lcd, RectanglesOutlinedAndFilled)
{
    lcd12864_init();
    LCD_DrawRectangle(2, 2, 20, 12, 0);
    // The corners of this rectangle are given with x running from high to low.
    LCD_DrawRectangle(40, 30, 30, 40, 1);
    LCD_FastDramHline(60, 56, 40, 0xAA);
    EXPECT_TRUE(matchesGolden("rectangles"));
}

TEST_F(Lcd, HorizontalRunBelowTheScreenWrapsInsteadOfReadingPastThePageTable)
{
    lcd12864_init();
    LCD_FastDramHline(0, 200, 4, 0xFF); // y 200: page of line 25 -> line 1
    EXPECT_EQ(periph_sim_lcd_ram(6, 0), 0xFF);
    // 4 columns × 8 rows = 32 pixels, all in one page.
    EXPECT_EQ(litPixels(), 32);
}

} // namespace
