#pragma once

#include "sensorcondition.h"
#include "supermodule.h"

#include <QPoint>

class FaceButton;

// What a class with the sensor condition gives: the sensor, its C template
// (%1 the port, %2 the flag's operator; a loop's head), its face picture and
// where the condition picture goes.
struct SensorKind
{
    const sensorcondition::Sensor* sensor;
    const char* codeTemplate;
    const char* picture; // a wait block's face, a loop's overlay
    QPoint conditionPos; // a loop counts x back from the container's right edge
};

// The sensor wait blocks and the sensor loops: a condition button and a port
// button, the port and the condition flag, saved as "port" and "bInfread".
class sensorBlock : public supermodule
{
    // No Q_OBJECT: no signals or slots of its own, the meta-object is the base's.
public:
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    QDomElement paramElement() const override;
    void setParamIndex(int index) override;

    FaceButton* m_portButton = nullptr;      // child item
    FaceButton* m_conditionButton = nullptr; // child item
    int m_port = 0;
    bool m_conditionFlag = true; // true: while the sensor sees (or is touched)

protected:
    // The buttons go to the two rectangles, the condition button first.
    sensorBlock(int type, const QString& iconPath, const QString& imagePath, const QString& caption,
                const SensorKind& kind, const QRect& conditionRect, const QRect& portRect);
    sensorBlock(const sensorBlock& other, const QRect& conditionRect, const QRect& portRect);

    // The condition picture of the flag.
    QString conditionPicture() const;

    const SensorKind* m_kind; // not owned: the class's constant

private:
    void initUi(const QRect& conditionRect, const QRect& portRect);
};
