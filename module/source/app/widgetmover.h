#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Lets the user drag a frameless window by pressing anywhere on it. A child
// of the window, so it goes with it.
class WidgetMover : public QObject
{
    Q_OBJECT

public:
    explicit WidgetMover(QWidget* target);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint m_pressPos;
    QPoint m_windowPos;
    QWidget* m_target; // not owned: the parent
};
