#pragma once

#include "motorportblock.h"

// Stops one motor.
class singleMotorStop : public motorPortBlock
{
    // No Q_OBJECT: no signals or slots of its own, the meta-object is the base's.
public:
    singleMotorStop(int type, const QString& iconPath, const QString& imagePath,
                    const QString& caption);
    singleMotorStop(const singleMotorStop& other);

    supermodule* clone() const override;
};
