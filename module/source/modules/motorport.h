#pragma once

// What the five single-motor blocks share: the motor port A to D, chosen on
// the motor-port pop-up, and their button styles.

#include "blockpattern.h"

#include <QString>

namespace motorport
{
inline const QString PortAttribute = QStringLiteral("n");
inline const QString TimeAttribute = QStringLiteral("time");
constexpr int PortPopupKind = 1;
constexpr int PortCount = 4;
// Port C, motor 3.
constexpr int DefaultPort = 2;
// Port A: what a missing or malformed attribute reads as.
constexpr int FallbackPort = 0;

// A port index from a project file outside 0 to 3 would name a motor the
// runtime lacks and a speed variable the start block does not declare, so it
// falls back to port A.
inline int portIndex(int index)
{
    return index >= 0 && index < PortCount ? index : FallbackPort;
}

// "A" to "D" for the indices 0 to 3, empty otherwise.
inline QString portLetter(int index)
{
    return index >= 0 && index < PortCount ? QString(QChar('A' + index)) : QString();
}

// The motor number in the C text: 1 for port A.
inline int motorNumber(int index)
{
    return index + 1;
}

// The one value button of the blocks without a time.
inline const QString PortButtonStyle = blockpattern::buttonStyle(
    QStringLiteral(":/item_pulldown_nol_40x80.png"),
    QStringLiteral(":/item_pulldown__pre_40x80.png"), blockpattern::StyleImage::Background,
    blockpattern::StyleText::White, blockpattern::StyleGap::Blanks29);
// The two buttons of the timed blocks.
inline const QString TimeButtonStyle = blockpattern::buttonStyle(
    QStringLiteral(":/single_time_nol_60x40.png"), QStringLiteral(":/single_time_pre_60x40.png"),
    blockpattern::StyleImage::Border, blockpattern::StyleText::Plain,
    blockpattern::StyleGap::Blanks29);
inline const QString SmallPortButtonStyle = blockpattern::buttonStyle(
    QStringLiteral(":/single_motor_nol_60x40.png"), QStringLiteral(":/single_motor_pre_60x40.png"),
    blockpattern::StyleImage::Border, blockpattern::StyleText::White,
    blockpattern::StyleGap::Blanks29);
} // namespace motorport

// What a single-motor block's class gives: its C template (%1 the motor
// number, %2 the time where there is one) and its face picture.
struct MotorFace
{
    const char* codeTemplate;
    const char* picture; // 140 x 120, over the action background
};
