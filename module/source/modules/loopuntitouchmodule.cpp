/*
 * Touch loop-until block. It hands sensorLoopBlock a Kind that holds the touch condition, a C head
 * with %1 for the port and %2 for the operator, the icon, and the icon's offset of (44, 20).
 */
#include "loopuntitouchmodule.h"

namespace
{
// The condition picture stands 44 pixels left of the container's right edge.
const SensorKind Kind{&sensorcondition::Touch, "while(switch_state(%1) %2 0)\n{\n",
                      ":/loop_until_touch_icon.png", QPoint(44, 20)};
} // namespace

loopuntiTouchModule::loopuntiTouchModule(int type, const QString& iconPath,
                                         const QString& imagePath, const QString& caption)
    : sensorLoopBlock(type, iconPath, imagePath, caption, Kind)
{
}

loopuntiTouchModule::loopuntiTouchModule(const loopuntiTouchModule& other) : sensorLoopBlock(other)
{
}

supermodule* loopuntiTouchModule::clone() const
{
    // Copies through the copy constructor, so the clone keeps the same Kind.
    return new loopuntiTouchModule(*this);
}
