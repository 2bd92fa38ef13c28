/*
 * Turns the primary screen's available width into a screen scale, and turns the user's zoom factor
 * into the scale the view shows by adding the global screenZoomOffset and keeping the sum at or
 * above MinCanvasViewScale.
 */
#include "canvaszoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

double screenZoomOffset = 0.0;

namespace
{
constexpr int FullScaleWidth = 1920;
constexpr int HalfScaleWidth = 1280;
constexpr double SmallestScreenScale = 0.5;
} // namespace

double screenScale(int availableWidth)
{
    // Example: a width of 1600 gives 0.5 + (1600 - 1280) * 0.5 / 640 = 0.75.
    return mapRangeClamped(availableWidth, HalfScaleWidth, FullScaleWidth, SmallestScreenScale,
                           1.0);
}

double screenScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screenScale(screen->availableSize().width()) : 1.0;
}

double mapRangeClamped(double x, double x0, double x1, double y0, double y1)
{
    // qMin and qMax let a reversed range such as x0 > x1 clamp correctly too.
    const double kept = qBound(qMin(x0, x1), x, qMax(x0, x1));
    const double mapped = y0 + (kept - x0) * (y1 - y0) / (x1 - x0);
    return qBound(qMin(y0, y1), mapped, qMax(y0, y1));
}

double canvasViewScale(double zoom)
{
    // Example: zoom 0.55 with offset -0.5 sums to 0.05, so the view shows 0.1.
    return qMax(zoom + screenZoomOffset, MinCanvasViewScale);
}
