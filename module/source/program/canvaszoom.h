#pragma once

// Zoom of the canvas: the user's factor, kept within limits, plus a fixed
// offset that shrinks everything on small screens.

constexpr double MinCanvasZoom = 0.5;
constexpr double MaxCanvasZoom = 2.0;
constexpr double CanvasZoomStep = 0.1;
// The view never scales below this, whatever offset and factor add up to: a
// small screen zoomed all the way out would otherwise shrink the canvas to
// nothing.
constexpr double MinCanvasViewScale = 0.1;

// screenScale() - 1 for the primary screen, set once when the first program
// view starts.
extern double screenZoomOffset;

// 1.0 for an available width of 1920 or more, 0.5 below 1280, linear between.
double screenScale(int availableWidth);
// screenScale of the primary screen's available width.
double screenScale();

// x kept within [x0, x1], mapped linearly onto [y0, y1] and kept there.
double mapRangeClamped(double x, double x0, double x1, double y0, double y1);

// The scale the view shows for a zoom factor strictly inside the limits.
double canvasViewScale(double zoom);
