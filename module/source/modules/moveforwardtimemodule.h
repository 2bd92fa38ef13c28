#pragma once

#include "drivetimeblock.h"

// Drives forward for a time in seconds, then stops motors 1 and 2.
class moveForwardTimeModule : public driveTimeBlock
{
    Q_OBJECT

public:
    moveForwardTimeModule(int type, const QString& iconPath, const QString& imagePath,
                          const QString& caption);
    moveForwardTimeModule(const moveForwardTimeModule& other);

    supermodule* clone() const override;
};
