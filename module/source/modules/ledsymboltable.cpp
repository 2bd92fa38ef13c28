/*
 * Builds the symbol table once, at static initialisation, by expanding each LED_SYMBOL row of
 * led_symbols.def into a LedSymbol. Each row becomes its decimal code, its UTF-8 label and its
 * eight bytes as pattern text. ledSymbolById finds a row by a linear scan.
 */
#include "ledsymboltable.h"

#include <QStringList>

#include <initializer_list>

namespace
{

// "0x" and the byte in capital hexadecimal without leading zeros, items joined by ",".
QString patternText(std::initializer_list<unsigned> rows)
{
    QStringList items;
    // For example, rows 60 and 5 give "0x3C,0x5". There is no zero padding.
    for (unsigned row : rows)
        items << QStringLiteral("0x") + QString::number(row, 16).toUpper();
    return items.join(QLatin1Char(','));
}

QVector<LedSymbol> buildLedSymbolTable()
{
    return {
#define LED_SYMBOL(code, label, r0, r1, r2, r3, r4, r5, r6, r7)                                    \
    {QString::number(code), QString::fromUtf8(label),                                              \
     patternText({r0, r1, r2, r3, r4, r5, r6, r7})},
#include "led_symbols.def"
#undef LED_SYMBOL
    };
}

} // namespace

const QVector<LedSymbol> ledSymbolTable = buildLedSymbolTable();

LedSymbol ledSymbolById(int code)
{
    for (const LedSymbol& symbol : ledSymbolTable)
    {
        bool ok = false;
        // Compares the parsed number, so an id that is not a decimal number never matches, not
        // even code 0.
        const int id = symbol.id.toInt(&ok, 10);
        if (ok && id == code)
            return symbol;
    }
    // A code found in no row gives a default-built record.
    return LedSymbol();
}
