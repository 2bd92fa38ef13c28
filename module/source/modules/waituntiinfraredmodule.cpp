/*
 * A sensor wait block on the Infrared condition: the emitted loop repeats wait(0.1) while KT_AI on
 * port %1, compared with 500 by the operator filled into %2, holds.
 */
#include "waituntiinfraredmodule.h"

namespace
{
const SensorKind Kind{&sensorcondition::Infrared, "while(KT_AI(%1) %2 500)\n{\nwait(0.1);\n}\n",
                      ":/waituntilinfread_icon.png", QPoint(83, 55)};
} // namespace

waituntiinfraredModule::waituntiinfraredModule(int type, const QString& iconPath,
                                               const QString& imagePath, const QString& caption)
    : sensorWaitBlock(type, iconPath, imagePath, caption, Kind)
{
}

waituntiinfraredModule::waituntiinfraredModule(const waituntiinfraredModule& other)
    : sensorWaitBlock(other)
{
}

supermodule* waituntiinfraredModule::clone() const
{
    return new waituntiinfraredModule(*this);
}
