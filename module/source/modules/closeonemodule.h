/*
 * Declares the block that clears one LED matrix. It derives from supermodule directly, keeps the
 * port as its parameter and builds its single value button in initUi.
 */
#pragma once

#include "supermodule.h"

class FaceButton;

// Switches every LED of the matrix on its display port off.
class closeOneModule : public supermodule
{
    Q_OBJECT

public:
    closeOneModule(int type, const QString& iconPath, const QString& imagePath,
                   const QString& caption);
    closeOneModule(const closeOneModule& other);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    supermodule* clone() const override;
    QDomElement paramElement() const override;
    void setParamIndex(int index) override;

    FaceButton* m_button = nullptr; // child item
    // The first constructor overwrites this with displayport::DefaultPort, and the copy
    // constructor overwrites it with the copied port.
    int m_port = 2;

private:
    void initUi();
    void writeParams(QDomElement& element) const;
};
