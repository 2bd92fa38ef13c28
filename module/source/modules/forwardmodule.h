#pragma once

#include "supermodule.h"

// Drives forward on motors 1 and 2 until another block changes them.
// No parameters: the face is pictures only.
class forwardModule : public supermodule
{
    Q_OBJECT

public:
    forwardModule(int type, const QString& iconPath, const QString& imagePath,
                  const QString& caption);
    forwardModule(const forwardModule& other);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    supermodule* clone() const override;
    QDomElement paramElement() const override;
};
