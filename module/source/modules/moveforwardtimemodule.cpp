/*
 * Defines the block that drives forward for a time. Its DriveTimeFace constant, handed to
 * driveTimeBlock, gives all of its behaviour; the class adds only constructors and clone.
 */
#include "moveforwardtimemodule.h"

namespace
{
// Sets motor 1 to speed1 and motor 2 to -speed2, waits %1, then sets both motors to 0.
const DriveTimeFace Face{"set_motor(1, speed1);\nset_motor(2, -speed2);\nwait(%1);\n"
                         "set_motor(1, 0);\nset_motor(2, 0);\n",
                         ":/move_forward_icon.png", false, true};
} // namespace

moveForwardTimeModule::moveForwardTimeModule(int type, const QString& iconPath,
                                             const QString& imagePath, const QString& caption)
    : driveTimeBlock(type, iconPath, imagePath, caption, Face)
{
}

moveForwardTimeModule::moveForwardTimeModule(const moveForwardTimeModule& other)
    : driveTimeBlock(other)
{
}

supermodule* moveForwardTimeModule::clone() const
{
    // The copy shares the same Face constant.
    return new moveForwardTimeModule(*this);
}
