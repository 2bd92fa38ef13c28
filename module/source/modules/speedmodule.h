#pragma once

#include "supermodule.h"

class FaceButton;

// Sets the speed variables of all four motors to one of three steps, chosen
// on the speed pop-up.
class speedmodule : public supermodule
{
    Q_OBJECT

public:
    speedmodule(int type, const QString& iconPath, const QString& imagePath,
                const QString& caption);
    speedmodule(const speedmodule& other);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    supermodule* clone() const override;
    QDomElement paramElement() const override;
    void setParamIndex(int index) override;

    // The speed in percent that step n gives; 0 for a step outside 0 to 2.
    static int speedOfStep(int step);

public slots:
    void OnSetSpeed();

public:
    FaceButton* m_button = nullptr; // child item
    int m_n = 1;                    // speed step: 0 slow, 1 middle, 2 fast

private:
    void initUi();
    void writeParams(QDomElement& element) const;
};
