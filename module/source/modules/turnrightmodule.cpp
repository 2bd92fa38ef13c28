/*
 * A parameterless picture block: the face is the action background with the turn-right icon. The
 * emitted code sets motor 1 to speed1 and motor 2 to speed2, and the motors are left running.
 */
#include "turnrightmodule.h"

#include "blockpattern.h"

using namespace blockpattern;

namespace
{
const PictureFace Face{&ActionBackground, ":/turn_right_icon.png",
                       "set_motor(1, speed1);set_motor(2, speed2);"};
} // namespace

turnrightModule::turnrightModule(int type, const QString& iconPath, const QString& imagePath,
                                 const QString& caption)
    : pictureBlock(type, iconPath, imagePath, caption, Face)
{
}

turnrightModule::turnrightModule(const turnrightModule& other) : pictureBlock(other) {}

supermodule* turnrightModule::clone() const
{
    return new turnrightModule(*this);
}
