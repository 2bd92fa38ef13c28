#pragma once

#include "sensorwaitblock.h"

// Holds the program while the infrared sensor on its port sees (or does not
// see) something, testing about every tenth of a second.
class waituntiinfraredModule : public sensorWaitBlock
{
    // No Q_OBJECT: no signals or slots of its own, the meta-object is the base's.
public:
    waituntiinfraredModule(int type, const QString& iconPath, const QString& imagePath,
                           const QString& caption);
    waituntiinfraredModule(const waituntiinfraredModule& other);

    supermodule* clone() const override;
};
