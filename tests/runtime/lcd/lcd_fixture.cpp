/*
 * Turns the simulated LCD into text and compares it with a golden file named after the case. With
 * STAVLO_UPDATE_GOLDEN set, the file is written and the check passes. A missing file or a
 * difference fails with the path and the current picture.
 */
#include "lcd_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

std::string screenPicture()
{
    // A size query with a null buffer sizes the vector, then a second call fills it; the string
    // ends at the first NUL.
    std::vector<char> text(periph_sim_lcd_ascii(nullptr, 0));
    periph_sim_lcd_ascii(text.data(), text.size());
    return std::string(text.data());
}

::testing::AssertionResult matchesGolden(const char* name)
{
    const std::string path = std::string(LCD_GOLDEN_DIR) + "/" + name + ".txt";
    const std::string picture = screenPicture();
    // In update mode the check always passes, so each changed picture has to be reviewed by hand.
    if (std::getenv("STAVLO_UPDATE_GOLDEN") != nullptr)
    {
        std::ofstream(path) << picture;
        return ::testing::AssertionSuccess();
    }
    std::ifstream file(path);
    if (!file)
    {
        return ::testing::AssertionFailure() << "no golden picture " << path;
    }
    std::stringstream golden;
    golden << file.rdbuf();
    if (golden.str() == picture)
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "screen differs from " << path << ":\n" << picture;
}
