#pragma once

#include "supermodule.h"

class FaceButton;

// What a symbol display block's class gives: the expression icon set its
// symbol button opens, its C template (%1 the port, %2 the LED symbol code)
// and the rule from choice index to LED symbol code.
struct SymbolKind
{
    int expressionSet;
    const char* codeTemplate;
    int (*symbolCode)(int index);
};

// A symbol display block: a symbol button that opens the class's icon set, a
// display port button, the port and the index of the chosen picture.
class symbolBlock : public supermodule
{
    // No Q_OBJECT: each block class carries its own meta-object.
public:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    QDomElement paramElement() const override;
    void setParamIndex(int index) override;
    void OnSelectNumber(int index) override;

    FaceButton* m_portButton = nullptr;   // child item
    FaceButton* m_symbolButton = nullptr; // child item
    int m_port = 2;
    int m_n = 0; // position of the chosen picture in the icon set

protected:
    symbolBlock(int type, const QString& iconPath, const QString& imagePath, const QString& caption,
                const SymbolKind& kind);
    symbolBlock(const symbolBlock& other);

private:
    void initUi();

    const SymbolKind* m_kind; // not owned: the class's constant
};
