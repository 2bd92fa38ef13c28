#pragma once

#include "pictureblock.h"

// Drives backward on motors 1 and 2 until another block changes them.
// No parameters: the face is pictures only.
class backforwardModule : public pictureBlock
{
    Q_OBJECT

public:
    backforwardModule(int type, const QString& iconPath, const QString& imagePath,
                      const QString& caption);
    backforwardModule(const backforwardModule& other);

    supermodule* clone() const override;
};
