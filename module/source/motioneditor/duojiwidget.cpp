/*
 * One servo's tile: a picture, a child dial in the top-left 48-pixel square, and a rounded label
 * with the servo id below it. Dial changes are forwarded as duojiValueChanged. setAngle both moves
 * the dial and highlights the tile, while setHighlighted only changes the label's colours.
 */
#include "duojiwidget.h"

#include <QPainter>
#include <QPixmap>

namespace
{
constexpr int DialSize = 48;
constexpr int LabelX = 8;
constexpr int LabelY = 70;
constexpr int LabelHeight = 20;
constexpr int TextTop = 69;
} // namespace

duojiWidget::duojiWidget(QWidget* parent) : QWidget(parent), m_dial(this)
{
    m_dial.setGeometry(0, 0, DialSize, DialSize);
    connect(&m_dial, &QDial::valueChanged, this, &duojiWidget::duojiValueChanged);
}

void duojiWidget::setAngle(int centidegrees)
{
    // Any angle shown marks this tile as highlighted, including the zero set on a reset.
    m_highlighted = true;
    m_dial.setValue(centidegrees);
    update();
}

void duojiWidget::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    repaint();
}

void duojiWidget::paintEvent(QPaintEvent*)
{
    const QPixmap picture(QStringLiteral(":/duoji.png"));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(0, 0, picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_highlighted ? QColor(253, 117, 65) : QColor(153, 153, 153, 180));
    painter.drawRoundedRect(QRectF(LabelX, LabelY, picture.width() - 15, LabelHeight), 6, 4);
    painter.setPen(m_highlighted ? QColor(Qt::white) : QColor(238, 238, 238));
    const QString id = QString::number(m_servoId);
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(id);
    // Centres the id across the picture's width; adding the ascent to the baseline puts the top of
    // the text at TextTop.
    painter.drawText((picture.width() - textWidth) / 2, TextTop + metrics.ascent(), id);
}
