// Window chrome: toolbar icons, fields, dialog backgrounds and buttons, the
// canvas background and logo, and the motion editor's small controls.
#include "art.h"
#include "recipes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

using namespace art;
using namespace pictures;

namespace recipes
{

namespace
{

// Draws the lens as a 7-unit circle centred 2 units up and left of c, then the handle from c+(3,3)
// to c+(9,9). The zoom glyphs place their plus and minus strokes around c+(-2,-2) so they sit
// inside the lens; save/restore keeps the pen and empty brush out of the caller's painter.
void magnifier(QPainter& p, const QPointF& c, const QColor& ink)
{
    p.save();
    p.setPen(QPen(ink, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c + QPointF(-2, -2), 7, 7);
    p.restore();
    line(p, c + QPointF(3, 3), c + QPointF(9, 9), ink, 3.5);
}

// Strokes r with a round-capped 2-unit pen and no brush, so whatever the caller draws inside the
// outline stays visible.
void page(QPainter& p, const QRectF& r, const QColor& ink)
{
    p.save();
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 2, 2);
    p.restore();
}

// Traces a folder outline 22 wide and 16 tall around c, with a tab that runs 3 units higher along
// the top left from x-11 to x-4, and strokes it without fill.
void folder(QPainter& p, const QPointF& c, const QColor& ink)
{
    QPainterPath path;
    path.moveTo(c + QPointF(-11, -8));
    path.lineTo(c + QPointF(-4, -8));
    path.lineTo(c + QPointF(-1, -5));
    path.lineTo(c + QPointF(11, -5));
    path.lineTo(c + QPointF(11, 8));
    path.lineTo(c + QPointF(-11, 8));
    path.closeSubpath();
    p.save();
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

// Every part is placed as an offset from c, mostly within 13 units, so the icon's position depends
// only on where c lands; a which value with no case draws nothing.
void glyph(QPainter& p, int which, const QPointF& c, const QColor& ink)
{
    switch (which)
    {
    case GlyphFile:
        folder(p, c, ink);
        break;
    case GlyphZoomIn:
        magnifier(p, c, ink);
        line(p, c + QPointF(-5, -2), c + QPointF(1, -2), ink, 2);
        line(p, c + QPointF(-2, -5), c + QPointF(-2, 1), ink, 2);
        break;
    // Two bars 4 units apart sit across the lens centre instead of the plus used for zoom in.
    case GlyphZoomReset:
        magnifier(p, c, ink);
        line(p, c + QPointF(-5, -4), c + QPointF(1, -4), ink, 1.6);
        line(p, c + QPointF(-5, 0), c + QPointF(1, 0), ink, 1.6);
        break;
    // Only the horizontal stroke of the zoom-in plus is drawn, which leaves a minus.
    case GlyphZoomOut:
        magnifier(p, c, ink);
        line(p, c + QPointF(-5, -2), c + QPointF(1, -2), ink, 2);
        break;
    case GlyphDownload:
        fatArrow(p, c + QPointF(0, -11), c + QPointF(0, 5), 4, ink);
        line(p, c + QPointF(-10, 10), c + QPointF(10, 10), ink, 2.5);
        break;
    case GlyphMore:
        for (int dx : {-8, 0, 8})
            disc(p, c + QPointF(dx, 0), 2.6, ink);
        break;
    case GlyphNew:
        page(p, QRectF(c.x() - 8, c.y() - 11, 16, 22), ink);
        line(p, c + QPointF(-4, 0), c + QPointF(4, 0), ink, 2);
        line(p, c + QPointF(0, -4), c + QPointF(0, 4), ink, 2);
        break;
    // The folder moves down 3 units so the arrow, running from c.y-12 to c.y+2, comes into it from
    // above.
    case GlyphImport:
        folder(p, c + QPointF(0, 3), ink);
        fatArrow(p, c + QPointF(0, -12), c + QPointF(0, 2), 3, ink);
        break;
    case GlyphSave:
        page(p, QRectF(c.x() - 10, c.y() - 10, 20, 20), ink);
        fillRound(p, QRectF(c.x() - 5, c.y() - 10, 10, 6), 1, ink);
        fillRound(p, QRectF(c.x() - 6, c.y() + 2, 12, 6), 1, ink);
        break;
    case GlyphPlay:
        triangle(p, c + QPointF(-7, -10), c + QPointF(-7, 10), c + QPointF(10, 0), ink);
        break;
    case GlyphStop:
        fillRound(p, QRectF(c.x() - 8, c.y() - 8, 16, 16), 2, ink);
        break;
    // The two rings overlap by 2 units (x -13..1 and -1..13), so they read as linked; the
    // disconnect case separates them with a 6-unit gap from -3 to 3 and draws a slash through it.
    case GlyphConnect:
        strokeRound(p, QRectF(c.x() - 13, c.y() - 5, 14, 10), 5, ink, 2.5);
        strokeRound(p, QRectF(c.x() - 1, c.y() - 5, 14, 10), 5, ink, 2.5);
        break;
    case GlyphDisconnect:
        strokeRound(p, QRectF(c.x() - 15, c.y() - 5, 12, 10), 5, ink, 2.5);
        strokeRound(p, QRectF(c.x() + 3, c.y() - 5, 12, 10), 5, ink, 2.5);
        line(p, c + QPointF(-2, -10), c + QPointF(2, 10), ink, 1.5);
        break;
    case GlyphToFlow:
        strokeRound(p, QRectF(c.x() - 12, c.y() - 11, 10, 8), 2, ink, 2);
        strokeRound(p, QRectF(c.x() + 2, c.y() + 3, 10, 8), 2, ink, 2);
        line(p, c + QPointF(-7, -3), c + QPointF(-7, 7), ink, 2);
        line(p, c + QPointF(-7, 7), c + QPointF(2, 7), ink, 2);
        break;
    case GlyphView:
        p.save();
        p.setPen(QPen(ink, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 12, 7);
        p.restore();
        disc(p, c, 3.5, ink);
        break;
    case GlyphFind:
        magnifier(p, c, ink);
        break;
    case GlyphReplace:
        arcArrow(p, c, 9, 200, -160, 2.5, ink);
        arcArrow(p, c, 9, 20, -160, 2.5, ink);
        break;
    case GlyphGoto:
        for (int dy : {-8, 0, 8})
            line(p, c + QPointF(0, dy), c + QPointF(12, dy), ink, 2);
        fatArrow(p, c + QPointF(-13, 0), c + QPointF(-3, 0), 3, ink);
        break;
    case GlyphUndo:
        arcArrow(p, c + QPointF(0, 3), 9, 0, 150, 3, ink);
        break;
    case GlyphRedo:
        arcArrow(p, c + QPointF(0, 3), 9, 180, -150, 3, ink);
        break;
    default:
        break;
    }
}

// The backdrop is inset 3 px at the sides and 2 px at top and bottom; for a 40x32 icon it is
// (3,2,34,28) and the glyph centre is (20,16). Only Hover and Pressed paint a backdrop, and
// Disabled changes only the ink's alpha.
void toolIcon(QPainter& p, int which, int state, int width, int height)
{
    const QRectF backdrop(3, 2, width - 6, height - 4);
    if (state == Hover)
        fillRound(p, backdrop, 6, QColor(255, 255, 255, 55));
    else if (state == Pressed)
        fillRound(p, backdrop, 6, QColor(0, 0, 0, 45));
    const QColor ink = state == Disabled ? QColor(255, 255, 255, 110) : kWhite;
    // The division by 2.0 keeps half-pixel centres for odd sizes; a width of 33 gives an x of
    // 16.5.
    glyph(p, which, QPointF(width / 2.0, height / 2.0), ink);
}

// The corner radius is min(8, height/3), so short fields do not turn into pills: height 18 gives 6
// and height 30 gives 8. An active field gets a 2-unit teal border, an inactive one a 1.2-unit
// grey border.
void field(QPainter& p, int width, int height, bool active)
{
    const QRectF r(1, 1, width - 2, height - 2);
    fillRound(p, r, qMin(8.0, height / 3.0), kWhite);
    strokeRound(p, r, qMin(8.0, height / 3.0), active ? kTeal : QColor(180, 200, 212),
                active ? 2 : 1.2);
}

// The card is filled white and then filled again in a pale tint, clipped to the top 44 px. The
// header band therefore follows the card's top corners and ends in a straight line. The border is
// stroked last so it lies over both fills.
void dialogBackground(QPainter& p, int width, int height)
{
    const QRectF card(1, 1, width - 2, height - 2);
    fillRound(p, card, 10, kWhite);
    p.save();
    // Without this clip the tint would cover the whole card rather than only the header.
    p.setClipRect(QRectF(0, 0, width, 44));
    fillRound(p, card, 10, QColor(226, 246, 250));
    p.restore();
    strokeRound(p, card, 10, kTeal, 1.5);
}

// The geometry is fixed and ignores the picture size: the cross spans x 12..24 and y 7..19, so it
// is centred on (18,13).
void closeButton(QPainter& p, bool pressed)
{
    if (pressed)
        fillRound(p, QRectF(2, 1, 32, 24), 5, QColor(0, 0, 0, 50));
    line(p, QPointF(12, 7), QPointF(24, 19), kWhite, 2.5);
    line(p, QPointF(24, 7), QPointF(12, 19), kWhite, 2.5);
}

// The radius is min(height/2 - 1.5, 12), so low buttons become full pills: height 24 gives 10.5,
// and height 40 is capped at 12. Any look without its own case falls to the flat style with radius
// 5.
void textButton(QPainter& p, int look, bool pressed, int width, int height)
{
    const QRectF r(1.5, 1.5, width - 3, height - 3);
    const qreal radius = qMin(height / 2.0 - 1.5, 12.0);
    switch (look)
    {
    case Outline:
        fillRound(p, r, radius, pressed ? kTeal : kWhite);
        strokeRound(p, r, radius, kTeal, 2);
        break;
    case OutlineSoft:
        fillRound(p, r, radius, pressed ? QColor(205, 238, 245) : kWhite);
        strokeRound(p, r, radius, kTeal, 2);
        break;
    case Filled:
        fillRound(p, r, radius, pressed ? shade(kTeal, 25) : kTeal);
        break;
    default:
        fillRound(p, r, 5, pressed ? QColor(215, 232, 240) : QColor(240, 248, 251));
        strokeRound(p, r, 5, QColor(160, 200, 215), 1);
        break;
    }
}

// Every variant is drawn on a radius-14 disc centred on (15,15), covering 1..29 on both axes. A
// which of 0 gives a teal arrow, 1 a red cross, and any other value a green tick.
void statusIcon(QPainter& p, int which)
{
    const QPointF c(15, 15);
    if (which == 0)
    {
        disc(p, c, 14, kTeal);
        fatArrow(p, QPointF(15, 6), QPointF(15, 22), 3.5, kWhite);
    }
    else if (which == 1)
    {
        disc(p, c, 14, kRed);
        line(p, QPointF(10, 10), QPointF(20, 20), kWhite, 3);
        line(p, QPointF(20, 10), QPointF(10, 20), kWhite, 3);
    }
    else
    {
        disc(p, c, 14, kGreen);
        line(p, QPointF(8, 15), QPointF(13, 20), kWhite, 3);
        line(p, QPointF(13, 20), QPointF(22, 10), kWhite, 3);
    }
}

// Our mascot: a round robot head, with the program's short name beside it.
void logo(QPainter& p, int width, int height, bool faint)
{
    // The save here and the restore at the end undo both the opacity and the scale, so the
    // caller's painter comes back unchanged.
    p.save();
    if (faint)
        p.setOpacity(0.22);
    // The artwork is laid out in a space 65 units tall, and w is the width in those units. For
    // 260x65, unit is 1 and w is 260, so the layout is wide. For 65x65, w is 65, so the layout is
    // narrow, the head is centred at headX (65-56)/2 = 4.5, and the name goes underneath.
    const qreal unit = height / 65.0;
    p.scale(unit, unit);
    const qreal w = width / unit;
    // When w is above 120 units, the name sits to the right of the head at size 24. Otherwise it
    // goes in the 15-unit strip below the head at size 12.
    const bool wide = w > 120;
    const qreal headX = wide ? 8 : (w - 56) / 2;
    line(p, QPointF(headX + 28, 10), QPointF(headX + 28, 3), kInk, 2.5);
    disc(p, QPointF(headX + 28, 3), 3, kRed);
    fillRound(p, QRectF(headX + 2, 10, 52, 40), 14, kTeal);
    fillRound(p, QRectF(headX + 9, 17, 38, 24), 10, kWhite);
    disc(p, QPointF(headX + 20, 28), 4.5, kInk);
    disc(p, QPointF(headX + 36, 28), 4.5, kInk);
    p.save();
    p.setPen(QPen(kOrange, 2.2, Qt::SolidLine, Qt::RoundCap));
    // Qt arc angles are given in sixteenths of a degree. Starting at -20 with a span of -140
    // sweeps clockwise through the bottom, so the arc curves downward like a smile.
    p.drawArc(QRectF(headX + 22, 28, 12, 9), -20 * 16, -140 * 16);
    p.restore();
    if (wide)
    {
        centredText(p, QRectF(headX + 62, 4, w - headX - 64, 50), QStringLiteral("stavlo"), 24,
                    kTeal);
    }
    else
    {
        centredText(p, QRectF(0, 50, w, 15), QStringLiteral("stavlo"), 12, kTeal);
    }
    p.restore();
}

// The flat fill is overlaid with 2x2 dots every 24 px starting at 12; a width of 100 puts dots at
// x 12, 36, 60 and 84. Antialiasing is switched off so each dot lands as a solid pixel block.
void canvasBackground(QPainter& p, int width, int height)
{
    p.fillRect(0, 0, width, height, QColor(236, 248, 252));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(206, 232, 242));
    for (int y = 12; y < height; y += 24)
    {
        for (int x = 12; x < width; x += 24)
            p.drawRect(x, y, 2, 2);
    }
}

// This uses the same clipped-refill method as dialogBackground, but the header band is 150 px tall
// and is painted with a gradient instead of a flat tint.
void upgradeBackground(QPainter& p, int width, int height)
{
    const QRectF card(2, 2, width - 4, height - 4);
    fillRound(p, card, 16, kWhite);
    // The gradient runs from (0,0) to (width,150), so its colour changes both across and down the
    // band.
    QLinearGradient band(0, 0, width, 150);
    band.setColorAt(0, kTeal);
    band.setColorAt(1, kTealLight);
    p.save();
    p.setClipRect(QRectF(0, 0, width, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRoundedRect(card, 16, 16);
    p.restore();
    strokeRound(p, card, 16, kTeal, 1.5);
}

// The box covers 1..13. A which of 2 fills it teal with a white tick and returns early so no
// border is drawn over it. A value of 1 gives a pale fill with a teal border, and any other value
// gives a white box with a grey border.
void checkBox(QPainter& p, int which)
{
    const QRectF r(1, 1, 12, 12);
    if (which == 2)
    {
        fillRound(p, r, 3, kTeal);
        line(p, QPointF(4, 7), QPointF(6, 9.5), kWhite, 1.8);
        line(p, QPointF(6, 9.5), QPointF(10, 4.5), kWhite, 1.8);
        return;
    }
    fillRound(p, r, 3, which == 1 ? QColor(205, 238, 245) : kWhite);
    strokeRound(p, r, 3, which == 1 ? kTeal : QColor(150, 165, 175), 1.2);
}

// The triangles fit a 24x12 cell: the down arrow's tip is at y 9 and the up arrow's tip is at y 3.
// Pressed darkens the whole cell.
void spinArrow(QPainter& p, bool down, bool pressed)
{
    if (pressed)
        p.fillRect(0, 0, 24, 12, QColor(0, 0, 0, 45));
    if (down)
        triangle(p, QPointF(7, 4), QPointF(17, 4), QPointF(12, 9), kWhite);
    else
        triangle(p, QPointF(7, 8), QPointF(17, 8), QPointF(12, 3), kWhite);
}

// The face is centred on (58,58) with an outer radius of 57, so it spans 1..115. The teal disc
// shows as a 5-unit ring around the white one.
void dialFace(QPainter& p)
{
    const QPointF c(58, 58);
    disc(p, c, 57, kTeal);
    disc(p, c, 52, kWhite);
    // The servo's range, -150 to 150 degrees, with a tick every 30.
    p.save();
    p.setPen(QPen(QColor(200, 236, 244), 8, Qt::SolidLine, Qt::FlatCap));
    // A servo angle d measured clockwise from the top becomes the Qt angle 90 - d. So 150 maps to
    // -60 and -150 maps to 240, and the arc from -60 with a 300-degree span leaves its gap at the
    // bottom.
    p.drawArc(QRectF(c.x() - 42, c.y() - 42, 84, 84), -60 * 16, 300 * 16);
    p.restore();
    for (int deg = -150; deg <= 150; deg += 30)
    {
        // The direction (sin a, -cos a) measures angles clockwise from straight up on a y-down
        // screen: 0 points to (0,-1) and 90 points to (1,0). The 0 tick runs inward to radius 32
        // and is 3 wide, while the other ten ticks stop at 38 and are 2 wide.
        const qreal a = qDegreesToRadians(qreal(deg));
        const QPointF dir(qSin(a), -qCos(a));
        line(p, c + dir * 44, c + dir * (deg == 0 ? 32 : 38), kInk, deg == 0 ? 3 : 2);
    }
}

void needle(QPainter& p, bool large)
{
    if (large)
    {
        // Pivot at (12, 64): the face centre once the dial places the needle.
        triangle(p, QPointF(12, 4), QPointF(7, 64), QPointF(17, 64), kRed);
        disc(p, QPointF(12, 64), 8, kInk);
        disc(p, QPointF(12, 64), 3, kWhite);
        return;
    }
    // The small needle is a self-contained 48 px knob, with the spike rising from its centre
    // (24,24) to y 4.
    disc(p, QPointF(24, 24), 22, QColor(235, 245, 250));
    triangle(p, QPointF(24, 4), QPointF(20, 24), QPointF(28, 24), kRed);
    disc(p, QPointF(24, 24), 5, kInk);
}

// The fills are painted in order, so the wider 48-unit band at y 36 and the disc at (24,24) cover
// the body beneath them.
void servoPicture(QPainter& p)
{
    fillRound(p, QRectF(3, 8, 42, 58), 8, QColor(50, 62, 84));
    fillRound(p, QRectF(0, 36, 48, 10), 4, QColor(80, 95, 120));
    disc(p, QPointF(24, 24), 18, QColor(90, 110, 140));
}

// The horizontal stroke is always drawn, and the vertical stroke is added only when reduce is
// false, making a plus. Both strokes are centred on (10,12).
void stepButton(QPainter& p, bool reduce, bool pressed)
{
    fillRound(p, QRectF(1, 2, 18, 20), 4, pressed ? shade(kTeal, 25) : kTeal);
    line(p, QPointF(6, 12), QPointF(14, 12), kWhite, 2.5);
    if (!reduce)
        line(p, QPointF(10, 8), QPointF(10, 16), kWhite, 2.5);
}

// Any state other than Pressed or Disabled gets the white pill with grey ink. Pressed fills it
// green when on and orange when off, and draws the border in the fill colour so the border
// disappears.
void torque(QPainter& p, bool on, int state)
{
    const QRectF pill(1, 1, 54, 22);
    QColor fill = kWhite;
    QColor ink = QColor(120, 130, 140);
    if (state == Pressed)
    {
        fill = on ? kGreen : kOrange;
        ink = kWhite;
    }
    else if (state == Disabled)
    {
        fill = QColor(225, 228, 232);
        ink = QColor(170, 175, 180);
    }
    fillRound(p, pill, 11, fill);
    strokeRound(p, pill, 11, state == Pressed ? fill : QColor(170, 185, 195), 1.2);
    // A padlock, shut for torque on and open for torque off.
    fillRound(p, QRectF(9, 10, 12, 9), 2, ink);
    p.save();
    p.setPen(QPen(ink, 2));
    p.setBrush(Qt::NoBrush);
    // The shackle is the top half of an 8x10 ellipse. When on, it sits at x 11..19, centred over
    // the body at 9..21. When off, it moves 4 to the right, so its right leg at x 23 falls outside
    // the body.
    p.drawArc(QRectF(on ? 11 : 15, 4, 8, 10), 0, 180 * 16);
    p.restore();
    centredText(p, QRectF(22, 1, 32, 22), on ? QStringLiteral("ON") : QStringLiteral("OFF"), 10,
                ink);
}

} // namespace

// Each recipe listed here is painted and reported with true. Any other recipe returns false
// without drawing anything.
bool paintChromePicture(QPainter& p, const PictureSpec& spec)
{
    // The recipes that take a pressed flag compare the spec's b value with Pressed here. ToolIcon
    // and Torque receive b itself so they can also tell Hover and Disabled apart.
    const bool pressed = spec.b == Pressed;
    switch (spec.recipe)
    {
    case Recipe::LinkArrow:
        triangle(p, QPointF(2, 2), QPointF(13, 8), QPointF(2, 14), kTeal);
        return true;
    case Recipe::Field:
        field(p, spec.width, spec.height, pressed);
        return true;
    case Recipe::ToolIcon:
        toolIcon(p, spec.a, spec.b, spec.width, spec.height);
        return true;
    case Recipe::Separator:
        p.fillRect(0, 0, spec.width, spec.height, QColor(255, 255, 255, 150));
        return true;
    case Recipe::DialogBackground:
        dialogBackground(p, spec.width, spec.height);
        return true;
    case Recipe::TitleBar:
        fillRound(p, QRectF(0, 0, spec.width, spec.height), 4, QColor(0x33, 0xbf, 0xd6));
        return true;
    case Recipe::CloseButton:
        closeButton(p, pressed);
        return true;
    case Recipe::TextButton:
        textButton(p, spec.a, pressed, spec.width, spec.height);
        return true;
    case Recipe::StatusIcon:
        statusIcon(p, spec.a);
        return true;
    case Recipe::Logo:
        logo(p, spec.width, spec.height, spec.a == 1);
        return true;
    case Recipe::CanvasBackground:
        canvasBackground(p, spec.width, spec.height);
        return true;
    case Recipe::UpgradeBackground:
        upgradeBackground(p, spec.width, spec.height);
        return true;
    case Recipe::CheckBox:
        checkBox(p, spec.a);
        return true;
    case Recipe::SpinArrow:
        spinArrow(p, spec.a == 1, pressed);
        return true;
    case Recipe::DialFace:
        dialFace(p);
        return true;
    case Recipe::Needle:
        // A value of 0 for a selects the large needle, and any other value selects the small knob.
        needle(p, spec.a == 0);
        return true;
    case Recipe::ServoPicture:
        servoPicture(p);
        return true;
    case Recipe::StepButton:
        stepButton(p, spec.a == 1, pressed);
        return true;
    case Recipe::Torque:
        torque(p, spec.a == 0, spec.b);
        return true;
    default:
        return false;
    }
}

} // namespace recipes
