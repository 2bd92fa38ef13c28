#pragma once

#include "drivetimeblock.h"

// Waits for a time in seconds; the motors keep running meanwhile.
class moveWaitModule : public driveTimeBlock
{
    Q_OBJECT

public:
    moveWaitModule(int type, const QString& iconPath, const QString& imagePath,
                   const QString& caption);
    moveWaitModule(const moveWaitModule& other);

    supermodule* clone() const override;
};
