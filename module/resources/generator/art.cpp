/*
 * Implements the drawing vocabulary declared in art.h: colour lookup and shading, primitive
 * shapes, centred text, and composite pictures (LED matrix, clock, motor, sensors, hourglass)
 * built from those primitives. Each drawing primitive saves the painter, sets its own pen and
 * brush, draws and restores, so the caller's painter state is unchanged afterwards and composites
 * can chain primitives in any order. Composites take their geometry from the rectangle or centre
 * they are given, so one drawing fits any size. ledMatrix instead scales the painter so that a
 * fixed 60x60 layout, placed through ledCentre, fills the rectangle.
 */
#include "art.h"

#include <QFontDatabase>
#include <QtMath>

namespace art
{

namespace
{
// Geometry of the LED symbol pictures: a 6-pixel margin and 6-pixel cells.
constexpr int kLedMargin = 6;
// Margin plus eight 6-pixel cells reaches 54, which leaves a 6-pixel border on the far side of the
// 60-pixel picture too.
constexpr int kLedCell = 6;
} // namespace

QColor groupColour(int group)
{
    // Only groups 0, 2, 7 and 8 have their own colour; every other value, negative ones included,
    // gets kTeal.
    switch (group)
    {
    case 0:
        return QColor(0xf9, 0x41, 0x41);
    case 2:
        return QColor(0xf8, 0xb8, 0x24);
    case 7:
        return QColor(0x67, 0x43, 0xfa);
    case 8:
        return QColor(0x05, 0x94, 0xff);
    default:
        return kTeal;
    }
}

QColor shade(const QColor& c, int percentDarker)
{
    // Qt's darker and lighter take a factor in percent. So 25 becomes darker(125), -40 becomes
    // lighter(140), and 0 becomes darker(100), which leaves the colour unchanged.
    return percentDarker >= 0 ? c.darker(100 + percentDarker) : c.lighter(100 - percentDarker);
}

void fillRound(QPainter& p, const QRectF& r, qreal radius, const QColor& fill)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

void strokeRound(QPainter& p, const QRectF& r, qreal radius, const QColor& pen, qreal width)
{
    p.save();
    // Round caps and joins keep thick outlines smooth at the corners. The brush is cleared so that
    // only the outline is drawn over what already lies inside.
    p.setPen(QPen(pen, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

void disc(QPainter& p, const QPointF& centre, qreal radius, const QColor& fill)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void line(QPainter& p, const QPointF& a, const QPointF& b, const QColor& c, qreal width)
{
    p.save();
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
    p.restore();
}

void triangle(QPainter& p, const QPointF& a, const QPointF& b, const QPointF& c, const QColor& fill)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void fatArrow(QPainter& p, const QPointF& from, const QPointF& to, qreal width, const QColor& c)
{
    const QLineF shaft(from, to);
    const qreal head = width * 1.6;
    // from and to must differ, because the unit direction divides the offset by the shaft length.
    const QPointF unit = (to - from) / shaft.length();
    const QPointF normal(-unit.y(), unit.x());
    // The shaft stops at the base of the head, which lies 1.6 × width back from the tip. Its
    // corners sit the same distance out on either side, so width 18 gives a head 28.8 long and
    // 57.6 wide.
    const QPointF base = to - unit * head;
    line(p, from, base, c, width);
    triangle(p, to, base + normal * head, base - normal * head, c);
}

void arcArrow(QPainter& p, const QPointF& centre, qreal radius, qreal startDeg, qreal spanDeg,
              qreal width, const QColor& c)
{
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p.save();
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree and run counterclockwise from 3 o'clock, so 150
    // degrees becomes 2400.
    p.drawArc(box, int(startDeg * 16), int(spanDeg * 16));
    p.restore();

    // Head at the end of the arc, pointing along the direction of travel.
    const qreal end = qDegreesToRadians(startDeg + spanDeg);
    // The y term is subtracted because screen y grows downward while the angles count
    // counterclockwise.
    const QPointF tip(centre.x() + radius * qCos(end), centre.y() - radius * qSin(end));
    const qreal sign = spanDeg >= 0 ? 1.0 : -1.0;
    // This is the derivative of the tip position with respect to angle, flipped when the span is
    // negative. For example, an arc with a positive span ending at 90 degrees has its tip at the
    // top and a tangent of (-1, 0), pointing left.
    const QPointF tangent(-qSin(end) * sign, -qCos(end) * sign);
    const QPointF radial(qCos(end), -qSin(end));
    const qreal head = width * 1.4;
    // The apex sits one head length ahead along the tangent; the two base corners sit one head
    // length in and out along the radius.
    triangle(p, tip + tangent * head, tip + radial * head, tip - radial * head, c);
}

QFont pictureFont(int pixelSize, bool bold)
{
    // The family is looked up once and cached for all later calls: the first of the two listed
    // families that the font database reports.
    static const QString family = [] {
        const QStringList families = QFontDatabase().families();
        for (const QString& candidate :
             {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("DejaVu Sans")})
        {
            if (families.contains(candidate))
                return candidate;
        }
        return QString();
    }();
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Without hinting, glyph outlines are not snapped to the pixel grid, so text keeps its shape
    // when drawn at these small pixel sizes.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void centredText(QPainter& p, const QRectF& r, const QString& text, int pixelSize, const QColor& c,
                 bool bold)
{
    p.save();
    p.setFont(pictureFont(pixelSize, bold));
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

QPointF ledCentre(int row, int column)
{
    // Row or column 0 gives 9 and row or column 7 gives 51: each LED sits in the middle of its
    // 6-pixel cell, after the 6-pixel margin.
    return QPointF(kLedMargin + column * kLedCell + kLedCell / 2.0,
                   kLedMargin + row * kLedCell + kLedCell / 2.0);
}

void ledMatrix(QPainter& p, const QRectF& r, const std::uint8_t rows[8], const QColor& lit)
{
    p.save();
    p.translate(r.topLeft());
    // Scaling maps the fixed 60x60 layout onto r, so ledCentre and the cell sizes stay in symbol
    // units whatever size r has.
    p.scale(r.width() / 60.0, r.height() / 60.0);
    fillRound(p, QRectF(1, 1, 58, 58), 8, QColor(28, 40, 58));
    for (int row = 0; row < 8; ++row)
    {
        for (int column = 0; column < 8; ++column)
        {
            // Column 0 tests 0x80 and column 7 tests 0x01.
            const bool on = rows[row] & (0x80 >> column);
            const QPointF centre = ledCentre(row, column);
            if (on)
            {
                // Lit LEDs have radius 3.4, a little wider than half the cell, so neighbours
                // touch. Unlit ones use radius 2 and leave gaps between them.
                disc(p, centre, kLedCell / 2.0 + 0.4, lit);
            }
            else
            {
                disc(p, centre, kLedCell / 2.0 - 1.0, QColor(58, 74, 96));
            }
        }
    }
    p.restore();
}

void clock(QPainter& p, const QRectF& r)
{
    const QPointF c = r.center();
    // Inset 1.5 from the edge so that the 2.5-wide outline stays inside r.
    const qreal radius = r.width() / 2 - 1.5;
    p.save();
    p.setPen(QPen(kInk, 2.5));
    p.setBrush(kWhite);
    p.drawEllipse(c, radius, radius);
    p.restore();
    // i values of 0, 3, 6 and 9 at 30 degrees per step give ticks at 12, 3, 6 and 9 o'clock. Using
    // sin for x and -cos for y puts 0 degrees straight up and makes angles grow clockwise.
    for (int i = 0; i < 12; i += 3)
    {
        const qreal a = qDegreesToRadians(i * 30.0);
        line(p, c + QPointF(qSin(a), -qCos(a)) * (radius - 2),
             c + QPointF(qSin(a), -qCos(a)) * (radius - 4.5), kInk, 1.5);
    }
    // The long ink hand points straight up at 0.62 r; the shorter red hand points right at 0.48 r.
    line(p, c, c + QPointF(0, -radius * 0.62), kInk, 2.2);
    line(p, c, c + QPointF(radius * 0.48, 0), kRed, 2.2);
    disc(p, c, 2, kInk);
}

void motor(QPainter& p, const QPointF& centre, qreal size, const QColor& body)
{
    // The can is off-centre: it starts size/2 left of centre and is 0.8·size wide. With size 44 it
    // spans centre.x - 22 to centre.x + 13.2, leaving room on the right for the end cap and the
    // shaft.
    const QRectF can(centre.x() - size / 2, centre.y() - size * 0.35, size * 0.8, size * 0.7);
    fillRound(p, can, size * 0.12, body);
    fillRound(p,
              QRectF(can.left() + size * 0.12, can.top() + size * 0.08, size * 0.1,
                     can.height() - size * 0.16),
              size * 0.04, shade(body, -40));
    fillRound(p, QRectF(can.right() - 1, centre.y() - size * 0.2, size * 0.12, size * 0.4), 2,
              shade(body, 30));
    line(p, QPointF(can.right() + size * 0.1, centre.y()),
         QPointF(can.right() + size * 0.26, centre.y()), QColor(150, 160, 170), size * 0.09);
}

void infraredSensor(QPainter& p, const QRectF& r)
{
    fillRound(p, r, 8, QColor(50, 62, 84));
    const qreal eye = r.height() * 0.26;
    const QPointF left(r.left() + r.width() * 0.3, r.center().y());
    const QPointF right(r.left() + r.width() * 0.7, r.center().y());
    disc(p, left, eye, QColor(230, 236, 240));
    disc(p, right, eye, QColor(230, 236, 240));
    disc(p, left, eye * 0.55, QColor(40, 40, 48));
    disc(p, right, eye * 0.55, QColor(200, 40, 60));
}

void touchSensor(QPainter& p, const QRectF& r, bool pressed)
{
    fillRound(p, QRectF(r.left(), r.center().y(), r.width(), r.height() / 2), 6,
              QColor(50, 62, 84));
    // When pressed, the button drops by 12% of r's height towards the base, which fills the lower
    // half of r.
    const qreal travel = pressed ? r.height() * 0.12 : 0.0;
    fillRound(p,
              QRectF(r.left() + r.width() * 0.25, r.top() + r.height() * 0.22 + travel,
                     r.width() * 0.5, r.height() * 0.34),
              5, kRed);
}

void hourglass(QPainter& p, const QRectF& r)
{
    const qreal w = r.width();
    const qreal h = r.height();
    fillRound(p, QRectF(r.left(), r.top(), w, h * 0.1), 3, QColor(150, 100, 60));
    fillRound(p, QRectF(r.left(), r.bottom() - h * 0.1, w, h * 0.1), 3, QColor(150, 100, 60));
    QPainterPath glass;
    // The glass outline runs from the top frame, inset 12% of the width on each side, to a waist
    // 6% either side of the centre, and on to the bottom frame.
    glass.moveTo(r.left() + w * 0.12, r.top() + h * 0.1);
    glass.lineTo(r.right() - w * 0.12, r.top() + h * 0.1);
    glass.lineTo(r.center().x() + w * 0.06, r.center().y());
    glass.lineTo(r.right() - w * 0.12, r.bottom() - h * 0.1);
    glass.lineTo(r.left() + w * 0.12, r.bottom() - h * 0.1);
    glass.lineTo(r.center().x() - w * 0.06, r.center().y());
    glass.closeSubpath();
    p.save();
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(225, 245, 255));
    p.drawPath(glass);
    p.restore();
    // The sand is drawn as a downward triangle in the upper bulb and a heap rising from the bottom
    // frame in the lower bulb.
    triangle(p, QPointF(r.left() + w * 0.3, r.top() + h * 0.28),
             QPointF(r.right() - w * 0.3, r.top() + h * 0.28),
             QPointF(r.center().x(), r.center().y() - 1), kSun);
    triangle(p, QPointF(r.left() + w * 0.2, r.bottom() - h * 0.12),
             QPointF(r.right() - w * 0.2, r.bottom() - h * 0.12),
             QPointF(r.center().x(), r.bottom() - h * 0.34), kSun);
}

} // namespace art
