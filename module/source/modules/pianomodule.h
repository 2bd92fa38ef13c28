#pragma once

#include "supermodule.h"

class QGraphicsProxyWidget;
class QPushButton;

// Plays one note of the scale, "do (1)" to "si (7)", chosen on the palette's
// note panel.
class pianoModule : public supermodule
{
    Q_OBJECT

public:
    pianoModule(int type, const QString& iconPath, const QString& imagePath,
                const QString& caption);
    pianoModule(const pianoModule& other);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    supermodule* clone() const override;
    QDomElement paramElement() const override;
    void setParamIndex(int index) override;
    void OnSelectNumber(int index) override;

    // The sound bank's clip of note n: "do (1)" is clip 25, "si (7)" clip 19.
    static qint64 clipOfNote(int n);

    QGraphicsProxyWidget* m_proxy = nullptr; // child item, owns m_button
    QPushButton* m_button = nullptr;
    int m_n = 1; // note, 1 to 7

private:
    void initUi();
    void writeParams(QDomElement& element) const;
};
