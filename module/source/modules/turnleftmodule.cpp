/*
 * A parameterless picture block: the face is the action background with the turn-left icon. The
 * emitted code sets motor 1 to -speed1 and motor 2 to -speed2, and the motors are left running.
 */
#include "turnleftmodule.h"

#include "blockpattern.h"

using namespace blockpattern;

namespace
{
const PictureFace Face{&ActionBackground, ":/turn_left_icon.png",
                       "set_motor(1, -speed1);set_motor(2, -speed2);"};
} // namespace

turnleftModule::turnleftModule(int type, const QString& iconPath, const QString& imagePath,
                               const QString& caption)
    : pictureBlock(type, iconPath, imagePath, caption, Face)
{
}

turnleftModule::turnleftModule(const turnleftModule& other) : pictureBlock(other) {}

supermodule* turnleftModule::clone() const
{
    return new turnleftModule(*this);
}
