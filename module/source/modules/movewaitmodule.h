#pragma once

#include "supermodule.h"

class QGraphicsProxyWidget;
class SelectableButton;

// Waits for a time in seconds; the motors keep running meanwhile.
class moveWaitModule : public supermodule
{
    Q_OBJECT

public:
    moveWaitModule(int type, const QString& iconPath, const QString& imagePath,
                   const QString& caption);
    moveWaitModule(const moveWaitModule& other);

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
