// Palette pictures: LED symbols and eyes, voice pictures, category tabs, the
// trash indicator, keypad and panel tiles, variable-kind icons.
#include "art.h"
#include "recipes.h"

#include <QPainter>
#include <QtMath>

#include <cstdint>

using namespace art;
using namespace pictures;

namespace recipes
{

namespace
{

// Eight bytes, one per matrix row, passed to ledMatrix as the rows of a picture.
struct LedRows
{
    std::uint8_t rows[8];
};

// The symbol pictures come from the shared LED symbol table itself.
const LedRows kLedSymbols[] = {
#define LED_SYMBOL(code, label, r0, r1, r2, r3, r4, r5, r6, r7) {{r0, r1, r2, r3, r4, r5, r6, r7}},
#include "led_symbols.def"
#undef LED_SYMBOL
};
// The count comes from the array itself, so the bounds check in paintIconPicture follows whatever
// the included table contains.
constexpr int kLedSymbolCount = int(sizeof(kLedSymbols) / sizeof(kLedSymbols[0]));

// The eye animations' pictures come from the runtime's own data file; the
// editor shows each animation by the first picture its left eye plays.
const LedRows kEyePictures[] = {
#define EYE_ANIMATION(id, name)
#define EYE_FRAME(left, right)
#define EYE_PICTURE(n, r0, r1, r2, r3, r4, r5, r6, r7) {{r0, r1, r2, r3, r4, r5, r6, r7}},
#include "eye_animations.def"
#undef EYE_ANIMATION
#undef EYE_FRAME
#undef EYE_PICTURE
};

// Per animation (id 1..12 at index id - 1): the left picture of its first frame.
struct EyeStep
{
    // True on the marker row that each EYE_ANIMATION line produces; these markers divide the frame
    // rows from one animation to the next.
    bool starts;
    // Used directly as an index into kEyePictures; it is -1 on marker rows, and eyeStill never
    // reads it there.
    int left;
};
// The same data file is expanded a second time with different macros. Animation markers and frames
// keep their file order, and the picture lines disappear from this table.
const EyeStep kEyeSteps[] = {
#define EYE_ANIMATION(id, name) {true, -1},
#define EYE_FRAME(left, right) {false, left},
#define EYE_PICTURE(n, ...)
#include "eye_animations.def"
#undef EYE_ANIMATION
#undef EYE_FRAME
#undef EYE_PICTURE
};

// Walks the steps counting markers, so seen becomes 0 at the first marker and 1 at the second. The
// first frame after marker animationIndex returns its left picture. For index 1, the first
// animation's frames are skipped because seen is 0. If the animation has no frame or the index is
// past the last one, picture 0 is returned.
const LedRows& eyeStill(int animationIndex)
{
    int seen = -1;
    for (const EyeStep& step : kEyeSteps)
    {
        if (step.starts)
            ++seen;
        else if (seen == animationIndex)
            return kEyePictures[step.left];
    }
    return kEyePictures[0];
}

const QColor kLedRed(255, 64, 64);
const QColor kEyeBlue(60, 200, 255);

// The tile is inset 2 px on every side with radius 12. Pressed tints the fill and turns the border
// teal.
void panelTile(QPainter& p, int width, int height, bool pressed)
{
    const QRectF r(2, 2, width - 4, height - 4);
    fillRound(p, r, 12, pressed ? QColor(200, 235, 246) : kWhite);
    strokeRound(p, r, 12, pressed ? kTeal : QColor(185, 212, 228), 2);
}

// The outline is a key with its point at (38,30) on the left and a rectangular part from x 52 to
// 84. The red cross is centred on (67,30) inside the rectangle.
void deleteKey(QPainter& p)
{
    QPainterPath key;
    key.moveTo(38, 30);
    key.lineTo(52, 16);
    key.lineTo(84, 16);
    key.lineTo(84, 44);
    key.lineTo(52, 44);
    key.closeSubpath();
    p.save();
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(key);
    p.restore();
    line(p, QPointF(60, 23), QPointF(74, 37), kRed, 3.5);
    line(p, QPointF(74, 23), QPointF(60, 37), kRed, 3.5);
}

// The tail hangs from the lower left of the 54x40 body. Text containing a line break drops to size
// 11 so both lines fit in the 40-unit height.
void bubble(QPainter& p, const QColor& c, const QString& text)
{
    fillRound(p, QRectF(3, 6, 54, 40), 14, c);
    triangle(p, QPointF(14, 42), QPointF(26, 42), QPointF(12, 55), c);
    centredText(p, QRectF(3, 6, 54, 40), text, text.contains('\n') ? 11 : 16, kWhite);
}

// The disc has radius 24 and is centred on (30,31), outlined in shade(skin, 35).
void roundFace(QPainter& p, const QColor& skin)
{
    p.save();
    p.setPen(QPen(shade(skin, 35), 2));
    p.setBrush(skin);
    p.drawEllipse(QPointF(30, 31), 24, 24);
    p.restore();
}

// The default spread of 9 puts the eyes at x 21 and 39.
void eyesAt(QPainter& p, qreal y, qreal spread = 9)
{
    disc(p, QPointF(30 - spread, y), 3.2, kInk);
    disc(p, QPointF(30 + spread, y), 3.2, kInk);
}

// The numbers 1 to 5 pick specific faces, and any other number, including 0, draws the rooster.
// Ears, horns and comb drawn before roundFace sit behind the head, while features drawn after it
// sit on top.
void animal(QPainter& p, int which)
{
    switch (which)
    {
    case 1: // duck
        roundFace(p, QColor(255, 214, 60));
        eyesAt(p, 26);
        fillRound(p, QRectF(18, 34, 24, 10), 5, kOrange);
        break;
    case 2: // bird
        roundFace(p, QColor(100, 180, 250));
        eyesAt(p, 26, 8);
        triangle(p, QPointF(26, 33), QPointF(34, 33), QPointF(30, 41), kOrange);
        fillRound(p, QRectF(4, 30, 12, 16), 6, QColor(60, 140, 220));
        break;
    case 3: // cat
        triangle(p, QPointF(8, 22), QPointF(14, 2), QPointF(26, 12), QColor(150, 150, 160));
        triangle(p, QPointF(52, 22), QPointF(46, 2), QPointF(34, 12), QColor(150, 150, 160));
        roundFace(p, QColor(170, 170, 180));
        eyesAt(p, 27);
        triangle(p, QPointF(27, 34), QPointF(33, 34), QPointF(30, 38), QColor(240, 120, 140));
        for (int side : {-1, 1})
        {
            line(p, QPointF(30 + side * 8, 38), QPointF(30 + side * 22, 35), kInk, 1);
            line(p, QPointF(30 + side * 8, 40), QPointF(30 + side * 22, 42), kInk, 1);
        }
        break;
    case 4: // dog
        roundFace(p, QColor(200, 150, 100));
        fillRound(p, QRectF(2, 12, 14, 30), 7, QColor(120, 80, 50));
        fillRound(p, QRectF(44, 12, 14, 30), 7, QColor(120, 80, 50));
        eyesAt(p, 27);
        disc(p, QPointF(30, 37), 4.5, kInk);
        fillRound(p, QRectF(26, 42, 8, 8), 3, QColor(240, 100, 120));
        break;
    case 5: // cow
        triangle(p, QPointF(10, 14), QPointF(4, 2), QPointF(18, 10), QColor(230, 210, 170));
        triangle(p, QPointF(50, 14), QPointF(56, 2), QPointF(42, 10), QColor(230, 210, 170));
        roundFace(p, kWhite);
        disc(p, QPointF(19, 20), 6, kInk);
        disc(p, QPointF(44, 26), 5, kInk);
        eyesAt(p, 27);
        fillRound(p, QRectF(17, 36, 26, 14), 7, QColor(250, 180, 190));
        disc(p, QPointF(24, 43), 2, kInk);
        disc(p, QPointF(36, 43), 2, kInk);
        break;
    default: // rooster
        fillRound(p, QRectF(20, 2, 8, 12), 4, kRed);
        fillRound(p, QRectF(27, 0, 8, 14), 4, kRed);
        fillRound(p, QRectF(34, 3, 8, 11), 4, kRed);
        roundFace(p, QColor(250, 245, 235));
        eyesAt(p, 27);
        triangle(p, QPointF(25, 33), QPointF(35, 33), QPointF(30, 42), kOrange);
        fillRound(p, QRectF(26, 41, 8, 10), 4, kRed);
        break;
    }
}

void aeroplane(QPainter& p)
{
    fillRound(p, QRectF(6, 25, 48, 11), 5.5, kSky);
    triangle(p, QPointF(24, 28), QPointF(38, 28), QPointF(20, 8), QColor(60, 140, 220));
    triangle(p, QPointF(24, 33), QPointF(38, 33), QPointF(20, 53), QColor(60, 140, 220));
    triangle(p, QPointF(6, 27), QPointF(14, 27), QPointF(5, 16), QColor(60, 140, 220));
    for (int x : {36, 42})
        disc(p, QPointF(x, 29), 1.8, kWhite);
}

// The cabin is filled before the body so the body covers its lower edge, and the grey hubs are
// drawn over the tyres.
void car(QPainter& p)
{
    fillRound(p, QRectF(16, 16, 28, 16), 6, QColor(250, 90, 90));
    fillRound(p, QRectF(5, 26, 50, 16), 6, kRed);
    fillRound(p, QRectF(20, 19, 9, 8), 2, QColor(200, 235, 255));
    fillRound(p, QRectF(31, 19, 9, 8), 2, QColor(200, 235, 255));
    disc(p, QPointF(17, 43), 6, kInk);
    disc(p, QPointF(43, 43), 6, kInk);
    disc(p, QPointF(17, 43), 2.5, QColor(200, 200, 200));
    disc(p, QPointF(43, 43), 2.5, QColor(200, 200, 200));
}

// A which of 1 draws only a heart with no face. The values 2 and 3 have their own faces, and any
// other value falls to the laughing face.
void mood(QPainter& p, int which)
{
    if (which == 1)
    { // heart
        QPainterPath heart;
        heart.moveTo(30, 52);
        // Two mirrored cubic curves run from the bottom point (30,52) and meet at the notch
        // (30,18).
        heart.cubicTo(2, 32, 6, 6, 30, 18);
        heart.cubicTo(54, 6, 58, 32, 30, 52);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 60, 100));
        p.drawPath(heart);
        p.restore();
        return;
    }
    roundFace(p, kSun);
    if (which == 2)
    { // playful, tongue out, one eye winking
        disc(p, QPointF(21, 25), 3.2, kInk);
        line(p, QPointF(35, 25), QPointF(43, 25), kInk, 2.5);
        line(p, QPointF(19, 37), QPointF(41, 37), kInk, 2.5);
        fillRound(p, QRectF(27, 37, 10, 11), 5, QColor(240, 90, 110));
    }
    else if (which == 3)
    { // surprised
        eyesAt(p, 24);
        p.save();
        p.setPen(QPen(kInk, 2.5));
        p.setBrush(QColor(120, 40, 40));
        p.drawEllipse(QPointF(30, 40), 5, 7);
        p.restore();
    }
    else
    { // laughing
        line(p, QPointF(17, 25), QPointF(24, 22), kInk, 2.5);
        line(p, QPointF(17, 25), QPointF(24, 28), kInk, 2.5);
        line(p, QPointF(43, 25), QPointF(36, 22), kInk, 2.5);
        line(p, QPointF(43, 25), QPointF(36, 28), kInk, 2.5);
        QPainterPath mouth;
        mouth.moveTo(16, 34);
        // The quadratic bulges down toward (30,56), and closeSubpath adds a straight top edge at y
        // 34, giving an open mouth.
        mouth.quadTo(30, 56, 44, 34);
        mouth.closeSubpath();
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 40, 50));
        p.drawPath(mouth);
        p.restore();
    }
}

