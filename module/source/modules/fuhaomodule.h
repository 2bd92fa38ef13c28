#pragma once

#include "supermodule.h"

class QGraphicsProxyWidget;
class QPushButton;

// Shows a sign on the LED matrix of its display port: a heart, an arrow,
// "GO", "stop" or a punctuation sign, chosen on expression icon set 1.
class fuhaoModule : public supermodule
{
    Q_OBJECT

public:
    fuhaoModule(int type, const QString& iconPath, const QString& imagePath,
                const QString& caption);
    fuhaoModule(const fuhaoModule& other);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    supermodule* clone() const override;
    QDomElement paramElement() const override;
    void setParamIndex(int index) override;
    void OnSelectNumber(int index) override;

    // The LED symbol code of choice index; 0 (the question mark) for an index
    // outside 0 to 12.
    static int symbolCode(int index);

    QGraphicsProxyWidget* m_portProxy = nullptr; // child item, owns m_portButton
    QPushButton* m_portButton = nullptr;
    QGraphicsProxyWidget* m_symbolProxy = nullptr; // child item, owns m_symbolButton
    QPushButton* m_symbolButton = nullptr;
    int m_port = 2;
    int m_n = 0; // position of the chosen picture in the icon set

private:
    void initUi();
};
