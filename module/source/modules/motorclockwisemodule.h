#pragma once

#include "motorportblock.h"

// Starts one motor turning clockwise at the size of its speed variable and
// leaves it running.
class motorClockwiseModule : public motorPortBlock
{
    Q_OBJECT

public:
    motorClockwiseModule(int type, const QString& iconPath, const QString& imagePath,
                         const QString& caption);
    motorClockwiseModule(const motorClockwiseModule& other);

    supermodule* clone() const override;
};
