#pragma once

#include "pictureblock.h"

// Drives forward on motors 1 and 2 until another block changes them.
// No parameters: the face is pictures only.
class forwardModule : public pictureBlock
{
    Q_OBJECT

public:
    forwardModule(int type, const QString& iconPath, const QString& imagePath,
                  const QString& caption);
    forwardModule(const forwardModule& other);

    supermodule* clone() const override;
};
