#pragma once

#include "motorport.h"
#include "supermodule.h"

class FaceButton;

// A single-motor block that runs for a time: a number button for the time
// and a value button for the port.
class motorTimeBlock : public supermodule
{
    // No Q_OBJECT: each block class decides on its own meta-object.
public:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    QDomElement paramElement() const override;
    void setParamIndex(int index) override;
    void OnSelectNumber(int key) override;

    FaceButton* m_portButton = nullptr; // child item
    FaceButton* m_timeButton = nullptr; // child item
    int m_n = motorport::DefaultPort;   // port index, 0 to 3 for A to D
    float m_time = 1.0f;                // seconds

protected:
    motorTimeBlock(int type, const QString& iconPath, const QString& imagePath,
                   const QString& caption, const MotorFace& face);
    motorTimeBlock(const motorTimeBlock& other);

private:
    void initUi();
    void updateLabel();
    void writeParams(QDomElement& element) const;

    const MotorFace* m_face; // not owned: the class's constant
};
