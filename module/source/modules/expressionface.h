#pragma once

// Pictures and button styles of the expression group's blocks.

#include "blockpattern.h"

#include <QString>

namespace expressionface
{
// The group background, 140 x 120, drawn first at (0, 0).
inline const QString Background = QStringLiteral(":/expression/expression_icon_nol_140x120.png");

// The one 80 x 40 button of the matrix clear and emoji blocks; each text is
// built once and shared by the buttons of every block.
inline const QString& wideButtonStyle(blockpattern::StyleText text)
{
    const auto build = [](blockpattern::StyleText shown) {
        return blockpattern::buttonStyle(
            QStringLiteral(":/expression/expression_down_nol_80x40.png"),
            QStringLiteral(":/expression/expression_down_pre_80x40.png"),
            blockpattern::StyleImage::Border, shown, blockpattern::StyleGap::Blanks29);
    };
    static const QString plain = build(blockpattern::StyleText::Plain);
    static const QString white = build(blockpattern::StyleText::White);
    return text == blockpattern::StyleText::White ? white : plain;
}
} // namespace expressionface
