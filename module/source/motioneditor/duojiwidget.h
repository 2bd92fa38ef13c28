#pragma once

#include "duojidial.h"

#include <QWidget>

// One servo of the pose panel: its picture, a small dial and its id, which
// turns orange while the servo is the one being edited.
class duojiWidget : public QWidget
{
    Q_OBJECT

public:
    explicit duojiWidget(QWidget* parent = nullptr);

    void setServoId(int id) { m_servoId = id; }
    int servoId() const { return m_servoId; }
    // Shows the angle (centidegrees) and highlights the widget.
    void setAngle(int centidegrees);
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    int angle() const { return m_dial.value(); }
    duojiDial* dial() { return &m_dial; }

signals:
    void duojiValueChanged(int centidegrees);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    duojiDial m_dial;
    int m_servoId = 0;
    bool m_highlighted = false;
};
