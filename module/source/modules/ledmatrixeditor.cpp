/*
 * Turns mouse input into LED changes on its own drawer. A press clears the moved flag, each move
 * lights or darkens the cell under the pointer, and a release with no move in between toggles one
 * cell. Positions are rounded to whole pixels before the drawer's cellAt maps them.
 */
#include "ledmatrixeditor.h"

#include "ledmatrixdrawer.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>

LedMatrixEditor::LedMatrixEditor(QWidget* parent)
    : QWidget(parent), m_drawer(new LedMatrixDrawer(this))
{
    m_drawer->setDotMetrics(kSpacing, kDotSize);
    m_drawer->setSize(kSide, kSide);
}

void LedMatrixEditor::setPatternString(const QString& text)
{
    m_drawer->fromPatternString(text);
}

QPoint LedMatrixEditor::cellUnder(const QMouseEvent* event) const
{
    // Whole pixels, halves rounded upward.
    const QPointF pos = event->localPos();
    // Example: 17.5 rounds to 18 and 17.4 rounds to 17.
    const QPointF pixel(std::floor(pos.x() + 0.5), std::floor(pos.y() + 0.5));
    const QPoint cell = m_drawer->cellAt(pixel);
    qDebug() << "loginPos" << cell;
    return cell;
}

void LedMatrixEditor::mousePressEvent(QMouseEvent* event)
{
    m_moved = false;
    QWidget::mousePressEvent(event);
}

void LedMatrixEditor::mouseMoveEvent(QMouseEvent* event)
{
    // Without mouse tracking, moves only arrive while a button is held.
    m_moved = true;
    // m_moved is already set, so a drag that ends off the grid still keeps the release from
    // toggling.
    const QPoint cell = cellUnder(event);
    if (cell.x() < 0)
        return;
    const bool erase = event->modifiers() != Qt::NoModifier;
    m_drawer->setLit(cell.x(), cell.y(), !erase);
    update();
}

void LedMatrixEditor::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (m_moved)
        return;
    const QPoint cell = cellUnder(event);
    if (cell.x() < 0)
        return;
    m_drawer->toggle(cell.x(), cell.y());
    update();
}

void LedMatrixEditor::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_drawer)
        return;
    QPainter painter(this);
    m_drawer->paint(&painter);
}

void LedMatrixEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Keeps the drawer's painted area in step with the widget; the dot metrics stay fixed.
    m_drawer->setSize(event->size().width(), event->size().height());
}
