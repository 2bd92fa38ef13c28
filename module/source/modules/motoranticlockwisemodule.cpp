/*
 * Anticlockwise motor block that leaves the motor running. motorPortBlock does all the work and is
 * driven by Face: a C template in which every %1 becomes the port, and the motor's speed variable
 * is made positive with abs before set_motor.
 */
#include "motoranticlockwisemodule.h"

namespace
{
// No line feed: the next block's text continues on the same line.
const MotorFace Face{"speed%1 = abs(speed%1);set_motor(%1, speed%1);",
                     ":/single_motor_anti_clockwise_icon.png"};
} // namespace

motorAntiClockwiseModule::motorAntiClockwiseModule(int type, const QString& iconPath,
                                                   const QString& imagePath, const QString& caption)
    : motorPortBlock(type, iconPath, imagePath, caption, Face)
{
}

motorAntiClockwiseModule::motorAntiClockwiseModule(const motorAntiClockwiseModule& other)
    : motorPortBlock(other)
{
}

supermodule* motorAntiClockwiseModule::clone() const
{
    // Copies through the copy constructor, keeping Face.
    return new motorAntiClockwiseModule(*this);
}
