#include "fuhaomodule.h"

#include "symbolface.h"

#include <iterator>

namespace
{
const SymbolKind Kind{1, "disp_symble(%1, %2);", &fuhaoModule::symbolCode};
// Picture i of expression icon set 1 shows the LED symbol of code
// SymbolCodes[i]: the big heart first, the question mark sixth.
constexpr int SymbolCodes[] = {45, 1, 2, 3, 4, 0, 46, 47, 48, 49, 50, 51, 52};
constexpr int ChoiceCount = int(std::size(SymbolCodes));
} // namespace

fuhaoModule::fuhaoModule(int type, const QString& iconPath, const QString& imagePath,
                         const QString& caption)
    : symbolBlock(type, iconPath, imagePath, caption, Kind)
{
}

fuhaoModule::fuhaoModule(const fuhaoModule& other) : symbolBlock(other) {}

supermodule* fuhaoModule::clone() const
{
    return new fuhaoModule(*this);
}

int fuhaoModule::symbolCode(int index)
{
    return index >= 0 && index < ChoiceCount ? SymbolCodes[index] : symbolface::QuestionMarkCode;
}
