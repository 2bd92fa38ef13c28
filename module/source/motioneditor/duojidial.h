#pragma once

#include <QDial>

// The small dial of a servo picture: only a needle turned by the angle in
// centidegrees; the arrow keys move it by one degree.
class duojiDial : public QDial
{
    Q_OBJECT

public:
    explicit duojiDial(QWidget* parent = nullptr);

public slots:
    void setValue(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void sliderChange(SliderChange change) override;
};
