#pragma once

#include "supermodule.h"

class QGraphicsProxyWidget;
class QPushButton;

// Repeats its inner chain while the infrared sensor on its port sees (or
// does not see) something: a tail container with the condition and port
// buttons on its closing part.
class loopuntiinfraredModule : public supermodule
{
    // No Q_OBJECT: no signals or slots of its own, the meta-object is the base's.
public:
    loopuntiinfraredModule(int type, const QString& iconPath, const QString& imagePath,
                           const QString& caption);
    loopuntiinfraredModule(const loopuntiinfraredModule& other);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    QRect unionBounds(int& left, int& top, int& right, int& bottom) const override;
    void createCollisionItems() override;
    void layoutChain() override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    supermodule* clone() const override;
    QDomElement paramElement() const override;
    void setParamIndex(int index) override;
    void OnSelectNumber(int n) override;

    QGraphicsProxyWidget* m_portProxy = nullptr; // child item, owns m_portButton
    QPushButton* m_portButton = nullptr;
    QGraphicsProxyWidget* m_conditionProxy = nullptr; // child item, owns m_conditionButton
    QPushButton* m_conditionButton = nullptr;
    int m_port = 4;
    bool m_conditionFlag = true; // true: loop while something is seen

private:
    void initUi();
};
