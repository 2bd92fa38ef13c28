#include "facebutton.h"

#include "blockpattern.h"
#include "selectablebutton.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>

#include <memory>

// How a face style text paints: the normal and pressed pictures, stretched
// (border image) or tiled from the top left (background image), and the text
// colour.
struct FaceLook
{
    // Kept once for every button of this look.
    QString styleSheet;
    QString normalPicture;
    QString pressedPicture;
    bool stretched = true;
    bool whiteText = false;
};

namespace
{
// Each distinct style text is read once; the few dozen looks live as long as
// the program.
const FaceLook* lookOf(const QString& styleSheet)
{
    static QHash<QString, std::shared_ptr<const FaceLook>> looks;
    auto found = looks.constFind(styleSheet);
    if (found != looks.constEnd())
        return found->get();

    static const QRegularExpression image(
        QStringLiteral("(border-image|background-image)\\s*:\\s*url\\(([^)]*)\\)"));
    auto look = std::make_shared<FaceLook>();
    look->styleSheet = styleSheet;
    QRegularExpressionMatchIterator it = image.globalMatch(styleSheet);
    if (it.hasNext())
    {
        const QRegularExpressionMatch normal = it.next();
        look->stretched = normal.captured(1) == QLatin1String("border-image");
        look->normalPicture = normal.captured(2);
        look->pressedPicture = it.hasNext() ? it.next().captured(2) : look->normalPicture;
    }
    look->whiteText = styleSheet.contains(QLatin1String("color:white"));
    return looks.insert(styleSheet, look)->get();
}

// The editing buttons paint with their control, so no style text is read
// per button.
class FaceEditor : public QPushButton
{
public:
    explicit FaceEditor(const FaceButton* face) : m_face(face) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_face->paintFace(&painter, rect(), isDown(), text());
    }

private:
    const FaceButton* m_face; // not owned: owns our proxy
};

class FaceNumberEditor : public SelectableButton
{
public:
    explicit FaceNumberEditor(const FaceButton* face) : m_face(face) {}

protected:
    void paintButton(QPaintEvent*) override
    {
        QPainter painter(this);
        m_face->paintFace(&painter, rect(), isDown(), text());
    }

private:
    const FaceButton* m_face; // not owned: owns our proxy
};

// Lives as a child of its button, so it goes when the button goes.
class TypedKeyRelay : public QObject
{
public:
    TypedKeyRelay(SelectableButton* button, std::function<void(int)> onKey, bool passOn)
        : QObject(button), m_button(button), m_onKey(std::move(onKey)), m_passOn(passOn)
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
        if (m_passOn && !m_button->acceptsKey(key))
            return false;
        if (type == QEvent::ShortcutOverride)
        {
            // Claim the key so no window shortcut takes it before the press.
            event->accept();
            return true;
        }
        m_onKey(key);
        return true;
    }

private:
    SelectableButton* m_button; // not owned: our parent
    std::function<void(int)> m_onKey;
    bool m_passOn;
};
} // namespace

FaceButton::FaceButton(QGraphicsItem* block, const QRect& rect, const QString& styleSheet,
                       Kind kind)
    : QGraphicsItem(block), m_size(rect.size()), m_kind(kind), m_look(lookOf(styleSheet)),
      m_styleSheet(m_look->styleSheet)
{
    setPos(rect.topLeft());
    // Like the button it stands for: a press here is the button's, not a
    // drag of the block.
    setAcceptedMouseButtons(Qt::LeftButton);
}

FaceButton::~FaceButton()
{
    // The editing button goes while the data it paints from is still here.
    delete m_proxy;
}

QRectF FaceButton::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

QRectF FaceButton::geometry() const
{
    return QRectF(pos(), m_size);
}

void FaceButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The editing button, once made, paints itself over us.
    if (m_proxy)
        return;

    paintFace(painter, boundingRect().toRect(), false, m_text);
}

void FaceButton::paintFace(QPainter* painter, const QRect& rect, bool pressed,
                           const QString& text) const
{
    const QPixmap back =
        blockpattern::picture(pressed ? m_look->pressedPicture : m_look->normalPicture);
    if (!back.isNull())
    {
        if (m_look->stretched)
            painter->drawPixmap(rect, back);
        else
            painter->drawTiledPixmap(rect, back);
    }
    if (!m_iconPath.isEmpty())
    {
        const QPixmap shown = blockpattern::picture(m_iconPath);
        QSize size = shown.size();
        const QSize bound = iconSize();
        if (size.width() > bound.width() || size.height() > bound.height())
            size.scale(bound, Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), size);
        target.moveCenter(rect.center());
        painter->drawPixmap(target, shown);
    }
    if (!text.isEmpty())
    {
        // The painter's own font: the view's, as the button's would be.
        painter->setPen(m_look->whiteText ? QColor(Qt::white)
                                          : QApplication::palette().color(QPalette::ButtonText));
        painter->drawText(rect, Qt::AlignCenter, text);
    }
}

