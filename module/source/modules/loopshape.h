#pragma once

// The C shape of the loop blocks: seven slices cut from one picture and
// stretched so the shape closes around the inner chain, however wide and
// however deeply nested it is.

#include <QRect>
#include <QString>
#include <QVector>

class QPainter;
class supermodule;

namespace loopshape
{
struct Shape
{
    const char* picture; // 140 pixels high
    int pictureWidth;
    int topLeftWidth;   // a
    int topRightWidth;  // b
    int leftPostWidth;  // c
    int rightPostWidth; // d
    int leftFootWidth;  // e
    int rightFootWidth; // f
    int rightShift;     // g: right post and foot stand this far right of the top-right corner
    int topBarInset;    // the top bar is drawn W - topBarInset wide
};

inline constexpr Shape CountedLoop{":/formodule.png", 300, 130, 70, 120, 70, 140, 70, 0, 180};
inline constexpr Shape EndlessLoop{":/forevermodule.png", 280, 130, 70, 120, 70, 140, 70, 0, 200};
inline constexpr Shape SensorLoop{":/loopuntil.png", 300, 50, 150, 40, 140, 60, 140, 10, 180};

constexpr int PictureHeight = 140;

// The container's extent in block coordinates: W, the right edge of the box
// the block's own unionBounds makes from (x, y)-(x, y + 140), and dy, its top.
struct Extent
{
    int width;
    int top;
};
Extent containerExtent(const supermodule* block);

// One slice: where it is cut from the picture and where it lands, at its
// stretched size, in drawing order.
struct Slice
{
    QRect source;
    QRect target;
};
QVector<Slice> slices(const Shape& shape, const Extent& extent);

// Draws the shape; a missing picture draws nothing.
void paint(QPainter* painter, const Shape& shape, const Extent& extent);
} // namespace loopshape
