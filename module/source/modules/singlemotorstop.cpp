/*
 * A motor-port block whose face constant gives the stop picture and a template that sets the
 * chosen motor's speed to 0; clone copies the block through the copy constructor.
 */
#include "singlemotorstop.h"

namespace
{
const MotorFace Face{"set_motor(%1, 0);\n", ":/single_motor_stop_icon.png"};
} // namespace

singleMotorStop::singleMotorStop(int type, const QString& iconPath, const QString& imagePath,
                                 const QString& caption)
    : motorPortBlock(type, iconPath, imagePath, caption, Face)
{
}

singleMotorStop::singleMotorStop(const singleMotorStop& other) : motorPortBlock(other) {}

supermodule* singleMotorStop::clone() const
{
    return new singleMotorStop(*this);
}
