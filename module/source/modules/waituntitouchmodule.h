#pragma once

#include "sensorwaitblock.h"

// Holds the program while the touch sensor on its port is pressed (or
// released), testing about every tenth of a second.
class waituntiTouchModule : public sensorWaitBlock
{
    // No Q_OBJECT: no signals or slots of its own, the meta-object is the base's.
public:
    waituntiTouchModule(int type, const QString& iconPath, const QString& imagePath,
                        const QString& caption);
    waituntiTouchModule(const waituntiTouchModule& other);

    supermodule* clone() const override;
};
