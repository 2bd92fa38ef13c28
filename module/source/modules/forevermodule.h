#pragma once

#include "supermodule.h"

// Repeats its inner chain without end. A head container without a "Next"
// connector: nothing can follow an endless loop.
class foreverModule : public supermodule
{
    // No Q_OBJECT: no signals or slots of its own, the meta-object is the base's.
public:
    foreverModule(int type, const QString& iconPath, const QString& imagePath,
                  const QString& caption);
    foreverModule(const foreverModule& other);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    QRect unionBounds(int& left, int& top, int& right, int& bottom) const override;
    void createCollisionItems() override;
    void layoutBlock() override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    supermodule* clone() const override;
    QDomElement paramElement() const override;
};
