/*
 * Infrared loop-until block. All of its behaviour comes from sensorLoopBlock, driven by Kind: the
 * condition, the C head with %1 for the port and %2 for the comparison operator, the condition
 * icon, and the icon's offset on the closing part.
 */
#include "loopuntiinfraredmodule.h"

namespace
{
// The condition picture stands 44 pixels left of the container's right edge.
const SensorKind Kind{&sensorcondition::Infrared, "while(KT_AI(%1) %2 500)\n{\n",
                      ":/loopuntilinfread_icon.png", QPoint(44, 66)};
} // namespace

loopuntiinfraredModule::loopuntiinfraredModule(int type, const QString& iconPath,
                                               const QString& imagePath, const QString& caption)
    : sensorLoopBlock(type, iconPath, imagePath, caption, Kind)
{
}

loopuntiinfraredModule::loopuntiinfraredModule(const loopuntiinfraredModule& other)
    : sensorLoopBlock(other)
{
}

supermodule* loopuntiinfraredModule::clone() const
{
    // Copies through the copy constructor, so the clone keeps the same Kind.
    return new loopuntiinfraredModule(*this);
}
