#pragma once

#include "symbolblock.h"

// Shows an arithmetic sign (plus, minus, times, divide, equals) on the LED
// matrix of its display port, chosen on expression icon set 2.
class yunsuanModule : public symbolBlock
{
    Q_OBJECT

public:
    yunsuanModule(int type, const QString& iconPath, const QString& imagePath,
                  const QString& caption);
    yunsuanModule(const yunsuanModule& other);

    supermodule* clone() const override;

    // The LED symbol code of choice index; 5 (plus) for an index outside 0
    // to 4.
    static int symbolCode(int index);
};
