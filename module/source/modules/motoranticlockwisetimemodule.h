#pragma once

#include "motortimeblock.h"

// Runs one motor anticlockwise for a time in seconds, then stops it.
class motorAntiClockwiseTimeModule : public motorTimeBlock
{
    Q_OBJECT

public:
    motorAntiClockwiseTimeModule(int type, const QString& iconPath, const QString& imagePath,
                                 const QString& caption);
    motorAntiClockwiseTimeModule(const motorAntiClockwiseTimeModule& other);

    supermodule* clone() const override;
};
