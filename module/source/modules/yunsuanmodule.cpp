#include "yunsuanmodule.h"

#include <iterator>

namespace
{
const SymbolKind Kind{2, "disp_symble(%1, %2);", &yunsuanModule::symbolCode};
// Picture i of expression icon set 2 shows the LED symbol of code
// SymbolCodes[i]; one table shared by every block.
constexpr int SymbolCodes[] = {5, 6, 7, 8, 4};
constexpr int ChoiceCount = int(std::size(SymbolCodes));
constexpr int FallbackCode = 5; // plus
} // namespace

yunsuanModule::yunsuanModule(int type, const QString& iconPath, const QString& imagePath,
                             const QString& caption)
    : symbolBlock(type, iconPath, imagePath, caption, Kind)
{
}

yunsuanModule::yunsuanModule(const yunsuanModule& other) : symbolBlock(other) {}

supermodule* yunsuanModule::clone() const
{
    return new yunsuanModule(*this);
}

int yunsuanModule::symbolCode(int index)
{
    return index >= 0 && index < ChoiceCount ? SymbolCodes[index] : FallbackCode;
}
