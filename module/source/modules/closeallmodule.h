#pragma once

#include "pictureblock.h"

// Switches every LED of the matrices on ports 2 and 3 off; no parameter.
class closeAllModule : public pictureBlock
{
    Q_OBJECT

public:
    closeAllModule(int type, const QString& iconPath, const QString& imagePath,
                   const QString& caption);
    closeAllModule(const closeAllModule& other);

    supermodule* clone() const override;
};
