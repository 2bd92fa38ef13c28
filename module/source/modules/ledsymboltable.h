#ifndef LEDSYMBOLTABLE_H
#define LEDSYMBOLTABLE_H

#include <QString>
#include <QVector>

// One built-in LED matrix picture as the editor knows it.
struct LedSymbol
{
    QString id;      // the symbol code in decimal, "0" to "52"
    QString label;   // shown under the symbol's tile; never translated
    QString pattern; // eight row bytes, top row first, e.g. "0x3C,0x7E,...,0x18"
};

constexpr int kLedSymbolCount = 53;

// The controller's built-in pictures in code order: row i has code i. Built
// from the same data file as the controller's own table, so a code shows the
// same picture in the editor and on the matrix.
extern const QVector<LedSymbol> ledSymbolTable;

// A copy of the row whose code is code, or a record with three empty fields.
LedSymbol ledSymbolById(int code);

#endif // LEDSYMBOLTABLE_H
