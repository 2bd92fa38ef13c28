/*
 * Draws the C-shaped loop frame by cutting one 140-pixel-high picture into seven slices and
 * stretching each to fit the container. containerExtent measures the container by letting the
 * block's own unionBounds grow a box that starts at the block's position. slices turns that extent
 * and a Shape into source and target rectangles. paint cuts, scales and draws them in order.
 */
#include "loopshape.h"

#include "supermodule.h"

#include <QPainter>
#include <QPixmap>

namespace loopshape
{
namespace
{
constexpr int CornerHeight = 30;
constexpr int TopBarHeight = 20;
constexpr int PostPictureHeight = 10;
constexpr int FootTop = 40; // in the picture
constexpr int FootY = 20;   // on the block, whatever the nesting
// A post spans from the corner's foot (dy + 30) down to the foot (20).
constexpr int PostBottom = FootY - CornerHeight;
} // namespace

Extent containerExtent(const supermodule* block)
{
    const qreal x = block->x();
    const qreal y = block->y();
    int left = int(x);
    int top = int(y);
    int right = int(x);
    int bottom = int(y + PictureHeight);
    block->unionBounds(left, top, right, bottom);
    // Both results are relative to the block. top is negative when the inner chain reaches above
    // the block's origin.
    return Extent{int(right - x), int(top - y)};
}

QVector<Slice> slices(const Shape& s, const Extent& extent)
{
    const int w = s.pictureWidth;
    const int h = PictureHeight;
    const int dy = extent.top;
    // For example, with CountedLoop and W = 400, the top bar is 400 - 180 = 220 wide and the
    // top-right corner starts at 130 + 220 = 350.
    const int topBar = extent.width - s.topBarInset;
    // post = -10 - dy. For example, dy = -60 gives 50, so the left post runs from -30 down to the
    // foot at 20.
    const int post = PostBottom - dy;
    const int right = s.topLeftWidth + topBar;
    const int rightLow = right + s.rightShift;

    return {
        {QRect(0, 0, s.topLeftWidth, CornerHeight), QRect(0, dy, s.topLeftWidth, CornerHeight)},
        {QRect(0, CornerHeight, s.leftPostWidth, PostPictureHeight),
         QRect(0, dy + CornerHeight, s.leftPostWidth, post)},
        {QRect(0, FootTop, s.leftFootWidth, h - FootTop),
         QRect(0, FootY, s.leftFootWidth, h - FootTop)},
        {QRect(s.topLeftWidth, 0, w - s.topLeftWidth - s.topRightWidth, TopBarHeight),
         QRect(s.topLeftWidth, dy, topBar, TopBarHeight)},
        {QRect(w - s.topRightWidth, 0, s.topRightWidth, CornerHeight),
         QRect(right, dy, s.topRightWidth, CornerHeight)},
        {QRect(w - s.rightPostWidth, CornerHeight, s.rightPostWidth, PostPictureHeight),
         QRect(rightLow, dy + CornerHeight, s.rightPostWidth, post)},
        {QRect(w - s.rightFootWidth, FootTop, s.rightFootWidth, h - FootTop),
         QRect(rightLow, FootY, s.rightFootWidth, h - FootTop)},
    };
}

void paint(QPainter* painter, const Shape& shape, const Extent& extent)
{
    // The picture is loaded again on every paint.
    const QPixmap picture(QString::fromLatin1(shape.picture));
    if (picture.isNull())
        return;
    for (const Slice& slice : slices(shape, extent))
    {
        // A stretch of zero or less is skipped. For example, dy = -10 makes both posts 0 pixels
        // high.
        if (slice.target.width() <= 0 || slice.target.height() <= 0)
            continue;
        QPixmap cut = picture.copy(slice.source);
        // Only slices whose size changed are scaled, with the aspect ratio ignored and no
        // smoothing.
        if (cut.size() != slice.target.size())
            cut = cut.scaled(slice.target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        painter->drawPixmap(slice.target.topLeft(), cut);
    }
}
} // namespace loopshape
