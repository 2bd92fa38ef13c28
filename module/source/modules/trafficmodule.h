#pragma once

#include "supermodule.h"

class QGraphicsProxyWidget;
class QPushButton;

// Plays a vehicle sound: aeroplane or car.
// The choice is a picture of voice set 3, picked on the palette.
class trafficModule : public supermodule
{
    Q_OBJECT

public:
    static constexpr int VoiceSet = 3;

    trafficModule(int type, const QString& iconPath, const QString& imagePath,
                  const QString& caption);
    trafficModule(const trafficModule& other);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    supermodule* clone() const override;
    QDomElement paramElement() const override;
    void OnSelectNumber(int index) override;

    // The sound bank's clip of vehicle picture n.
    static qint64 clipOfChoice(int n);

public slots:
    void OnSetSpeed();

public:
    QGraphicsProxyWidget* m_proxy = nullptr; // child item, owns m_button
    QPushButton* m_button = nullptr;
    int m_n = 1; // picture of the voice set, from 1

private:
    void initUi();
    void writeParams(QDomElement& element) const;
};
