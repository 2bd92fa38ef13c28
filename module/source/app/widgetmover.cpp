/*
 * Filters its parent's mouse events: a press stores both the pointer's and the window's position,
 * and each move shifts the window by the pointer's travel since that press.
 */
#include "widgetmover.h"

#include <QMouseEvent>
#include <QWidget>

WidgetMover::WidgetMover(QWidget* target) : QObject(target), m_target(target)
{
    target->installEventFilter(this);
}

bool WidgetMover::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_target)
        return false;
    if (event->type() == QEvent::MouseButtonPress)
    {
        m_pressPos = static_cast<QMouseEvent*>(event)->globalPos();
        m_windowPos = m_target->pos();
    }
    else if (event->type() == QEvent::MouseMove)
    {
        // Pressing at (500,300) with the window at (100,80), then moving to (520,310), puts the
        // window at (120,90).
        m_target->move(m_windowPos + (static_cast<QMouseEvent*>(event)->globalPos() - m_pressPos));
    }
    return false;
}
