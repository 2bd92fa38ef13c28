#pragma once

#include "supermodule.h"

// Switches every LED of the matrices on ports 2 and 3 off; no parameter.
class closeAllModule : public supermodule
{
    Q_OBJECT

public:
    closeAllModule(int type, const QString& iconPath, const QString& imagePath,
                   const QString& caption);
    closeAllModule(const closeAllModule& other);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    supermodule* clone() const override;
    QDomElement paramElement() const override;
};
