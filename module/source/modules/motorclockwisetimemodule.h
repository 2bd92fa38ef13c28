#pragma once

#include "motortimeblock.h"

// Runs one motor clockwise for a time in seconds, then stops it.
class motorClockwiseTimeModule : public motorTimeBlock
{
    Q_OBJECT

public:
    motorClockwiseTimeModule(int type, const QString& iconPath, const QString& imagePath,
                             const QString& caption);
    motorClockwiseTimeModule(const motorClockwiseTimeModule& other);

    supermodule* clone() const override;
};
