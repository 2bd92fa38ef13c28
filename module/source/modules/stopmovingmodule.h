#pragma once

#include "supermodule.h"

// Stops all four motors.
// No parameters: the face is pictures only.
class stopMovingModule : public supermodule
{
    Q_OBJECT

public:
    stopMovingModule(int type, const QString& iconPath, const QString& imagePath,
                     const QString& caption);
    stopMovingModule(const stopMovingModule& other);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    supermodule* clone() const override;
    QDomElement paramElement() const override;
};
