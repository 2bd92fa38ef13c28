/*
 * Draws the servo dial: the face picture at an 8-pixel margin, then the needle picture turned
 * about the face's centre by value() / 100 degrees. Any slider change repaints the dial at once.
 */
#include "ktdial.h"

#include "motionangles.h"

#include <QPainter>
#include <QPixmap>

namespace
{
constexpr int FaceMargin = 8;
constexpr int NeedleTop = 2;
} // namespace

KTDial::KTDial(QWidget* parent) : QDial(parent)
{
    setRange(motionangles::MinAngle, motionangles::MaxAngle);
}

void KTDial::paintEvent(QPaintEvent*)
{
    const QPixmap face(QStringLiteral(":/dial_bg_116x116.png"));
    const QPixmap needle(QStringLiteral(":/zhizhen_24x76.png"));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(FaceMargin, FaceMargin, face);
    const QPointF centre(face.width() / 2.0 + FaceMargin, face.height() / 2.0 + FaceMargin);
    painter.translate(centre);
    // Centidegrees become degrees here, so a value of 4500 turns the needle 45 degrees clockwise.
    painter.rotate(value() / 100.0);
    painter.translate(-centre);
    painter.drawPixmap((face.width() - needle.width()) / 2 + FaceMargin, NeedleTop, needle);
}

void KTDial::sliderChange(SliderChange)
{
    repaint();
}
