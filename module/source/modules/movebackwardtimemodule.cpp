/*
 * Defines the block that drives backward for a time. All of its behaviour comes from the
 * DriveTimeFace constant handed to driveTimeBlock; the class itself adds only its constructors and
 * clone.
 */
#include "movebackwardtimemodule.h"

namespace
{
// Sets motor 1 to -speed1 and motor 2 to speed2, waits %1, then sets both motors to 0. These signs
// are the reverse of the forward block's.
const DriveTimeFace Face{"set_motor(1, -speed1);\nset_motor(2, speed2);\nwait(%1);\n"
                         "set_motor(1, 0);\nset_motor(2, 0);\n",
                         ":/move_backforward.png", false, true};
} // namespace

moveBackwardTimeModule::moveBackwardTimeModule(int type, const QString& iconPath,
                                               const QString& imagePath, const QString& caption)
    : driveTimeBlock(type, iconPath, imagePath, caption, Face)
{
}

moveBackwardTimeModule::moveBackwardTimeModule(const moveBackwardTimeModule& other)
    : driveTimeBlock(other)
{
}

supermodule* moveBackwardTimeModule::clone() const
{
    // Copy construction keeps the pointer to the same Face constant.
    return new moveBackwardTimeModule(*this);
}
