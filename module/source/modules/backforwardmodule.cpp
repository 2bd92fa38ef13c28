#include "backforwardmodule.h"

#include "blockpattern.h"

using namespace blockpattern;

namespace
{
// Begins with a line feed and ends without one: the next block's text
// continues on the last line.
const PictureFace Face{&ActionBackground, ":/move_backforward.png",
                       "\nset_motor(1, -speed1);\nset_motor(2, speed2);"};
} // namespace

backforwardModule::backforwardModule(int type, const QString& iconPath, const QString& imagePath,
                                     const QString& caption)
    : pictureBlock(type, iconPath, imagePath, caption, Face)
{
}

backforwardModule::backforwardModule(const backforwardModule& other) : pictureBlock(other) {}

supermodule* backforwardModule::clone() const
{
    return new backforwardModule(*this);
}
