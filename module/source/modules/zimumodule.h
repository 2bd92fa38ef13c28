#pragma once

#include "symbolblock.h"

// Shows a letter A to Z on the LED matrix of its display port, chosen on
// expression icon set 4.
class zimuModule : public symbolBlock
{
    Q_OBJECT

public:
    zimuModule(int type, const QString& iconPath, const QString& imagePath, const QString& caption);
    zimuModule(const zimuModule& other);

    supermodule* clone() const override;

    // The LED symbol code of choice index: the letters are codes 19 to 44; 0
    // (the question mark) for an index outside 0 to 25.
    static int symbolCode(int index);
};
