#include "motorclockwisemodule.h"

namespace
{
// No line feed: the next block's text continues on the same line.
const MotorFace Face{"speed%1 = -abs(speed%1);set_motor(%1, speed%1);",
                     ":/single_motor_clockwise_icon.png"};
} // namespace

motorClockwiseModule::motorClockwiseModule(int type, const QString& iconPath,
                                           const QString& imagePath, const QString& caption)
    : motorPortBlock(type, iconPath, imagePath, caption, Face)
{
}

motorClockwiseModule::motorClockwiseModule(const motorClockwiseModule& other)
    : motorPortBlock(other)
{
}

supermodule* motorClockwiseModule::clone() const
{
    return new motorClockwiseModule(*this);
}
