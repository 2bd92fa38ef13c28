#pragma once

#include "symbolblock.h"

// Shows a digit 0 to 9 on the LED matrix of its display port, chosen on
// expression icon set 3.
class shuziModule : public symbolBlock
{
    Q_OBJECT

public:
    shuziModule(int type, const QString& iconPath, const QString& imagePath,
                const QString& caption);
    shuziModule(const shuziModule& other);

    supermodule* clone() const override;

    // The LED symbol code of choice index: the digits are codes 9 to 18; 0
    // (the question mark) for an index outside 0 to 9.
    static int symbolCode(int index);
};
