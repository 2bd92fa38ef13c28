/*
 * Implements the shared block helpers: style sheets, number text, face button factories, key
 * relaying and picture placement. A float turns into text through modulexml::floatText and back
 * through QString::toFloat. applyNumberKey uses that round trip to keep a parameter equal to its
 * button's text. Resource pictures are cached in a function static that lasts for the whole run.
 */
#include "blockpattern.h"

#include "modulexml.h"
#include "supermodule.h"

#include <QDomElement>
#include <QHash>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace blockpattern
{
namespace
{
constexpr int WideGapBlanks = 29;
} // namespace

QString buttonStyle(const QString& normalPicture, const QString& pressedPicture, StyleImage image,
                    StyleText text, StyleGap gap)
{
    // Built here, not in a static: style constants of other files call this
    // during static initialisation.
    const QString rule =
        QStringLiteral("QPushButton%1{%2:url(%3);background-color:transparent;%4}");
    const QString property = image == StyleImage::Border ? QStringLiteral("border-image")
                                                         : QStringLiteral("background-image");
    const QString colour = text == StyleText::White ? QStringLiteral("color:white;") : QString();
    // For example, Border, White and Blanks29 give
    // QPushButton{border-image:url(normal);background-color:transparent;color:white;}, then 29
    // blanks, then the same rule as :pressed with the pressed picture.
    return rule.arg(QString(), property, normalPicture, colour) +
           (gap == StyleGap::Blanks29 ? QString(WideGapBlanks, QLatin1Char(' ')) : QString()) +
           rule.arg(QStringLiteral(":pressed"), property, pressedPicture, colour);
}

QString numberText(float value)
{
    return modulexml::floatText(value);
}

float textToFloat(const QString& text)
{
    return text.toFloat();
}

int textToInt(const QString& text)
{
    // Base 10 is fixed, so 010 reads as 10. Text that does not convert gives 0.
    return text.toInt(nullptr, 10);
}

float saneTime(float value)
{
    // NaN and the infinities become 0, while every finite value, negatives included, passes
    // unchanged.
    return std::isfinite(value) ? value : 0.0f;
}

std::pair<float, QString> readTimeAttribute(const QDomElement& element, const QString& name)
{
    const QString text = element.attribute(name);
    const float read = textToFloat(text);
    // For example, an attribute of 2.50 keeps the text 2.50 on the button. Only a value that
    // saneTime replaced is rewritten in numberText form.
    const float time = saneTime(read);
    // -0 and 0 compare equal: "-0" stays as typed, like any other 0.
    return {time, time == read ? text : numberText(time)};
}

void setFloatAttribute(QDomElement& element, const QString& name, float value)
{
    element.setAttribute(name, numberText(value));
}

void applyNumberKey(FaceButton* button, int key, float& value)
{
    button->inputKey(key);
    // The value is read from the edited text, not from the key, so after each key the parameter
    // equals what the button shows.
    value = textToFloat(button->text());
}

void applyNumberKey(FaceButton* button, int key, int& value)
{
    button->inputKey(key);
    value = textToInt(button->text());
}

FaceButton* newPopupButton(supermodule* block, const QRect& rect, const QString& styleSheet,
                           bool smallIcon)
{
    auto* button = new FaceButton(block, rect, styleSheet, FaceButton::Kind::Popup);
    button->setIcon(DownArrowPicture);
    // Without smallIcon the icon keeps whatever size the button already has.
    if (smallIcon)
        button->setIconSize(DownArrowIconSize);
    return button;
}

FaceButton* newValueButton(supermodule* block, const QRect& rect, const QString& styleSheet,
                           const QString& text)
{
    auto* button = new FaceButton(block, rect, styleSheet, FaceButton::Kind::Value);
    button->setText(text);
    return button;
}

FaceButton* newNumberButton(supermodule* block, const QRect& rect, const QString& styleSheet,
                            uint32_t keys, const QString& text)
{
    auto* button = new FaceButton(block, rect, styleSheet, FaceButton::Kind::Number);
    button->setText(text);
    button->setNumberOption(int(keys));
    return button;
}

int buttonCentreX(const FaceButton* button)
{
    // The button's left edge is rounded and half its width is added. A button 80 wide at scene x
    // 20.4 gives 20 + 40 = 60.
    return int(std::lround(button->scenePos().x()) + button->geometry().width() / 2);
}

void relayTypedKeys(FaceButton* button, supermodule* block, RefusedKeys refused)
{
    // The second argument is true only for RefusedKeys::PassOn.
    button->relayTypedKeys([block](int key) { block->OnSelectNumber(key); },
                           refused == RefusedKeys::PassOn);
}

QPixmap picture(const QString& path)
{
    // Only resources: a file on disk may change while the program runs.
    if (!path.startsWith(QLatin1String(":/")))
        return QPixmap(path);
    // The cache is keyed by path. A resource that fails to load is stored as a null pixmap and is
    // not tried again.
    static QHash<QString, QPixmap> loaded;
    auto found = loaded.constFind(path);
    if (found == loaded.constEnd())
        found = loaded.insert(path, QPixmap(path));
    return *found;
}

void drawPicture(QPainter* painter, const QString& path, const QPoint& at)
{
    painter->drawPixmap(at, picture(path));
}

QPoint centredPicturePos(const QSize& picture, const QSize& bounds)
{
    // The picture's halves use integer division. A picture 61 wide in bounds 120 wide gives 60 -
    // 30 = 30.
    const double left = bounds.width() / 2.0 - picture.width() / 2;
    const double top = bounds.height() / 2.0 - picture.height() / 2 - 10;
    return QPoint(int(left), int(top));
}

void drawCentredPicture(QPainter* painter, const QString& path)
{
    const QPixmap shown = picture(path);
    if (shown.isNull())
        return;
    painter->drawPixmap(centredPicturePos(shown.size()), shown);
}
} // namespace blockpattern
