#include "shuzimodule.h"

#include "symbolface.h"

namespace
{
const SymbolKind Kind{3, "disp_symble(%1,%2);", &shuziModule::symbolCode};
constexpr int ChoiceCount = 10;
constexpr int FirstDigitCode = 9;
} // namespace

shuziModule::shuziModule(int type, const QString& iconPath, const QString& imagePath,
                         const QString& caption)
    : symbolBlock(type, iconPath, imagePath, caption, Kind)
{
}

shuziModule::shuziModule(const shuziModule& other) : symbolBlock(other) {}

supermodule* shuziModule::clone() const
{
    return new shuziModule(*this);
}

int shuziModule::symbolCode(int index)
{
    // An index from a file outside the digits would name a code past the
    // runtime's table, or another symbol.
    return index >= 0 && index < ChoiceCount ? FirstDigitCode + index
                                             : symbolface::QuestionMarkCode;
}
