#pragma once

#include "pictureblock.h"

// Turns right on the spot with motors 1 and 2 until another block changes them.
// No parameters: the face is pictures only.
class turnrightModule : public pictureBlock
{
    Q_OBJECT

public:
    turnrightModule(int type, const QString& iconPath, const QString& imagePath,
                    const QString& caption);
    turnrightModule(const turnrightModule& other);

    supermodule* clone() const override;
};
