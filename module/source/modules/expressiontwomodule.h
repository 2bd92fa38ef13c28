#pragma once

#include "supermodule.h"

class FaceButton;

// Starts one of the runtime's twelve eye animations on the matrices of ports
// 2 (left eye) and 3 (right eye), chosen on expression icon set 5.
class expressionTwoModule : public supermodule
{
    Q_OBJECT

public:
    expressionTwoModule(int type, const QString& iconPath, const QString& imagePath,
                        const QString& caption);
    expressionTwoModule(const expressionTwoModule& other);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    supermodule* clone() const override;
    QDomElement paramElement() const override;
    void OnSelectNumber(int index) override;

    // The animation a block emits: 1 to 12 as they are, any other number (only
    // a project file carries one) as animation 1, since the runtime indexes
    // its table with it unchecked.
    static int emittedAnimation(int n);

    FaceButton* m_button = nullptr; // child item
    int m_n = 1;                    // eye animation, 1 to 12

private:
    void initUi();
    void writeParams(QDomElement& element) const;
};
