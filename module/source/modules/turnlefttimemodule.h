#pragma once

#include "drivetimeblock.h"

// Turns left for a time in seconds, then stops motors 1 and 2.
class turnLeftTimeModule : public driveTimeBlock
{
    Q_OBJECT

public:
    turnLeftTimeModule(int type, const QString& iconPath, const QString& imagePath,
                       const QString& caption);
    turnLeftTimeModule(const turnLeftTimeModule& other);

    supermodule* clone() const override;
};
