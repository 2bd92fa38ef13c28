#pragma once

#include "supermodule.h"

class QGraphicsProxyWidget;
class QPushButton;

// Plays a mood sound: heart, playful, surprised or laughing face.
// The choice is a picture of voice set 4, picked on the palette.
class biaoqingModule : public supermodule
{
    Q_OBJECT

public:
    static constexpr int VoiceSet = 4;

    biaoqingModule(int type, const QString& iconPath, const QString& imagePath,
                   const QString& caption);
    biaoqingModule(const biaoqingModule& other);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    supermodule* clone() const override;
    QDomElement paramElement() const override;
    void OnSelectNumber(int index) override;

    // The sound bank's clip of mood picture n.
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
