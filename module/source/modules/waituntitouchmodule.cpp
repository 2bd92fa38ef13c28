#include "waituntitouchmodule.h"

namespace
{
// Touch condition: the emitted loop waits 0.1 s per pass while switch_state of port %1, compared
// with 0 by the %2 operator, holds.
const SensorKind Kind{&sensorcondition::Touch, "while(switch_state(%1) %2 0)\n{\nwait(0.1);\n}\n",
                      ":/wait_until_touch_icon.png", QPoint(86, 10)};
} // namespace

waituntiTouchModule::waituntiTouchModule(int type, const QString& iconPath,
                                         const QString& imagePath, const QString& caption)
    : sensorWaitBlock(type, iconPath, imagePath, caption, Kind)
{
}

waituntiTouchModule::waituntiTouchModule(const waituntiTouchModule& other) : sensorWaitBlock(other)
{
}

supermodule* waituntiTouchModule::clone() const
{
    return new waituntiTouchModule(*this);
}
