#pragma once

#include "motorportblock.h"

// Starts one motor turning anticlockwise at the size of its speed variable and
// leaves it running.
class motorAntiClockwiseModule : public motorPortBlock
{
    Q_OBJECT

public:
    motorAntiClockwiseModule(int type, const QString& iconPath, const QString& imagePath,
                             const QString& caption);
    motorAntiClockwiseModule(const motorAntiClockwiseModule& other);

    supermodule* clone() const override;
};
