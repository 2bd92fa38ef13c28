/*
 * Timed clockwise motor block. Face's template makes the port's speed variable negative with -abs,
 * sets the motor, waits for %2, then sets the motor to 0. %1 is the port.
 */
#include "motorclockwisetimemodule.h"

namespace
{
const MotorFace Face{
    "speed%1 = -abs(speed%1);\nset_motor(%1, speed%1);\nwait(%2);\nset_motor(%1, 0);\n",
    ":/single_motor_clockwise_icon.png"};
} // namespace

motorClockwiseTimeModule::motorClockwiseTimeModule(int type, const QString& iconPath,
                                                   const QString& imagePath, const QString& caption)
    : motorTimeBlock(type, iconPath, imagePath, caption, Face)
{
}

motorClockwiseTimeModule::motorClockwiseTimeModule(const motorClockwiseTimeModule& other)
    : motorTimeBlock(other)
{
}

supermodule* motorClockwiseTimeModule::clone() const
{
    // Copies through the copy constructor, keeping Face.
    return new motorClockwiseTimeModule(*this);
}
