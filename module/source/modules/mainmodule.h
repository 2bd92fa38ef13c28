#pragma once

#include "supermodule.h"

// The start block of the main program (type id 0): opens user_main and
// declares the speed variables the drive blocks read.
class mainModule : public supermodule
{
    Q_OBJECT

public:
    static const QString CodeText;

    mainModule(int type, const QString& iconPath, const QString& imagePath, const QString& caption);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    // A start block is never copied.
    supermodule* clone() const override;
    QDomElement paramElement() const override;
};
