#pragma once

#include "motorport.h"
#include "supermodule.h"

class FaceButton;

// A single-motor block with the port alone: one value button showing the
// port letter, which opens the motor-port pop-up.
class motorPortBlock : public supermodule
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

    FaceButton* m_button = nullptr;   // child item
    int m_n = motorport::DefaultPort; // port index, 0 to 3 for A to D

protected:
    motorPortBlock(int type, const QString& iconPath, const QString& imagePath,
                   const QString& caption, const MotorFace& face);
    motorPortBlock(const motorPortBlock& other);

private:
    void initUi();
    void updateLabel();
    void writeParams(QDomElement& element) const;

    const MotorFace* m_face; // not owned: the class's constant
};
