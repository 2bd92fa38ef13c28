#pragma once

#include "supermodule.h"

// Turns left on the spot with motors 1 and 2 until another block changes them.
// No parameters: the face is pictures only.
class turnleftModule : public supermodule
{
    Q_OBJECT

public:
    turnleftModule(int type, const QString& iconPath, const QString& imagePath,
                   const QString& caption);
    turnleftModule(const turnleftModule& other);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    supermodule* clone() const override;
    QDomElement paramElement() const override;
};
