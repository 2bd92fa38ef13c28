/*
 * A push button holds a number typed key by key, with one selection shared across the program.
 * Pressing toggles selection through setSelected, which keeps selectedButton pointing at the
 * single selected button and deselects any previous one. keyPressEvent filters keys by the option
 * bits, then inputKey clears the selection and tells editText whether to replace the text.
 * editText applies the backspace, digit, point and sign rules, using isValidInput for length
 * limits. paintEvent draws the base button, then a blue highlight behind the text while selected.
 */
#include "selectablebutton.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

// Only setSelected and the destructor change this pointer.
SelectableButton* selectedButton = nullptr;

namespace
{
// Sizes count every character of the text, a leading minus included. A number with a point may
// hold at most two characters after it.
constexpr int MaxDigitsWithoutPoint = 6;
constexpr int MaxDigitsAfterPoint = 2;
const QColor HighlightColour(0, 120, 215, 255);
} // namespace

SelectableButton::SelectableButton(QWidget* parent) : QPushButton(parent)
{
    connect(this, SIGNAL(pressed()), this, SLOT(onPressed()));
}

SelectableButton::~SelectableButton()
{
    // A button dies with its block; the view must never deselect a dead one.
    if (selectedButton == this)
        selectedButton = nullptr;
}

void SelectableButton::setSelected(bool selected)
{
    m_selected = selected;
    if (selected)
    {
        // Deselecting the previous button first clears the pointer through its own else branch;
        // the next line then points it here.
        if (selectedButton && selectedButton != this)
            selectedButton->setSelected(false);
        selectedButton = this;
    }
    else if (selectedButton == this)
    {
        selectedButton = nullptr;
    }
    update();
}

void SelectableButton::onPressed()
{
    // Each press flips the state, so pressing a selected button deselects it.
    setSelected(!isSelected());
}

bool SelectableButton::acceptsKey(int key) const
{
    return acceptsKey(m_numberOption, key);
}

bool SelectableButton::acceptsKey(int numberOption, int key)
{
    // The default option of -1 has every bit set, so such a button accepts all four key kinds.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return numberOption & NumberOptionDigits;
    switch (key)
    {
    case Qt::Key_Period:
        return numberOption & NumberOptionPoint;
    case Qt::Key_Minus:
        return numberOption & NumberOptionMinus;
    case Qt::Key_Backspace:
        return numberOption & NumberOptionDelete;
    default:
        return false;
    }
}

// Examples: "0" accepts only a point, so "05" is refused. "3.14" plus '1' makes "3.141" with four
// characters from the point, over the limit of three. "12345" takes a sixth digit but not a
// seventh.
bool SelectableButton::isValidInput(const QString& text, QChar character)
{
    const QChar point(QLatin1Char('.'));
    if (text.isEmpty())
    {
        if (character == point)
            return false;
    }
    else if (text == QLatin1String("0"))
    {
        return character == point;
    }
    else if (text.size() >= 2 && character == point && text.contains(point))
    {
        return false;
    }

    const QString candidate = text + character;
    const int pointAt = candidate.indexOf(point);
    if (pointAt >= 0)
        return candidate.size() - pointAt <= MaxDigitsAfterPoint + 1;
    return candidate.size() <= MaxDigitsWithoutPoint;
}

void SelectableButton::inputKey(int key)
{
    // The first key after selection clears the selection, so later keys append instead of
    // replacing.
    const bool firstKey = m_selected;
    if (firstKey)
        setSelected(false);

    QString value = text();
    if (editText(value, key, firstKey))
        setText(value);
}

bool SelectableButton::editText(QString& value, int key, bool firstKey)
{
    if (key == Qt::Key_Backspace)
    {
        if (firstKey)
            value.clear();
        else
            value.chop(1);
    }
    else if (key == Qt::Key_Period || (key >= Qt::Key_0 && key <= Qt::Key_9))
    {
        if (firstKey)
            value.clear();
        // The codes of Qt's digit and period keys equal their ASCII characters, so the key
        // converts directly.
        const QChar character(key);
        if (isValidInput(value, character))
            value.append(character);
    }
    else if (key == Qt::Key_Minus)
    {
        if (firstKey)
            value.clear();
        // The sign toggles at the front and skips isValidInput, so it is not limited by the length
        // rules.
        if (value.startsWith(QLatin1Char('-')))
            value.remove(0, 1);
        else
            value.prepend(QLatin1Char('-'));
    }
    else
    {
        return false;
    }
    return true;
}

void SelectableButton::keyPressEvent(QKeyEvent* event)
{
    // Ignored keys pass on to the parent widget.
    if (!acceptsKey(event->key()))
    {
        event->ignore();
        return;
    }
    inputKey(event->key());
    event->accept();
}

void SelectableButton::paintEvent(QPaintEvent* event)
{
    paintButton(event);
    if (!m_selected || text().isEmpty())
        return;

    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int w = metrics.horizontalAdvance(text()) + 2;
    const int h = metrics.height();
    // The highlight is centred in the button and is the text's width plus 2 pixels wide.
    const QRect highlight(width() / 2 - w / 2, height() / 2 - h / 2, w, h);
    painter.setPen(HighlightColour);
    painter.setBrush(HighlightColour);
    painter.drawRect(highlight);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

void SelectableButton::paintButton(QPaintEvent* event)
{
    // Virtual, so a subclass can change the base drawing under the highlight.
    QPushButton::paintEvent(event);
}
