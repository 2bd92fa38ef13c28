#pragma once

#include "pictureblock.h"

// Stops all four motors.
// No parameters: the face is pictures only.
class stopMovingModule : public pictureBlock
{
    Q_OBJECT

public:
    stopMovingModule(int type, const QString& iconPath, const QString& imagePath,
                     const QString& caption);
    stopMovingModule(const stopMovingModule& other);

    supermodule* clone() const override;
};
