#pragma once

#include <QDial>

// The large dial of the current servo: a face and a needle turned by the
// angle in centidegrees (upright at 0, clockwise for positive angles).
class KTDial : public QDial
{
    Q_OBJECT

public:
    explicit KTDial(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void sliderChange(SliderChange change) override;
};
