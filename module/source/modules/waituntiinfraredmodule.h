#pragma once

#include "supermodule.h"

class QGraphicsProxyWidget;
class QPushButton;

// Holds the program while the infrared sensor on its port sees (or does not
// see) something, testing about every tenth of a second.
class waituntiinfraredModule : public supermodule
{
    // No Q_OBJECT: no signals or slots of its own, the meta-object is the base's.
public:
    waituntiinfraredModule(int type, const QString& iconPath, const QString& imagePath,
                           const QString& caption);
    waituntiinfraredModule(const waituntiinfraredModule& other);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    supermodule* clone() const override;
    QDomElement paramElement() const override;
    void setParamIndex(int index) override;

    QGraphicsProxyWidget* m_portProxy = nullptr; // child item, owns m_portButton
    QPushButton* m_portButton = nullptr;
    QGraphicsProxyWidget* m_conditionProxy = nullptr; // child item, owns m_conditionButton
    QPushButton* m_conditionButton = nullptr;
    int m_port = 4;
    bool m_conditionFlag = true; // true: wait while something is seen

private:
    void initUi();
};
