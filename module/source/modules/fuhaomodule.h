#pragma once

#include "symbolblock.h"

// Shows a sign on the LED matrix of its display port: a heart, an arrow,
// "GO", "stop" or a punctuation sign, chosen on expression icon set 1.
class fuhaoModule : public symbolBlock
{
    Q_OBJECT

public:
    fuhaoModule(int type, const QString& iconPath, const QString& imagePath,
                const QString& caption);
    fuhaoModule(const fuhaoModule& other);

    supermodule* clone() const override;

    // The LED symbol code of choice index; 0 (the question mark) for an index
    // outside 0 to 12.
    static int symbolCode(int index);
};
