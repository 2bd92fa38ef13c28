#pragma once

#include <QGraphicsItem>
#include <QIcon>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QGraphicsProxyWidget;
class QPushButton;
class SelectableButton;
struct FaceLook;

// One control on a block's face (a pop-up arrow, a value, a number). It is a
// painted child item that keeps its values as plain data; the push button
// that edits it is made when the user first presses it, or when a caller
// asks for it, and from then on lies over the item and holds the text.
// A canvas of thousands of blocks so costs pictures, not windows.
class FaceButton : public QGraphicsItem
{
public:
    enum
    {
        Type = UserType + 4
    };
    enum class Kind
    {
        Popup,  // shows a picture, opens a pop-up
        Value,  // shows a text, opens a pop-up
        Number, // shows a number, edited key by key (a SelectableButton)
    };

    // A child item of block, placed at rect (block coordinates). The look is
    // read from the style text once per distinct text and shared.
    FaceButton(QGraphicsItem* block, const QRect& rect, const QString& styleSheet, Kind kind);
    ~FaceButton() override;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Where the control sits in the block, as the editing button's proxy
    // would report it.
    QRectF geometry() const;
    Kind kind() const { return m_kind; }

    QString text() const;
    void setText(const QString& text);
    QString styleSheet() const { return m_styleSheet; }
    void setIcon(const QString& picturePath);
    QIcon icon() const;
    void setIconSize(const QSize& size);
    QSize iconSize() const;
    int numberOption() const { return m_numberOption; }
    void setNumberOption(int option) { m_numberOption = option; }

    // The number rules of SelectableButton, on the editor when there is one.
    bool acceptsKey(int key) const;
    void inputKey(int key);

    // The one call a click makes.
    void setClickAction(std::function<void()> action) { m_click = std::move(action); }
    // Keys typed on the focused editing button go to onKey; with passOn,
    // keys the button does not accept go on unused.
    void relayTypedKeys(std::function<void(int)> onKey, bool passOn);

    // A click on the editing button (made if need be): pressed, then clicked.
    void click();
    // The editing button, made on the first call.
    QPushButton* editor();
    // The editing button of a number control, else null.
    SelectableButton* numberEditor();
    bool hasEditor() const { return m_proxy != nullptr; }

    // Paints a control's face into rect: the look's picture (pressed or not),
    // then the icon or the text. The editing button paints with it too.
    void paintFace(QPainter* painter, const QRect& rect, bool pressed, const QString& text) const;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QPushButton* makeEditor();
    SelectableButton* numberEditorIfMade() const;

    QSizeF m_size;
    Kind m_kind;
    const FaceLook* m_look; // shared, lives as long as the program
    QString m_styleSheet;
    QString m_text;
    QString m_iconPath;
    QSize m_iconSize; // invalid: the style's button icon size
    int m_numberOption = -1;
    std::function<void()> m_click;
    std::function<void(int)> m_typedKey;
    bool m_passOnRefusedKeys = true;
    QGraphicsProxyWidget* m_proxy = nullptr; // child item, owns m_editor
    QPushButton* m_editor = nullptr;
};
