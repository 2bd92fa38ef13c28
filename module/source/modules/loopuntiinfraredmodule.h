#pragma once

#include "sensorloopblock.h"

// Repeats its inner chain while the infrared sensor on its port sees (or
// does not see) something: a tail container with the condition and port
// buttons on its closing part.
class loopuntiinfraredModule : public sensorLoopBlock
{
    // No Q_OBJECT: no signals or slots of its own, the meta-object is the base's.
public:
    loopuntiinfraredModule(int type, const QString& iconPath, const QString& imagePath,
                           const QString& caption);
    loopuntiinfraredModule(const loopuntiinfraredModule& other);

    supermodule* clone() const override;
};
