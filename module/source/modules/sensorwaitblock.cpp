/*
 * A sensor wait block is a plain two-button block. It paints a fixed control background, the
 * sensor's picture, and the condition picture at the kind's fixed point. Its buttons sit in the
 * standard first and second of two button rectangles, and everything else comes from sensorBlock.
 */
#include "sensorwaitblock.h"

#include "blockpattern.h"

using namespace blockpattern;

namespace
{
const QString ControlBackground = QStringLiteral(":/control_icon_nol_140x120.png");
} // namespace

sensorWaitBlock::sensorWaitBlock(int type, const QString& iconPath, const QString& imagePath,
                                 const QString& caption, const SensorKind& kind)
    : sensorBlock(type, iconPath, imagePath, caption, kind, FirstOfTwoButtonRect,
                  SecondOfTwoButtonRect)
{
}

sensorWaitBlock::sensorWaitBlock(const sensorWaitBlock& other)
    : sensorBlock(other, FirstOfTwoButtonRect, SecondOfTwoButtonRect)
{
}

void sensorWaitBlock::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The order of the drawing is the order of the layers: the background first, so the two
    // pictures end up on top of it.
    drawPicture(painter, ControlBackground);
    drawPicture(painter, QString::fromLatin1(m_kind->picture));
    drawPicture(painter, conditionPicture(), m_kind->conditionPos);
}
