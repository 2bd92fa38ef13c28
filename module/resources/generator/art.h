// Shared drawing vocabulary of the generated pictures: colours, shapes, text.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <cstdint>

namespace art
{

// Brand and group colours; the group colours match the palette header strip.
inline const QColor kTeal(0, 175, 204);
inline const QColor kTealLight(76, 199, 219);
inline const QColor kInk(40, 52, 72);
inline const QColor kWhite(255, 255, 255);
inline const QColor kGreen(76, 187, 90);
inline const QColor kRed(236, 72, 72);
inline const QColor kOrange(255, 150, 40);
inline const QColor kSun(255, 205, 60);
inline const QColor kSky(120, 200, 245);

QColor groupColour(int group);
QColor shade(const QColor& c, int percentDarker); // negative lightens

void fillRound(QPainter& p, const QRectF& r, qreal radius, const QColor& fill);
void strokeRound(QPainter& p, const QRectF& r, qreal radius, const QColor& pen, qreal width);
void disc(QPainter& p, const QPointF& centre, qreal radius, const QColor& fill);
void line(QPainter& p, const QPointF& a, const QPointF& b, const QColor& c, qreal width);

// A fat arrow from `from` to `to`, the head at `to`.
void fatArrow(QPainter& p, const QPointF& from, const QPointF& to, qreal width, const QColor& c);
// An arc of a circle with an arrow head at its end; angles in degrees, Qt's convention.
void arcArrow(QPainter& p, const QPointF& centre, qreal radius, qreal startDeg, qreal spanDeg,
              qreal width, const QColor& c);
// A filled triangle.
void triangle(QPainter& p, const QPointF& a, const QPointF& b, const QPointF& c,
              const QColor& fill);

// Text in the picture font (the CJK face when installed), centred in `r`.
QFont pictureFont(int pixelSize, bool bold = true);
void centredText(QPainter& p, const QRectF& r, const QString& text, int pixelSize, const QColor& c,
                 bool bold = true);

// An 8x8 LED matrix in `r`: row bytes, bit 7 leftmost, lit LEDs in `lit`.
void ledMatrix(QPainter& p, const QRectF& r, const std::uint8_t rows[8], const QColor& lit);
// Where the centre of LED (row, column) of a 60x60 symbol picture lies.
QPointF ledCentre(int row, int column);

// Small drawn things reused by several pictures.
void clock(QPainter& p, const QRectF& r);
void motor(QPainter& p, const QPointF& centre, qreal size, const QColor& body);
void infraredSensor(QPainter& p, const QRectF& r);
void touchSensor(QPainter& p, const QRectF& r, bool pressed);
void hourglass(QPainter& p, const QRectF& r);

} // namespace art
