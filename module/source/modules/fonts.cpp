/*
 * Builds default-constructed fonts with only the pixel size set. Each public function returns a
 * fresh font of its size, from 12 to 20.
 */
#include "fonts.h"

namespace
{
QFont fontWithPixelSize(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}
} // namespace

QFont font12px()
{
    return fontWithPixelSize(12);
}

QFont font14px()
{
    return fontWithPixelSize(14);
}

QFont font16px()
{
    return fontWithPixelSize(16);
}

QFont font18px()
{
    return fontWithPixelSize(18);
}

QFont font20px()
{
    return fontWithPixelSize(20);
}
