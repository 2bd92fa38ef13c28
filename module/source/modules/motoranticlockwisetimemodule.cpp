/*
 * Timed anticlockwise motor block. motorTimeBlock fills in Face's template, with %1 for the port
 * and %2 for the wait argument. The speed is made positive, the motor runs, the program waits, and
 * the motor is set to 0.
 */
#include "motoranticlockwisetimemodule.h"

namespace
{
// Each statement ends in a line feed, unlike the untimed block's single-line text.
const MotorFace Face{
    "speed%1 = abs(speed%1);\nset_motor(%1, speed%1);\nwait(%2);\nset_motor(%1, 0);\n",
    ":/single_motor_anti_clockwise_icon.png"};
} // namespace

motorAntiClockwiseTimeModule::motorAntiClockwiseTimeModule(int type, const QString& iconPath,
                                                           const QString& imagePath,
                                                           const QString& caption)
    : motorTimeBlock(type, iconPath, imagePath, caption, Face)
{
}

motorAntiClockwiseTimeModule::motorAntiClockwiseTimeModule(
    const motorAntiClockwiseTimeModule& other)
    : motorTimeBlock(other)
{
}

supermodule* motorAntiClockwiseTimeModule::clone() const
{
    // Copies through the copy constructor, keeping Face.
    return new motorAntiClockwiseTimeModule(*this);
}
