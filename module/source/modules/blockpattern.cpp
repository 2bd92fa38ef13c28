#include "blockpattern.h"

#include "modulexml.h"
#include "supermodule.h"

#include <QDomElement>
#include <QGraphicsProxyWidget>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace blockpattern
{
namespace
{
constexpr int WideGapBlanks = 29;

// Lives as a child of its button, so it goes when the button goes; the block
// owns the button (through its proxy) and so outlives it.
class TypedKeyRelay : public QObject
{
public:
    TypedKeyRelay(SelectableButton* button, supermodule* block, RefusedKeys refused)
        : QObject(button), m_button(button), m_block(block), m_refused(refused)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_button)
            return false;
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (m_refused == RefusedKeys::PassOn && !m_button->acceptsKey(key))
            return false;
        if (type == QEvent::ShortcutOverride)
        {
            // Claim the key so no window shortcut takes it before the press.
            event->accept();
            return true;
        }
        m_block->OnSelectNumber(key);
        return true;
    }

private:
    SelectableButton* m_button; // not owned: our parent
    supermodule* m_block;       // not owned: owns the button
    RefusedKeys m_refused;
};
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
    return text.toInt(nullptr, 10);
}

float saneTime(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

std::pair<float, QString> readTimeAttribute(const QDomElement& element, const QString& name)
{
    const QString text = element.attribute(name);
    const float read = textToFloat(text);
    const float time = saneTime(read);
    // -0 and 0 compare equal: "-0" stays as typed, like any other 0.
    return {time, time == read ? text : numberText(time)};
}

void setFloatAttribute(QDomElement& element, const QString& name, float value)
{
    element.setAttribute(name, numberText(value));
}

void applyNumberKey(SelectableButton* button, int key, float& value)
{
    button->inputKey(key);
    value = textToFloat(button->text());
}

void applyNumberKey(SelectableButton* button, int key, int& value)
{
    button->inputKey(key);
    value = textToInt(button->text());
}

QPushButton* newPopupButton(const QString& styleSheet, bool smallIcon)
{
    auto* button = new QPushButton;
    button->setStyleSheet(styleSheet);
    button->setIcon(QIcon(picture(DownArrowPicture)));
    if (smallIcon)
        button->setIconSize(DownArrowIconSize);
    return button;
}

QPushButton* newValueButton(const QString& styleSheet, const QString& text)
{
    auto* button = new QPushButton;
    button->setStyleSheet(styleSheet);
    button->setText(text);
    return button;
}

SelectableButton* newNumberButton(const QString& styleSheet, uint32_t keys, const QString& text)
{
    auto* button = new SelectableButton;
    button->setStyleSheet(styleSheet);
    button->setText(text);
    button->setNumberOption(int(keys));
    return button;
}

QGraphicsProxyWidget* embedButton(supermodule* block, QPushButton* button, const QRect& rect)
{
    auto* proxy = new QGraphicsProxyWidget(block, Qt::WindowFlags());
    proxy->setWidget(button);
    proxy->setGeometry(QRectF(rect));
    return proxy;
}

int buttonCentreX(const QGraphicsProxyWidget* proxy)
{
    return int(std::lround(proxy->scenePos().x()) + proxy->size().width() / 2);
}

void relayTypedKeys(SelectableButton* button, supermodule* block, RefusedKeys refused)
{
    button->installEventFilter(new TypedKeyRelay(button, block, refused));
}

QPixmap picture(const QString& path)
{
    // Only resources: a file on disk may change while the program runs.
    if (!path.startsWith(QLatin1String(":/")))
        return QPixmap(path);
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
