#pragma once

#include "drivetimeblock.h"

// Turns right for a time in seconds, then stops motors 1 and 2.
class turnRightTimeModule : public driveTimeBlock
{
    Q_OBJECT

public:
    turnRightTimeModule(int type, const QString& iconPath, const QString& imagePath,
                        const QString& caption);
    turnRightTimeModule(const turnRightTimeModule& other);

    supermodule* clone() const override;
};