QString FaceButton::text() const
{
    return m_editor ? m_editor->text() : m_text;
}

void FaceButton::setText(const QString& text)
{
    m_text = text;
    if (m_editor)
        m_editor->setText(text);
    update();
}

void FaceButton::setIcon(const QString& picturePath)
{
    m_iconPath = picturePath;
    if (m_editor)
        m_editor->setIcon(icon());
    update();
}

QIcon FaceButton::icon() const
{
    return m_iconPath.isEmpty() ? QIcon() : QIcon(blockpattern::picture(m_iconPath));
}

void FaceButton::setIconSize(const QSize& size)
{
    m_iconSize = size;
    if (m_editor)
        m_editor->setIconSize(size);
    update();
}

QSize FaceButton::iconSize() const
{
    if (m_iconSize.isValid())
        return m_iconSize;
    const int side = QApplication::style()->pixelMetric(QStyle::PM_ButtonIconSize);
    return QSize(side, side);
}

bool FaceButton::acceptsKey(int key) const
{
    return SelectableButton::acceptsKey(m_numberOption, key);
}

void FaceButton::inputKey(int key)
{
    if (SelectableButton* number = m_kind == Kind::Number ? numberEditorIfMade() : nullptr)
    {
        number->inputKey(key);
        return;
    }
    // Not selected without an editor: the key edits the text as it stands.
    QString value = m_text;
    if (SelectableButton::editText(value, key, false))
        setText(value);
}

void FaceButton::relayTypedKeys(std::function<void(int)> onKey, bool passOn)
{
    m_typedKey = std::move(onKey);
    m_passOnRefusedKeys = passOn;
}

void FaceButton::click()
{
    editor()->click();
}

QPushButton* FaceButton::editor()
{
    return m_editor ? m_editor : makeEditor();
}

SelectableButton* FaceButton::numberEditor()
{
    return m_kind == Kind::Number ? static_cast<SelectableButton*>(editor()) : nullptr;
}

SelectableButton* FaceButton::numberEditorIfMade() const
{
    return m_kind == Kind::Number ? static_cast<SelectableButton*>(m_editor) : nullptr;
}

QPushButton* FaceButton::makeEditor()
{
    QPushButton* button = nullptr;
    if (m_kind == Kind::Number)
    {
        auto* number = new FaceNumberEditor(this);
        number->setNumberOption(m_numberOption);
        if (m_typedKey)
            number->installEventFilter(new TypedKeyRelay(number, m_typedKey, m_passOnRefusedKeys));
        button = number;
    }
    else
    {
        button = new FaceEditor(this);
    }
    // Only our face shows, never a window background.
    button->setAttribute(Qt::WA_TranslucentBackground);
    button->setText(m_text);
    if (!m_iconPath.isEmpty())
        button->setIcon(icon());
    if (m_iconSize.isValid())
        button->setIconSize(m_iconSize);
    button->setToolTip(toolTip());
    QObject::connect(
        button, &QPushButton::clicked, button,
        [this](bool) {
            if (m_click)
                m_click();
        },
        Qt::DirectConnection);

    m_proxy = new QGraphicsProxyWidget(this, Qt::WindowFlags());
    m_proxy->setWidget(button);
    m_proxy->setGeometry(boundingRect());
    m_editor = button;
    update();
    return button;
}

void FaceButton::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Only the first press lands here: it makes the editing button and goes
    // on to it; later presses reach the button, which lies on top.
    QPushButton* button = editor();
    // The focus the scene would have given the button had it been there.
    if (button->focusPolicy() & Qt::ClickFocus)
        m_proxy->setFocus(Qt::MouseFocusReason);
    if (scene())
        scene()->sendEvent(m_proxy, event);
    event->accept();
}

void FaceButton::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_proxy && scene())
        scene()->sendEvent(m_proxy, event);
}

void FaceButton::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_proxy && scene())
        scene()->sendEvent(m_proxy, event);
}
