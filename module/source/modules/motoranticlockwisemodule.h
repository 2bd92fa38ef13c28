#pragma once

#include "motorport.h"
#include "supermodule.h"

class QGraphicsProxyWidget;
class QPushButton;

// Starts one motor turning anticlockwise at the size of its speed variable and
// leaves it running.
class motorAntiClockwiseModule : public supermodule
{
    Q_OBJECT

public:
    motorAntiClockwiseModule(int type, const QString& iconPath, const QString& imagePath,
                             const QString& caption);
    motorAntiClockwiseModule(const motorAntiClockwiseModule& other);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    supermodule* clone() const override;
    QDomElement paramElement() const override;
    void setParamIndex(int index) override;

    QGraphicsProxyWidget* m_proxy = nullptr; // child item, owns m_button
    QPushButton* m_button = nullptr;
    int m_n = motorport::DefaultPort; // port index, 0 to 3 for A to D

private:
    void initUi();
    void updateLabel();
    void writeParams(QDomElement& element) const;
};
