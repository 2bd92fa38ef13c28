#pragma once

#include "supermodule.h"

#include <QFont>
#include <QPixmap>

class FaceButton;

// Turns one servo of the servo bus to an angle. The servo id (1 to 18) comes
// from the palette's servo-number panel, the angle (-150 to 150 degrees) from
// the keypad or the keyboard; an angle outside the range is refused.
class steeringenginemodule : public supermodule
{
public:
    static constexpr int MinAngle = -150;
    static constexpr int MaxAngle = 150;
    // Servo positions: 512 is the centre, 888 units span 300 degrees.
    static constexpr int CentrePosition = 512;
    static constexpr int MovingSpeed = 716;

    steeringenginemodule(int type, const QString& iconPath, const QString& imagePath,
                         const QString& caption);
    steeringenginemodule(const steeringenginemodule& other);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    supermodule* clone() const override;
    QDomElement paramElement() const override;
    void setParamIndex(int index) override;
    void OnSelectNumber(int key) override;
    void onEditParam(int p_paramId, int p_value) override;

    // The goal position for an angle, the quotient truncated toward zero.
    static qint64 positionOfAngle(int angle);

    FaceButton* m_idButton = nullptr;    // child item
    FaceButton* m_angleButton = nullptr; // child item
    QPixmap m_servoPicture;
    QPixmap m_bodyPicture;
    QFont m_idFont; // the servo id's lettering
    int m_servoId = 1;
    int m_angle = 0;

private:
    void initUi();
    void updateLabel();
    void showRangeTip();
    void writeParams(QDomElement& element) const;
};
