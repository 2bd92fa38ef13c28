#pragma once

// The shape every block class shares (all but the start block and the
// insertion marker), so that a class file holds only its own values.
//
// A block class derives from supermodule alone and
//  - adds, per face button, a FaceButton pointer, then its parameters (int,
//    or float where the value is typed with a point);
//  - builds its face in a private initUi(): each button is made here as a
//    painted child item of the block (newPopupButton, newValueButton,
//    newNumberButton; its editing widget comes when first used) and wired
//    with connectClick to exactly one call on the block;
//  - hands a number button to relayTypedKeys, so that a key typed on the
//    focused button reaches the block's OnSelectNumber and edits the
//    parameter exactly as the palette's keypad does;
//  - saves with appendModuleElement plus its attributes, loads with
//    loadCommonXml plus its attributes, and gives paramElement the same
//    attributes on modulexml::createParamElement();
//  - paints pictures only: the group background, then its face picture
//    (drawPicture) or a picture chosen by a parameter (drawCentredPicture).
//
// Numbers: a float parameter is written in the shortest form with up to 6
// significant digits (numberText) in the C text, on its button and in the
// project file; an integer in plain decimal.

#include "facebutton.h"
#include "selectablebutton.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <utility>

class QDomElement;
class QPainter;
class supermodule;

namespace blockpattern
{
// --- face geometry, block coordinates ---
inline const QRect OneButtonRect{20, 100, 80, 40};
inline const QRect WideOneButtonRect{20, 100, 83, 40};
inline const QRect FirstOfTwoButtonRect{0, 100, 60, 40};
inline const QRect SecondOfTwoButtonRect{60, 100, 60, 40};
inline const QRect ContainerFirstButtonRect{140, 100, 60, 40};
inline const QRect ContainerSecondButtonRect{200, 100, 60, 40};

// --- key sets of number buttons (the bits of NumberOption) ---
constexpr uint32_t TimeKeys = NumberOptionDigits | NumberOptionPoint | NumberOptionDelete;
constexpr uint32_t CountKeys = NumberOptionDigits | NumberOptionDelete;
constexpr uint32_t AngleKeys = NumberOptionDigits | NumberOptionMinus | NumberOptionDelete;

// --- pictures ---
inline const QString DownArrowPicture = QStringLiteral(":/btn_downarrow_18x14.png");
inline const QSize DownArrowIconSize{18, 14};
// Group backgrounds, 140 x 120, drawn first at (0, 0).
inline const QString ActionBackground = QStringLiteral(":/move_icon_160x120.png");
inline const QString SoundBackground = QStringLiteral(":/voice/voiceModule_bg_nol.png");
// The clock drawn over the face of the timed action blocks.
inline const QString TimeIconPicture = QStringLiteral(":/time_icon_24x24.png");
inline const QPoint TimeIconPos{78, 56};

// --- button style sheets ---
// Two rules, normal picture then pressed picture, both on a transparent
// background. Many classes keep 29 blanks between the rules.
enum class StyleImage
{
    Border,     // border-image
    Background, // background-image
};
enum class StyleText
{
    Plain,
    White, // buttons that show a text
};
enum class StyleGap
{
    None,
    Blanks29,
};
QString buttonStyle(const QString& normalPicture, const QString& pressedPicture, StyleImage image,
                    StyleText text, StyleGap gap);

// --- numbers ---
// Shortest form with up to 6 significant digits and a point: 1, 2.5, 12345.7.
QString numberText(float value);
// A button's text read back as the parameter; text that does not convert is 0.
float textToFloat(const QString& text);
int textToInt(const QString& text);

// A time read from a project file: kept as stored, except that not a number
// or infinite gives 0 (the C text would not compile). The runtime's wait
// already treats negative times as 0.
float saneTime(float value);
// The float attribute read as saneTime, and the text its number button shows:
// the attribute's text unchanged, unless saneTime had to change the value.
std::pair<float, QString> readTimeAttribute(const QDomElement& element, const QString& name);
// A float parameter in the project file's number form.
void setFloatAttribute(QDomElement& element, const QString& name, float value);

// One key from the keypad, or typed on the number button: the button edits
// its text by its input rules and the parameter becomes the text's value.
void applyNumberKey(FaceButton* button, int key, float& value);
void applyNumberKey(FaceButton* button, int key, int& value);

// --- face building ---
// Each makes the control as a child item of the block, placed at rect.
// The pop-up button: the down-arrow icon and no text. smallIcon gives the
// icon the size 18 x 14, otherwise the style's default icon size is kept.
FaceButton* newPopupButton(supermodule* block, const QRect& rect, const QString& styleSheet,
                           bool smallIcon);
FaceButton* newValueButton(supermodule* block, const QRect& rect, const QString& styleSheet,
                           const QString& text);
FaceButton* newNumberButton(supermodule* block, const QRect& rect, const QString& styleSheet,
                            uint32_t keys, const QString& text);

// The button's clicks make one call on the block for as long as the button
// lives.
template <typename Call> void connectClick(FaceButton* button, Call call)
{
    button->setClickAction(call);
}

// The horizontal scene centre of a face button, as OnSetParamByPos takes it.
int buttonCentreX(const FaceButton* button);

// Keys typed on a focused number button go to block->OnSelectNumber, so the
// button's text and the parameter change together, as with the keypad.
enum class RefusedKeys
{
    PassOn,  // keys the button does not accept go on unused (to the view)
    Swallow, // every key press goes to the block, which refuses what it must
};
void relayTypedKeys(FaceButton* button, supermodule* block, RefusedKeys refused);

// --- painting ---
// The picture at path. Pictures built into the program are loaded once and
// then shared: each load would otherwise ask the file's date again.
QPixmap picture(const QString& path);
void drawPicture(QPainter* painter, const QString& path, const QPoint& at = QPoint(0, 0));
// Where a picture chosen by a parameter goes: centred on the block and 10
// pixels up (a 60 x 60 picture at (30, 30), a 64 x 48 one at (28, 36)).
QPoint centredPicturePos(const QSize& picture, const QSize& bounds = QSize(120, 140));
// Draws the picture at centredPicturePos; a path without a picture draws
// nothing.
void drawCentredPicture(QPainter* painter, const QString& path);
} // namespace blockpattern
