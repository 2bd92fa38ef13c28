/*
 * A button whose background image switches between two stored paths through its stylesheet, and
 * which draws an extra mark when disabled. setSelected reads the paths given to setIcons, so later
 * calls to setIcons take effect only at the next setSelected. mousePressEvent just forwards to
 * QPushButton.
 */
#include "varbutton.h"

#include <QPainter>
#include <QPixmap>

namespace
{
// The blanks inside the style are part of the program's text.
const char* const BackgroundStyle =
    "QPushButton{background-image:url(%1);                                        "
    "background-color:transparent;border:0px;}";
const char* const UnusedMark = ":/weiyongbianliang-nol.png";
} // namespace

varButton::varButton(QWidget* parent) : QPushButton(parent) {}

varButton::varButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

varButton::~varButton() = default;

void varButton::setIcons(const QString& normal, const QString& selected)
{
    m_normalIcon = normal;
    m_selectedIcon = selected;
}

void varButton::setSelected(bool on)
{
    m_selected = on;
    // %1 in the style becomes the selected or normal image path.
    setStyleSheet(QString::fromLatin1(BackgroundStyle).arg(on ? m_selectedIcon : m_normalIcon));
}

void varButton::mousePressEvent(QMouseEvent* event)
{
    QPushButton::mousePressEvent(event);
}

void varButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    // Only a disabled button gets the mark, drawn unscaled at the top-left corner over the normal
    // painting.
    if (isEnabled())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, QPixmap(QString::fromLatin1(UnusedMark)));
}
