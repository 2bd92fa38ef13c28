#include "ktlabel.h"

#include <QPainter>
#include <QPixmap>

ktlabel::ktlabel(const QString& text, QWidget* parent, QWidget*) : QPushButton(text, parent) {}

ktlabel::ktlabel(QWidget* parent, QWidget*) : QPushButton(parent) {}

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
