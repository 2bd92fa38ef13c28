#pragma once

#include "pictureblock.h"

// Turns left on the spot with motors 1 and 2 until another block changes them.
// No parameters: the face is pictures only.
class turnleftModule : public pictureBlock
{
    Q_OBJECT

public:
    turnleftModule(int type, const QString& iconPath, const QString& imagePath,
                   const QString& caption);
    turnleftModule(const turnleftModule& other);

    supermodule* clone() const override;
};
