// Block faces: group backgrounds, face pictures, loop bodies, face buttons,
// parameter pop-ups and the composed catalogue pictures of the palette.
//
// A block face is 140x120 but the block itself is 120 wide: the body stays in
// x 0..120 and the last 20 columns are left clear, so a face never covers the
// block that follows it. Face buttons sit over the rows y 100..140.
#include "art.h"
#include "recipes.h"

#include <QPainter>
#include <QtMath>

using namespace art;
using namespace pictures;

namespace recipes
{

namespace
{

constexpr int kBodyWidth = 120;
constexpr int kFaceHeight = 120;
// Height of the darker band at the top of a body. loopShape also uses it as the thickness of its
// top bar.
constexpr int kHeaderHeight = 20;
const QColor kForwardGreen(60, 190, 90);
const QColor kBackOrange(255, 140, 30);
const QColor kTurnBlue(40, 140, 240);
const QColor kMotorBlue(70, 110, 200);

void groupBackground(QPainter& p, int group)
{
    const QColor body = groupColour(group);
    const QRectF bodyRect(0, 0, kBodyWidth, kFaceHeight);
    fillRound(p, bodyRect, 14, body);
    // Darker header band: captions, when a block shows one, sit on it at y 2.
    p.save();
    // Clipping the same rounded rectangle to the top 20 rows gives a band whose top corners match
    // the body and whose lower edge is straight.
    p.setClipRect(QRectF(0, 0, kBodyWidth, kHeaderHeight));
    fillRound(p, bodyRect, 14, shade(body, 25));
    p.restore();
    // The white panel behind the face picture spans x 6..114 and y 23..99.
    fillRound(p, QRectF(6, kHeaderHeight + 3, kBodyWidth - 12, 76), 10, QColor(255, 255, 255, 235));
    // Flow nub on the right edge, pointing at the next block.
    triangle(p, QPointF(kBodyWidth - 1, 48), QPointF(kBodyWidth + 9, 60),
             QPointF(kBodyWidth - 1, 72), shade(body, 25));
}

void octagonSign(QPainter& p, const QPointF& c, qreal r)
{
    QPainterPath oct;
    for (int i = 0; i < 8; ++i)
    {
        // Starting at 22.5 degrees and stepping by 45 puts the vertices between the axes, so the
        // top, bottom and sides are flat edges.
        const qreal a = qDegreesToRadians(22.5 + 45.0 * i);
        const QPointF pt(c.x() + r * qCos(a), c.y() + r * qSin(a));
        if (i == 0)
            oct.moveTo(pt);
        else
            oct.lineTo(pt);
    }
    oct.closeSubpath();
    p.save();
    p.setPen(QPen(kWhite, 3));
    p.setBrush(kRed);
    p.drawPath(oct);
    p.restore();
    // The white bar is 1.2·r wide and 0.32·r tall, centred on c.
    fillRound(p, QRectF(c.x() - r * 0.6, c.y() - r * 0.16, r * 1.2, r * 0.32), 2, kWhite);
}

void loopArrow(QPainter& p, const QPointF& c, qreal r, qreal width, const QColor& colour)
{
    // A 290-degree span from 100 degrees ends at 30 degrees. That leaves a 70-degree gap between
    // 30 and 100, where the head sits.
    arcArrow(p, c, r, 100, 290, width, colour);
}

void servo(QPainter& p)
{
    fillRound(p, QRectF(22, 50, 62, 34), 6, QColor(40, 60, 110));
    fillRound(p, QRectF(14, 60, 78, 12), 4, QColor(70, 95, 150));
    disc(p, QPointF(40, 50), 9, QColor(230, 230, 235));
    // Horn swinging through an angle.
    p.save();
    p.setPen(QPen(kSun, 3, Qt::DotLine, Qt::RoundCap));
    // The dotted sweep runs from 30 to 150 degrees around (40, 50), the same point the horn pivots
    // on.
    p.drawArc(QRectF(8, 18, 64, 64), 30 * 16, 120 * 16);
    p.restore();
    // A wide white stroke under a narrower orange one gives the horn a white outline.
    line(p, QPointF(40, 50), QPointF(62, 28), kWhite, 9);
    line(p, QPointF(40, 50), QPointF(62, 28), kOrange, 5);
    disc(p, QPointF(40, 50), 4, kInk);
}

void piano(QPainter& p)
{
    const QRectF keys(16, 38, 88, 52);
    fillRound(p, keys.adjusted(-3, -3, 3, 3), 6, QColor(60, 40, 120));
    // Seven white keys share the 88-pixel width, about 12.6 pixels each, with a 1-pixel gap on
    // each side of every key.
    const qreal keyWidth = keys.width() / 7;
    for (int i = 0; i < 7; ++i)
    {
        fillRound(p,
                  QRectF(keys.left() + i * keyWidth + 1, keys.top(), keyWidth - 2, keys.height()),
                  2, kWhite);
    }
    // Black keys straddle the boundaries after keys 0, 1, 3, 4 and 5, reaching 4 pixels to each
    // side. No black key follows key 2 or key 6.
    for (int i : {0, 1, 3, 4, 5})
    {
        fillRound(p,
                  QRectF(keys.left() + (i + 1) * keyWidth - 4, keys.top(), 8, keys.height() * 0.58),
                  1.5, QColor(30, 30, 40));
    }
}

void crossedMatrix(QPainter& p, const QRectF& r)
{
    static const std::uint8_t heart[8] = {0x0, 0x6C, 0x92, 0x82, 0x44, 0x28, 0x10, 0x0};
    p.save();
    // Only the matrix is faded; the restore returns full opacity for the two red diagonals, which
    // are inset 4 from r's corners.
    p.setOpacity(0.55);
    ledMatrix(p, r, heart, QColor(255, 90, 90));
    p.restore();
    line(p, r.topLeft() + QPointF(4, 4), r.bottomRight() - QPointF(4, 4), kRed, 6);
    line(p, r.topRight() + QPointF(-4, 4), r.bottomLeft() + QPointF(4, -4), kRed, 6);
}

void face(QPainter& p, int which)
{
    // which selects one picture in the 140x120 face space, inside the white panel of
    // groupBackground. Any value not listed leaves the face transparent.
    switch (which)
    {
    case FaceForward:
        fatArrow(p, QPointF(50, 92), QPointF(50, 28), 18, kForwardGreen);
        break;
    case FaceBackward:
        fatArrow(p, QPointF(50, 28), QPointF(50, 92), 18, kBackOrange);
        break;
    case FaceWait:
        hourglass(p, QRectF(42, 28, 36, 64));
        break;
    case FaceStop:
        octagonSign(p, QPointF(60, 60), 30);
        break;
    case FaceTurnLeft:
        // The left turn runs counterclockwise from 0 to 150 degrees. The right turn mirrors it
        // about x 52, running clockwise from 180 degrees with a span of -150.
        arcArrow(p, QPointF(62, 74), 28, 0, 150, 12, kTurnBlue);
        break;
    case FaceTurnRight:
        arcArrow(p, QPointF(42, 74), 28, 180, -150, 12, kTurnBlue);
        break;
    case FaceMotorCcw:
        motor(p, QPointF(44, 66), 44, kMotorBlue);
        // The same motor carries a counterclockwise arrow here and, in FaceMotorCw, a clockwise
        // arrow from 170 degrees with a span of -150.
        arcArrow(p, QPointF(48, 64), 34, 10, 150, 7, kForwardGreen);
        break;
    case FaceMotorCw:
        motor(p, QPointF(44, 66), 44, kMotorBlue);
        arcArrow(p, QPointF(48, 64), 34, 170, -150, 7, kForwardGreen);
        break;
    case FaceMotorStop:
        motor(p, QPointF(44, 68), 44, kMotorBlue);
        octagonSign(p, QPointF(88, 42), 14);
        break;
    case FaceServo:
        servo(p);
        break;
    case FaceRepeat:
        // shade with 35 is darker(135), so the arrow is a darker tone of the Control group colour.
        loopArrow(p, QPointF(60, 58), 26, 10, shade(groupColour(Control), 35));
        break;
    case FaceLoopInfrared:
        infraredSensor(p, QRectF(8, 16, 62, 36));
        loopArrow(p, QPointF(38, 72), 13, 6, shade(groupColour(Control), 45));
        break;
    case FaceLoopTouch:
        touchSensor(p, QRectF(10, 36, 56, 48), false);
        loopArrow(p, QPointF(38, 20), 11, 5, shade(groupColour(Control), 45));
        break;
    case FaceWaitInfrared:
        infraredSensor(p, QRectF(12, 28, 64, 34));
        hourglass(p, QRectF(34, 66, 20, 30));
        break;
    case FaceWaitTouch:
        touchSensor(p, QRectF(14, 40, 60, 52), false);
        hourglass(p, QRectF(88, 52, 20, 36));
        break;
    case FacePiano:
        piano(p);
        break;
    case FaceCloseOne:
        crossedMatrix(p, QRectF(32, 26, 56, 56));
        break;
    case FaceCloseTwo:
        crossedMatrix(p, QRectF(10, 36, 46, 46));
        crossedMatrix(p, QRectF(64, 36, 46, 46));
        break;
    default:
        break;
    }
}

void startBlock(QPainter& p)
{
    // Body 140 wide like the start block's rectangle; the last 20 columns stay clear.
    const QColor green(60, 180, 90);
    // Body and header band are built the same way as groupBackground, but 140 wide and with a
    // radius of 18.
    fillRound(p, QRectF(0, 0, 140, 120), 18, green);
    p.save();
    p.setClipRect(QRectF(0, 0, 140, kHeaderHeight));
    fillRound(p, QRectF(0, 0, 140, 120), 18, shade(green, 25));
    p.restore();
    // A flag on a pole and a big "go" button.
    line(p, QPointF(34, 30), QPointF(34, 100), kWhite, 5);
    QPainterPath flag;
    flag.moveTo(36, 30);
    flag.cubicTo(50, 24, 58, 40, 72, 32);
    flag.lineTo(72, 58);
    flag.cubicTo(58, 66, 50, 50, 36, 56);
    flag.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kSun);
    p.drawPath(flag);
    p.restore();
    // The white disc is the button. The triangle cut into it in the body green points right.
    disc(p, QPointF(98, 72), 24, kWhite);
    triangle(p, QPointF(90, 58), QPointF(90, 86), QPointF(114, 72), green);
}

void selectFrame(QPainter& p, int frame)
{
    static const QColor colours[] = {QColor(255, 200, 0), QColor(120, 220, 60),
                                     QColor(255, 120, 40), QColor(0, 200, 255)};
    // qBound clamps frame to 1..4 before it becomes an index, so 0 or less picks the first colour
    // and 5 or more picks the last.
    const QColor c = colours[qBound(1, frame, 4) - 1];
    QPainterPath outline;
    // The path is open: it runs down the left edge, across the rounded top and down the right
    // edge, both sides ending at y 40, so only the top of the block is framed. The 2.5 inset with
    // a 5-wide pen puts the stroke's outer edge on x 0, x 120 and y 0.
    outline.moveTo(2.5, 40);
    outline.lineTo(2.5, 16);
    outline.quadTo(2.5, 2.5, 16, 2.5);
    outline.lineTo(104, 2.5);
    outline.quadTo(117.5, 2.5, 117.5, 16);
    outline.lineTo(117.5, 40);
    p.save();
    p.setPen(QPen(c, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outline);
    p.restore();
    // A round badge with a white tick mark sits in the clear columns to the right of the body.
    disc(p, QPointF(129, 11), 9, c);
    line(p, QPointF(124.5, 11), QPointF(128, 15), kWhite, 2.5);
    line(p, QPointF(128, 15), QPointF(134, 7), kWhite, 2.5);
}

// The C-shaped loop body: a left column, a top bar and a right column. Rows
// y 30..40 are stretched vertically and the bar horizontally, so both stay plain.
void loopShape(QPainter& p, int kind, int width)
{
    // The default layout, used for LoopCounted and any other kind, has a left column over x 0..120
    // and a right column over x 230..280. LoopForever widens the right column to start at x 210.
    // LoopSensor narrows the left column to 40 and starts the right column at x 160.
    int leftWidth = 120;
    int rightLeft = 230;
    int rightRight = 280;
    if (kind == LoopForever)
    {
        rightLeft = 210;
    }
    else if (kind == LoopSensor)
    {
        leftWidth = 40;
        rightLeft = 160;
    }
    Q_UNUSED(width);
    const QColor body = groupColour(Control);
    QPainterPath shape;
    // Winding fill plus simplified() merges the three overlapping rounded rectangles into one
    // outline, so no seams or holes show where they overlap.
    shape.setFillRule(Qt::WindingFill);
    shape.addRoundedRect(QRectF(0, 0, leftWidth, 140), 14, 14);
    shape.addRoundedRect(QRectF(0, 0, rightRight, kHeaderHeight), 10, 10);
    shape.addRoundedRect(QRectF(rightLeft, 0, rightRight - rightLeft, 140), 14, 14);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(shape.simplified());
    p.restore();
    // Inner corners of the C rounded off inside the corner slices (rows 20..30).
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    QPainterPath fillets;
    // Each fillet runs straight along the underside of the bar for 10 pixels, then curves back
    // with its control point at the inner corner. This fills the concave corner into a round of
    // about 10 pixels.
    fillets.moveTo(leftWidth, kHeaderHeight);
    fillets.lineTo(leftWidth + 10, kHeaderHeight);
    fillets.quadTo(leftWidth, kHeaderHeight, leftWidth, kHeaderHeight + 10);
    fillets.closeSubpath();
    fillets.moveTo(rightLeft, kHeaderHeight);
    fillets.lineTo(rightLeft - 10, kHeaderHeight);
    fillets.quadTo(rightLeft, kHeaderHeight, rightLeft, kHeaderHeight + 10);
    fillets.closeSubpath();
    p.drawPath(fillets);
    p.restore();
    // A lighter stripe along the top bar.
    line(p, QPointF(14, 6), QPointF(rightRight - 14, 6), shade(body, -25), 3);
    // The clear gap below the bar (x between the columns, rows 30..40 and lower) stays transparent.
}

void speedGauge(QPainter& p, int speed)
{
    const QPointF c(32, 42);
    const qreal r = 27;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    fillRound(p, QRectF(1, 1, 62, 46), 10, kWhite);
    const QColor bands[] = {kGreen, kSun, kRed};
    for (int i = 0; i < 3; ++i)
    {
        p.save();
        p.setPen(QPen(bands[i], 7, Qt::SolidLine, Qt::FlatCap));
        // The bands start at 180, 120 and 60 degrees and each runs 60 degrees clockwise: green on
        // the left, sun at the top, red on the right. The box is inset by 4 so the 7-wide stroke
        // stays inside the dial.
        p.drawArc(box.adjusted(4, 4, -4, -4), int((180 - 60 * i) * 16), -60 * 16);
        p.restore();
    }
    // Speed is clamped to 0..2, and each step moves the needle 60 degrees clockwise from 150. So 0
    // points into the green band, 1 points straight up at 90 degrees and 2 points into the red
    // band at 30 degrees.
    const qreal angle = qDegreesToRadians(150.0 - 60.0 * qBound(0, speed, 2));
    // The y term is negated because screen y grows downward.
    line(p, c, c + QPointF(qCos(angle), -qSin(angle)) * (r - 8), kInk, 3.5);
    disc(p, c, 4, kInk);
}

void condition(QPainter& p, int which)
{
    fillRound(p, QRectF(1, 1, 30, 30), 7, kWhite);
    strokeRound(p, QRectF(1, 1, 30, 30), 7, QColor(200, 210, 220), 1);
    if (which == SomeoneThere || which == NobodyThere)
    {
        const QColor person = which == SomeoneThere ? kGreen : QColor(170, 180, 190);
        disc(p, QPointF(16, 10), 5, person);
        fillRound(p, QRectF(8, 16, 16, 13), 6, person);
        if (which == NobodyThere)
            line(p, QPointF(6, 26), QPointF(26, 6), kRed, 3);
    }
    else
    {
        // Every value other than the two person conditions draws the touch sensor, shown pressed
        // only for TouchPressed. The arrow points down onto the button when pressed and up away
        // from it otherwise.
        const bool pressed = which == TouchPressed;
        touchSensor(p, QRectF(5, 10, 22, 18), pressed);
        if (pressed)
            fatArrow(p, QPointF(16, 2), QPointF(16, 12), 3, kInk);
        else
            fatArrow(p, QPointF(16, 11), QPointF(16, 2), 3, kInk);
    }
}

void downArrow(QPainter& p)
{
    triangle(p, QPointF(2, 3), QPointF(17, 3), QPointF(9.5, 12), kWhite);
}

void faceButton(QPainter& p, int group, int style, int width, int height)
{
    // style combines a shape with PressedFlag; masking the flag off leaves the shape alone.
    const bool pressed = style & PressedFlag;
    const int shape = style & ~PressedFlag;
    const bool light = shape == LightWide || shape == LightLeft;
    const QColor base = groupColour(group);
    // Light buttons are near-white, greying when pressed. Dark buttons are the group colour at
    // darker(125), or darker(155) when pressed.
    const QColor fill = light ? (pressed ? QColor(222, 230, 238) : QColor(252, 252, 252))
                              : shade(base, pressed ? 55 : 25);
    const QRectF r(1, 1, width - 2, height - 2);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(r, 10, 10);
    // The inner edge of a button pair is square, so the two read as one bar.
    if (shape == DarkLeft || shape == LightLeft)
        path.addRect(QRectF(r.center().x(), r.top(), r.width() / 2, r.height()));
    // DarkRight squares its left half instead. Any other shape keeps all four corners rounded.
    if (shape == DarkRight)
        path.addRect(QRectF(r.left(), r.top(), r.width() / 2, r.height()));
    p.save();
    // Only light buttons get an outline, in the group colour darkened by 10%, so that a white
    // button stays visible against the white panel.
    p.setPen(light ? QPen(shade(base, 10), 2) : Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path.simplified());
    p.restore();
}

void popupBackground(QPainter& p, int width, int height)
{
    // The panel starts at y 9 so that the top rows hold the pointer, which is centred on the
    // width.
    const QRectF panel(1, 9, width - 2, height - 10);
    fillRound(p, panel, 12, kWhite);
    strokeRound(p, panel, 12, QColor(190, 215, 230), 1.5);
    // The white triangle covers the panel's top border under the pointer. The two lines then
    // redraw the pointer's own sides in the border colour, so the outline runs on around it.
    triangle(p, QPointF(width / 2.0 - 10, 10), QPointF(width / 2.0, 0),
             QPointF(width / 2.0 + 10, 10), kWhite);
    line(p, QPointF(width / 2.0 - 10, 9.5), QPointF(width / 2.0, 0.8), QColor(190, 215, 230), 1.5);
    line(p, QPointF(width / 2.0, 0.8), QPointF(width / 2.0 + 10, 9.5), QColor(190, 215, 230), 1.5);
}

void popupTile(QPainter& p, int group, bool pressed)
{
    const QRectF r(2, 2, 56, 56);
    // A negative group selects a neutral tile, tinted with kTeal when pressed, instead of a group
    // colour.
    if (group < 0)
    {
        fillRound(p, r, 12, pressed ? QColor(205, 236, 246) : QColor(246, 249, 251));
        strokeRound(p, r, 12, pressed ? kTeal : QColor(200, 214, 224), 2);
        return;
    }
    const QColor base = groupColour(group);
    // shade with 0 is darker(100), which leaves the group colour unchanged; pressed darkens it to
    // darker(140). The translucent strip near the top is half as opaque when pressed.
    fillRound(p, r, 12, shade(base, pressed ? 40 : 0));
    fillRound(p, QRectF(8, 6, 44, 8), 4, QColor(255, 255, 255, pressed ? 30 : 60));
}

void speaker(QPainter& p)
{
    QPainterPath cone;
    cone.moveTo(3, 9);
    cone.lineTo(8, 9);
    cone.lineTo(15, 3);
    cone.lineTo(15, 23);
    cone.lineTo(8, 17);
    cone.lineTo(3, 17);
    cone.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawPath(cone);
    p.setPen(QPen(kWhite, 2, Qt::SolidLine, Qt::RoundCap));
    // Two arcs of 100 degrees centred on 3 o'clock, one inside the other, sit to the right of the
    // cone.
    p.drawArc(QRectF(12, 8, 8, 10), -50 * 16, 100 * 16);
    p.drawArc(QRectF(12, 4, 14, 18), -50 * 16, 100 * 16);
    p.restore();
}

// What a catalogue picture shows: the block as it looks on the canvas.
void catalogueBlock(QPainter& p, int type)
{
    // The helpers below fix the placements reused in the switch. Background and face cover the
    // full 140x120. The clock sits at (78, 56) at 32x32. A single button spans x 20..100 over rows
    // 100..140, and a pair splits x 0..120 at 60.
    const auto background = [&](int group) {
        paintAt(p, Recipe::GroupBackground, group, 0, 0, 0, 140, 120);
    };
    const auto faceAt = [&](int which) { paintAt(p, Recipe::Face, which, 0, 0, 0, 140, 120); };
    const auto clockAt = [&] { paintAt(p, Recipe::Clock, 0, 0, 78, 56, 32, 32); };
    const auto oneButton = [&](int group, int style) {
        paintAt(p, Recipe::FaceButton, group, style, 20, 100, 80, 40);
    };
    const auto twoButtons = [&](int group, int left, int right) {
        paintAt(p, Recipe::FaceButton, group, left, 0, 100, 60, 40);
        paintAt(p, Recipe::FaceButton, group, right, 60, 100, 60, 40);
    };
    const auto arrowOn = [&](int x, int y) { paintAt(p, Recipe::DownArrow, 0, 0, x, y, 19, 14); };

    // Any type value not listed leaves the picture empty.
    switch (type)
    {
    case 100:
        background(Action);
        paintAt(p, Recipe::Speed, 1, 0, 28, 36, 64, 48);
        oneButton(Action, DarkWide);
        arrowOn(50, 113);
        break;
    case 101:
        background(Action);
        faceAt(FaceWait);
        oneButton(Action, LightWide);
        break;
    case 102:
        background(Action);
        faceAt(FaceBackward);
        break;
    case 103:
        background(Action);
        faceAt(FaceForward);
        break;
    case 104:
        background(Action);
        faceAt(FaceForward);
        clockAt();
        oneButton(Action, LightWide);
        break;
    case 105:
        background(Action);
        faceAt(FaceStop);
        break;
    case 106:
        background(Action);
        faceAt(FaceTurnLeft);
        break;
    case 107:
        background(Action);
        faceAt(FaceServo);
        twoButtons(Action, LightLeft, DarkRight);
        arrowOn(80, 113);
        break;
    case 109:
        background(Action);
        faceAt(FaceTurnRight);
        break;
    case 110:
        background(Action);
        faceAt(FaceMotorCcw);
        oneButton(Action, DarkWide);
        break;
    case 111:
        background(Action);
        faceAt(FaceMotorCw);
        oneButton(Action, DarkWide);
        break;
    case 112:
        background(Action);
        faceAt(FaceMotorCcw);
        clockAt();
        twoButtons(Action, LightLeft, DarkRight);
        break;
    case 113:
        background(Action);
        faceAt(FaceMotorCw);
        clockAt();
        twoButtons(Action, LightLeft, DarkRight);
        break;
    case 117:
        background(Action);
        faceAt(FaceMotorStop);
        oneButton(Action, DarkWide);
        break;
    case 118:
        background(Action);
        faceAt(FaceBackward);
        clockAt();
        oneButton(Action, LightWide);
        break;
    case 119:
        background(Action);
        faceAt(FaceTurnLeft);
        clockAt();
        oneButton(Action, LightWide);
        break;
    case 120:
        background(Action);
        faceAt(FaceTurnRight);
        clockAt();
        oneButton(Action, LightWide);
        break;
    case 301:
        // The counted loop's shape, face and button are placed 20 rows lower than on a plain
        // block, so the button lands on rows 120..160.
        paintAt(p, Recipe::LoopShape, LoopCounted, 0, 0, 20, 300, 140);
        paintAt(p, Recipe::Face, FaceRepeat, 0, 0, 20, 140, 120);
        paintAt(p, Recipe::FaceButton, Control, LightWide, 20, 120, 80, 40);
        break;
    case 303:
        paintAt(p, Recipe::LoopShape, LoopForever, 0, 0, 0, 280, 140);
        paintAt(p, Recipe::Face, FaceRepeat, 0, 0, 20, 140, 120);
        break;
    case 306:
    case 307:
        // The sensor loop puts its face, condition and button pair over the right column from x
        // 160, while the narrow left column stays bare.
        paintAt(p, Recipe::LoopShape, LoopSensor, 0, 0, 20, 300, 140);
        paintAt(p, Recipe::Face, type == 306 ? FaceLoopInfrared : FaceLoopTouch, 0, 160, 30, 140,
                120);
        paintAt(p, Recipe::Condition, type == 306 ? SomeoneThere : TouchPressed, 0, 236,
                type == 306 ? 86 : 40, 32, 32);
        paintAt(p, Recipe::FaceButton, Control, DarkLeft, 160, 120, 60, 40);
        paintAt(p, Recipe::FaceButton, Control, DarkRight, 220, 120, 60, 40);
        paintAt(p, Recipe::DownArrow, 0, 0, 180, 133, 19, 14);
        break;
    case 308:
    case 309:
        background(Control);
        faceAt(type == 308 ? FaceWaitInfrared : FaceWaitTouch);
        if (type == 308)
            paintAt(p, Recipe::Condition, SomeoneThere, 0, 83, 55, 32, 32);
        else
            paintAt(p, Recipe::Condition, TouchPressed, 0, 86, 10, 32, 32);
        twoButtons(Control, DarkLeft, DarkRight);
        arrowOn(20, 113);
        break;
    case 800:
        background(Sound);
        faceAt(FacePiano);
        centredText(p, QRectF(80, 1, 30, 18), QStringLiteral("1"), 14, kWhite);
        oneButton(Sound, DarkWide);
        arrowOn(50, 113);
        break;
    case 801:
    case 802:
    case 803:
    case 804:
    {
        // Each sound block shows the first picture of its voice set.
        const int set = type == 801 ? 2 : type == 802 ? 4 : type == 803 ? 1 : 3;
        background(Sound);
        paintAt(p, Recipe::VoiceSet, set, 1, 30, 30, 60, 60);
        paintAt(p, Recipe::Speaker, 0, 0, 80, 10, 28, 26);
        oneButton(Sound, DarkWide);
        arrowOn(50, 113);
        break;
    }
    case 900:
    case 902:
    case 905:
    case 906:
    {
        // Each of the four types is drawn with its own LED symbol code, on a background with a
        // button pair beneath.
        const int code = type == 900 ? 45 : type == 902 ? 9 : type == 905 ? 5 : 19;
        background(Expression);
        paintAt(p, Recipe::LedSymbol, code, 0, 30, 30, 60, 60);
        twoButtons(Expression, DarkLeft, DarkRight);
        arrowOn(20, 113);
        break;
    }
    case 901:
        background(Expression);
        faceAt(FaceCloseOne);
        oneButton(Expression, DarkWide);
        break;
    case 903:
        background(Expression);
        // Two copies of the eyes picture sit side by side on the panel.
        paintAt(p, Recipe::Eyes, 0, 0, 25, 40, 35, 35);
        paintAt(p, Recipe::Eyes, 0, 0, 70, 40, 35, 35);
        oneButton(Expression, DarkWide);
        arrowOn(50, 113);
        break;
    case 904:
        background(Expression);
        faceAt(FaceCloseTwo);
        break;
    default:
        break;
    }
}

} // namespace

bool paintBlockPicture(QPainter& p, const PictureSpec& spec)
{
    // Dispatches on spec.recipe. It returns true for every recipe listed here, even when spec.a
    // names no picture, and returns false without drawing for any other recipe.
    switch (spec.recipe)
    {
    case Recipe::GroupBackground:
        groupBackground(p, spec.a);
        return true;
    case Recipe::Face:
        face(p, spec.a);
        return true;
    case Recipe::CatalogueBlock:
        catalogueBlock(p, spec.a);
        return true;
    case Recipe::StartBlock:
        startBlock(p);
        return true;
    case Recipe::Feedback:
        // Feedback is a flat fill covering the full size given in spec.
        p.fillRect(0, 0, spec.width, spec.height, QColor(170, 222, 245));
        return true;
    case Recipe::SelectFrame:
        selectFrame(p, spec.a);
        return true;
    case Recipe::LoopShape:
        loopShape(p, spec.a, spec.width);
        return true;
    case Recipe::Speed:
        speedGauge(p, spec.a);
        return true;
    case Recipe::Clock:
        clock(p, QRectF(0, 0, spec.width, spec.height));
        return true;
    case Recipe::Condition:
        condition(p, spec.a);
        return true;
    case Recipe::DownArrow:
        downArrow(p);
        return true;
    case Recipe::FaceButton:
        faceButton(p, spec.a, spec.b, spec.width, spec.height);
        return true;
    case Recipe::PopupBackground:
        popupBackground(p, spec.width, spec.height);
        return true;
    case Recipe::PopupTile:
        // The tile is drawn pressed only when spec.b equals Pressed.
        popupTile(p, spec.a, spec.b == Pressed);
        return true;
    case Recipe::Speaker:
        speaker(p);
        return true;
    default:
        return false;
    }
}

} // namespace recipes
