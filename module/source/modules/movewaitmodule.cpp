/*
 * Defines the timed wait block on top of driveTimeBlock. Its only data is the DriveTimeFace below.
 */
#include "movewaitmodule.h"

namespace
{
// The template only waits %1 and never sets a motor. Its two flags are the reverse of the two
// drive blocks' flags.
const DriveTimeFace Face{"wait(%1);\n", ":/move_wait.png", true, false};
} // namespace

moveWaitModule::moveWaitModule(int type, const QString& iconPath, const QString& imagePath,
                               const QString& caption)
    : driveTimeBlock(type, iconPath, imagePath, caption, Face)
{
}

moveWaitModule::moveWaitModule(const moveWaitModule& other) : driveTimeBlock(other) {}

supermodule* moveWaitModule::clone() const
{
    return new moveWaitModule(*this);
}
