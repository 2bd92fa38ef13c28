/*
 * A picture block that has only pictures on its face: the action background, the stop picture, and
 * fixed code that sets all four motors to 0. With no parameters, clone only copies the base.
 */
#include "stopmovingmodule.h"

#include "blockpattern.h"

using namespace blockpattern;

namespace
{
const PictureFace Face{&ActionBackground, ":/stop_moving_icon.png",
                       "set_motor(1,0);set_motor(2,0);set_motor(3,0);set_motor(4,0);"};
} // namespace

stopMovingModule::stopMovingModule(int type, const QString& iconPath, const QString& imagePath,
                                   const QString& caption)
    : pictureBlock(type, iconPath, imagePath, caption, Face)
{
}

stopMovingModule::stopMovingModule(const stopMovingModule& other) : pictureBlock(other) {}

supermodule* stopMovingModule::clone() const
{
    return new stopMovingModule(*this);
}
