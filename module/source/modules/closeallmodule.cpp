/*
 * Defines the block that clears the LED matrices on ports 2 and 3. pictureBlock takes its
 * background, face picture and fixed C text from Face, so the class adds only construction and
 * cloning.
 */
#include "closeallmodule.h"

#include "expressionface.h"

namespace
{
// Two calls on one line, twelve blanks between them.
const PictureFace Face{&expressionface::Background, ":/expression/close_icon.png",
                       "disp_custom(2,(LedMaritx){{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}});            "
                       "disp_custom(3,(LedMaritx){{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}});"};
} // namespace

closeAllModule::closeAllModule(int type, const QString& iconPath, const QString& imagePath,
                               const QString& caption)
    : pictureBlock(type, iconPath, imagePath, caption, Face)
{
}

closeAllModule::closeAllModule(const closeAllModule& other) : pictureBlock(other) {}

// A copy carries nothing beyond pictureBlock's own state.
supermodule* closeAllModule::clone() const
{
    return new closeAllModule(*this);
}