// Set 1 gives speech bubbles, set 2 animals, set 3 vehicles, and any other set a mood face.
void voicePicture(QPainter& p, int set, int number)
{
    switch (set)
    {
    case 1:
    {
        static const char* const greetings[] = {"很高兴\n认识你", "你好", "欢迎", "谢谢", "再见"};
        static const QColor colours[] = {QColor(255, 140, 60), QColor(80, 190, 90),
                                         QColor(60, 150, 240), QColor(240, 90, 140),
                                         QColor(140, 100, 230)};
        // The clamp keeps out-of-range numbers on the ends of both arrays: 0 gives index 0 and 9
        // gives index 4, and the greeting and its colour share that index.
        const int i = qBound(1, number, 5) - 1;
        bubble(p, colours[i], QString::fromUtf8(greetings[i]));
        break;
    }
    case 2:
        animal(p, number);
        break;
    case 3:
        // Only 1 draws the aeroplane; every other number draws the car.
        number == 1 ? aeroplane(p) : car(p);
        break;
    default:
        mood(p, number);
        break;
    }
}

// The Expression face features use the group's own colour, the same colour as the tab behind them,
// so they look cut out of the white disc. Groups without their own case get the arc arrow.
void categoryGlyph(QPainter& p, int group, const QPointF& c)
{
    switch (group)
    {
    case Action:
        fatArrow(p, c + QPointF(-16, 0), c + QPointF(18, 0), 9, kWhite);
        break;
    case Sound:
    {
        disc(p, c + QPointF(-8, 10), 6, kWhite);
        disc(p, c + QPointF(10, 6), 6, kWhite);
        line(p, c + QPointF(-3, 10), c + QPointF(-3, -12), kWhite, 3);
        line(p, c + QPointF(15, 6), c + QPointF(15, -16), kWhite, 3);
        line(p, c + QPointF(-3, -12), c + QPointF(15, -16), kWhite, 5);
        break;
    }
    case Expression:
        disc(p, c, 16, kWhite);
        disc(p, c + QPointF(-6, -4), 2.5, groupColour(Expression));
        disc(p, c + QPointF(6, -4), 2.5, groupColour(Expression));
        p.save();
        p.setPen(QPen(groupColour(Expression), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(c.x() - 8, c.y() - 6, 16, 14), -20 * 16, -140 * 16);
        p.restore();
        break;
    default:
        arcArrow(p, c, 13, 100, 290, 5, kWhite);
        break;
    }
}

// The 180-wide tab is a rounded rectangle with a plain rectangle over its bottom 16 units, so only
// the top corners are rounded. A pressed tab starts at y 0 and is 64 tall in full colour;
// otherwise it starts 6 lower and uses shade(base, -35). The glyph is centred on x 90 at the tab's
// middle, which is 32 or 35.
void categoryTab(QPainter& p, int group, bool pressed)
{
    const QColor base = groupColour(group);
    const QRectF tab = pressed ? QRectF(0, 0, 180, 64) : QRectF(0, 6, 180, 58);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(tab, 16, 16);
    path.addRect(QRectF(tab.left(), tab.bottom() - 16, tab.width(), 16));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(pressed ? base : shade(base, -35));
    // simplified() merges the two overlapping shapes into a single outline, which the winding rule
    // fills once.
    p.drawPath(path.simplified());
    p.restore();
    categoryGlyph(p, group, QPointF(90, tab.center().y()));
}

// The body is a trapezoid narrowing from 60 wide at y 46 to 48 wide at y 116, with three darker
// grooves. When open, the lid turns -35 degrees about (30,40) near its left end, which lifts its
// right side.
void trash(QPainter& p, bool open)
{
    const QColor bin(90, 110, 140);
    QPainterPath body;
    body.moveTo(34, 46);
    body.lineTo(94, 46);
    body.lineTo(88, 116);
    body.lineTo(40, 116);
    body.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(bin);
    p.drawPath(body);
    p.restore();
    for (int x : {50, 64, 78})
        line(p, QPointF(x, 58), QPointF(x, 104), shade(bin, -45), 4);
    p.save();
    if (open)
    {
        // The translate, rotate and translate-back sequence makes (30,40) the pivot instead of the
        // origin. The surrounding save and restore keep the rotation away from the caller.
        p.translate(30, 40);
        p.rotate(-35);
        p.translate(-30, -40);
    }
    fillRound(p, QRectF(28, 32, 72, 10), 4, shade(bin, 20));
    fillRound(p, QRectF(54, 24, 20, 10), 4, shade(bin, 20));
    p.restore();
}

// Short tags for the 26 variable kinds, in table order.
const char* const kVariableTags[26] = {
    "int", "0.5", "AI",  "DI",  "EE",  "IMG", "VO", "RC",  "ANG", "BTN", "LUX", "°C",  "MAG",
    "SW",  "GRY", "FIR", "MIC", "TIM", "IR",  "5G", "POT", "US",  "HUM", "LOG", "RND", "PRM"};

void variableIcon(QPainter& p, int row, bool pressed)
{
    // The hue is row*360/26 in integer arithmetic, so row 13 gives 180 and row 25 gives 346.
    const QColor hue = QColor::fromHsv((row * 360 / 26) % 360, 170, 225);
    const QColor fill = pressed ? shade(hue, 35) : hue;
    disc(p, QPointF(20, 20), 18, fill);
    if (pressed)
    {
        p.save();
        p.setPen(QPen(kWhite, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(20, 20), 15, 15);
        p.restore();
    }
    // The clamp lets out-of-range rows reuse the first or last tag. Tags longer than two
    // characters drop to size 11.
    const QString tag = QString::fromUtf8(kVariableTags[qBound(0, row, 25)]);
    centredText(p, QRectF(2, 2, 36, 36), tag, tag.size() > 2 ? 11 : 13, kWhite);
}

// A translucent radius-20 disc with a grey slash from the lower left to the upper right.
void variableUnused(QPainter& p)
{
    fillRound(p, QRectF(0, 0, 40, 40), 20, QColor(255, 255, 255, 150));
    line(p, QPointF(9, 31), QPointF(31, 9), QColor(120, 130, 140), 4);
}

} // namespace

bool paintIconPicture(QPainter& p, const PictureSpec& spec)
{
    switch (spec.recipe)
    {
    case Recipe::PanelTile:
        panelTile(p, spec.width, spec.height, spec.b == Pressed);
        return true;
    case Recipe::DeleteKey:
        deleteKey(p);
        return true;
    case Recipe::VoiceSet:
        voicePicture(p, spec.a, spec.b);
        return true;
    case Recipe::LedSymbol:
        // An index outside the table draws nothing, but the case still returns true.
        if (spec.a >= 0 && spec.a < kLedSymbolCount)
            ledMatrix(p, QRectF(0, 0, spec.width, spec.height), kLedSymbols[spec.a].rows, kLedRed);
        return true;
    case Recipe::Eyes:
        // The clamp to 0..11 keeps any value mapped to one of the first twelve animations.
        ledMatrix(p, QRectF(0, 0, spec.width, spec.height), eyeStill(qBound(0, spec.a, 11)).rows,
                  kEyeBlue);
        return true;
    case Recipe::CategoryTab:
        categoryTab(p, spec.a, spec.b == Pressed);
        return true;
    case Recipe::Trash:
        trash(p, spec.a == 1);
        return true;
    case Recipe::VariableKind:
        variableIcon(p, spec.a, spec.b == Pressed);
        return true;
    case Recipe::VariableUnused:
        variableUnused(p);
        return true;
    default:
        return false;
    }
}

} // namespace recipes
