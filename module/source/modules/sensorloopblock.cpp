/*
 * A sensor loop is a tail container. It paints the loop shape with the sensor picture and the
 * condition picture placed relative to its right edge. Its code is the sensor code, then the code
 * of the inner chain, then a closing brace. Bounds, connectors and layout come from supermodule's
 * tail-container helpers, which also move the condition and port buttons whenever the container's
 * width changes.
 */
#include "sensorloopblock.h"

#include "blockpattern.h"
#include "innerchaincode.h"
#include "loopshape.h"

using namespace blockpattern;

namespace
{
const QString CodeClose = QStringLiteral("\n}\n");
// The overlay stands this far left of the container's right edge W.
constexpr int OverlayFromRight = 120;
constexpr int OverlayY = 10;
} // namespace

sensorLoopBlock::sensorLoopBlock(int type, const QString& iconPath, const QString& imagePath,
                                 const QString& caption, const SensorKind& kind)
    : sensorBlock(type, iconPath, imagePath, caption, kind, ContainerFirstButtonRect,
                  ContainerSecondButtonRect)
{
}

sensorLoopBlock::sensorLoopBlock(const sensorLoopBlock& other)
    : sensorBlock(other, ContainerFirstButtonRect, ContainerSecondButtonRect)
{
}

QRectF sensorLoopBlock::boundingRect() const
{
    return m_containerRect;
}

void sensorLoopBlock::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const loopshape::Extent extent = loopshape::containerExtent(this);
    loopshape::paint(painter, loopshape::SensorLoop, extent);
    // The overlay follows the right edge, so it moves when the inner chain makes the container
    // wider.
    drawPicture(painter, QString::fromLatin1(m_kind->picture),
                QPoint(extent.width - OverlayFromRight, OverlayY));
    // The condition picture's x is also measured back from the right edge, while its y is taken as
    // it stands.
    drawPicture(painter, conditionPicture(),
                QPoint(extent.width - m_kind->conditionPos.x(), m_kind->conditionPos.y()));
}

QString sensorLoopBlock::getCode() const
{
    // The code of the chain hanging from m_left is placed between the base's code and CodeClose's
    // brace on its own line.
    return sensorBlock::getCode() + innerChainCode(m_left) + CodeClose;
}

QRect sensorLoopBlock::unionBounds(int& left, int& top, int& right, int& bottom) const
{
    return tailContainerUnionBounds(left, top, right, bottom);
}

void sensorLoopBlock::createCollisionItems()
{
    createTailContainerCollisionItems();
}

void sensorLoopBlock::layoutBlock()
{
    // Both buttons are placed from the container's width (120 and 60 from the right), so they have
    // to be positioned again on every layout.
    tailContainerLayoutChain(m_conditionButton, m_portButton);
}

void sensorLoopBlock::OnSelectNumber(int)
{
    // The port comes from the pop-up, never from the keypad.
}
