#pragma once

// What the five timed drive blocks (wait, forward, backward, left and right
// for a time) share: their number button and the attribute of their time.

#include "blockpattern.h"

#include <QString>

namespace drivetime
{
inline const QString TimeAttribute = QStringLiteral("n");
inline const QString ButtonStyle = blockpattern::buttonStyle(
    QStringLiteral(":/select_time__nol_40x80.png"), QStringLiteral(":/select_time__pre_40x80.png"),
    blockpattern::StyleImage::Border, blockpattern::StyleText::Plain,
    blockpattern::StyleGap::Blanks29);
} // namespace drivetime
