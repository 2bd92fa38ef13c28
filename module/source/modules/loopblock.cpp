/*
 * Base for loop blocks that hold their inner chain as a head container. A subclass supplies a
 * shape constant and the head text up to the opening brace. Painting stretches that shape around
 * the current container extent and then draws the repeat picture. Bounds, collision items and
 * layout go to the supermodule head-container helpers.
 */
#include "loopblock.h"

#include "blockpattern.h"
#include "innerchaincode.h"

using namespace blockpattern;

namespace
{
// No line break: the next block's text follows the brace on its line.
const QString CodeClose = QStringLiteral("}");
const QString RepeatPicture = QStringLiteral(":/repeat_icon.png");
} // namespace

loopBlock::loopBlock(int type, const QString& iconPath, const QString& imagePath,
                     const QString& caption, const loopshape::Shape& shape)
    : supermodule(type, iconPath, imagePath, caption), m_shape(&shape)
{
}

// A copy points at the same constant Shape as the original.
loopBlock::loopBlock(const loopBlock& other) : supermodule(other), m_shape(other.m_shape) {}

QRectF loopBlock::boundingRect() const
{
    // Returns the stored container rectangle, so the block's area grows and shrinks with its
    // contents instead of having a fixed size.
    return m_containerRect;
}

void loopBlock::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    loopshape::paint(painter, *m_shape, loopshape::containerExtent(this));
    drawPicture(painter, RepeatPicture);
}

QString loopBlock::getCode() const
{
    // The inner chain starts at m_left. The closing brace carries no line break, so the next
    // block's text continues on the same line.
    return codeHead() + innerChainCode(m_left) + CodeClose;
}

QString loopBlock::getPythonCode() const
{
    // Loop blocks give no Python text.
    return QString();
}

QRect loopBlock::unionBounds(int& left, int& top, int& right, int& bottom) const
{
    return headContainerUnionBounds(left, top, right, bottom);
}

void loopBlock::createCollisionItems()
{
    createHeadContainerCollisionItems();
}

void loopBlock::layoutBlock()
{
    headContainerLayoutChain();
}
