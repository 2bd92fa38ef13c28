#pragma once

#include "supermodule.h"

class QGraphicsProxyWidget;
class SelectableButton;

// Drives forward for a time in seconds, then stops motors 1 and 2.
class moveForwardTimeModule : public supermodule
{
    Q_OBJECT

public:
    moveForwardTimeModule(int type, const QString& iconPath, const QString& imagePath,
                          const QString& caption);
    moveForwardTimeModule(const moveForwardTimeModule& other);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    supermodule* clone() const override;
    QDomElement paramElement() const override;
    void OnSelectNumber(int key) override;

    QGraphicsProxyWidget* m_proxy = nullptr; // child item, owns m_button
    SelectableButton* m_button = nullptr;
    float m_n = 1.0f; // seconds

private:
    void initUi();
    void writeParams(QDomElement& element) const;
};
