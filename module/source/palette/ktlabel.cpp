#include "ktlabel.h"

#include <QPainter>
#include <QPixmap>

// A click on a category must leave the keyboard, and so the shortcuts, with
// the canvas.
ktlabel::ktlabel(const QString& text, QWidget* parent, QWidget*) : QPushButton(text, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

ktlabel::ktlabel(QWidget* parent, QWidget*) : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

ktlabel::~ktlabel() = default;

void ktlabel::mousePressEvent(QMouseEvent* event)
{
    QPushButton::mousePressEvent(event);
}

void ktlabel::paintEvent(QPaintEvent*)
{
    if (m_picturePath.isEmpty())
        return;
    const QPixmap picture(m_picturePath);
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), picture);
}
