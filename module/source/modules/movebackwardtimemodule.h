#pragma once

#include "drivetimeblock.h"

// Drives backward for a time in seconds, then stops motors 1 and 2.
class moveBackwardTimeModule : public driveTimeBlock
{
    Q_OBJECT

public:
    moveBackwardTimeModule(int type, const QString& iconPath, const QString& imagePath,
                           const QString& caption);
    moveBackwardTimeModule(const moveBackwardTimeModule& other);

    supermodule* clone() const override;
};
