/*
 * A dial that draws nothing but a needle picture rotated by its value. The value is in
 * centidegrees, so paintEvent divides it by 100. Every slider change repaints at once.
 */
#include "duojidial.h"

#include "motionangles.h"

#include <QPainter>
#include <QPixmap>

duojiDial::duojiDial(QWidget* parent) : QDial(parent)
{
    setRange(motionangles::MinAngle, motionangles::MaxAngle);
    setSingleStep(motionangles::AngleStep);
}

void duojiDial::setValue(int value)
{
    if (value != this->value())
        QDial::setValue(value);
}

void duojiDial::paintEvent(QPaintEvent*)
{
    const QPixmap needle(QStringLiteral(":/zhizhen48x48.png"));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre(needle.width() / 2.0, needle.height() / 2.0);
    painter.translate(centre);
    // E.g. a value of 4500 turns the needle 45 degrees about the picture's centre.
    painter.rotate(value() / 100.0);
    painter.translate(-centre);
    painter.drawPixmap(0, 0, needle);
}

void duojiDial::sliderChange(SliderChange change)
{
    QDial::sliderChange(change);
    repaint();
}
