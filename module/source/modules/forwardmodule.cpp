#include "forwardmodule.h"

#include "blockpattern.h"

using namespace blockpattern;

namespace
{
// No line feed: the next block's text continues on the same line.
const PictureFace Face{&ActionBackground, ":/move_forward_icon.png",
                       "set_motor(1, speed1);set_motor(2, -speed2);"};
} // namespace

forwardModule::forwardModule(int type, const QString& iconPath, const QString& imagePath,
                             const QString& caption)
    : pictureBlock(type, iconPath, imagePath, caption, Face)
{
}

forwardModule::forwardModule(const forwardModule& other) : pictureBlock(other) {}

supermodule* forwardModule::clone() const
{
    return new forwardModule(*this);
}
