#pragma once

#include "sensorloopblock.h"

// Repeats its inner chain while the touch sensor on its port is pressed (or
// released): a tail container with the condition and port buttons on its
// closing part.
class loopuntiTouchModule : public sensorLoopBlock
{
    // No Q_OBJECT: no signals or slots of its own, the meta-object is the base's.
public:
    loopuntiTouchModule(int type, const QString& iconPath, const QString& imagePath,
                        const QString& caption);
    loopuntiTouchModule(const loopuntiTouchModule& other);

    supermodule* clone() const override;
};
