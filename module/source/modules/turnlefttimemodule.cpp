/*
 * A timed drive block: the template drives motor 1 at -speed1 and motor 2 at -speed2, waits for
 * the %1 time filled by driveTimeBlock, then sets both motors to 0.
 */
#include "turnlefttimemodule.h"

namespace
{
const DriveTimeFace Face{"set_motor(1, -speed1);\nset_motor(2, -speed2);\nwait(%1);\n"
                         "set_motor(1, 0);\nset_motor(2, 0);\n",
                         ":/turn_left_icon.png", false, true};
} // namespace

turnLeftTimeModule::turnLeftTimeModule(int type, const QString& iconPath, const QString& imagePath,
                                       const QString& caption)
    : driveTimeBlock(type, iconPath, imagePath, caption, Face)
{
}

turnLeftTimeModule::turnLeftTimeModule(const turnLeftTimeModule& other) : driveTimeBlock(other) {}

supermodule* turnLeftTimeModule::clone() const
{
    return new turnLeftTimeModule(*this);
}
