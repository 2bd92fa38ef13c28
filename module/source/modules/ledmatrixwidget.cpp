/*
 * Shows a drawer's picture read-only: pattern text goes straight into the drawer, and each paint
 * event asks the drawer to draw.
 */
#include "ledmatrixwidget.h"

#include "ledmatrixdrawer.h"

#include <QPainter>

LedMatrixWidget::LedMatrixWidget(QWidget* parent)
    : QWidget(parent), m_drawer(new LedMatrixDrawer(this))
{
}

void LedMatrixWidget::setPatternString(const QString& text)
{
    m_drawer->fromPatternString(text);
}

void LedMatrixWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_drawer->paint(&painter);
}
