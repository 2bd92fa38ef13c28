#include "zimumodule.h"

#include "symbolface.h"

namespace
{
const SymbolKind Kind{4, "disp_symble(%1, %2);", &zimuModule::symbolCode};
constexpr int ChoiceCount = 26;
constexpr int FirstLetterCode = 19;
} // namespace

zimuModule::zimuModule(int type, const QString& iconPath, const QString& imagePath,
                       const QString& caption)
    : symbolBlock(type, iconPath, imagePath, caption, Kind)
{
}

zimuModule::zimuModule(const zimuModule& other) : symbolBlock(other) {}

supermodule* zimuModule::clone() const
{
    return new zimuModule(*this);
}

int zimuModule::symbolCode(int index)
{
    // An index from a file outside the letters would name a code past the
    // runtime's table, or another symbol.
    return index >= 0 && index < ChoiceCount ? FirstLetterCode + index
                                             : symbolface::QuestionMarkCode;
}
