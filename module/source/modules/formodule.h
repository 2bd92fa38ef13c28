#pragma once

#include "loopblock.h"

// Repeats its inner chain a counted number of times: a head container whose
// count is typed on its number button.
class FaceButton;
class forModule : public loopBlock
{
    // No Q_OBJECT: no signals or slots of its own, the meta-object is the base's.
public:
    forModule(int type, const QString& iconPath, const QString& imagePath, const QString& caption);
    forModule(const forModule& other);

    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    supermodule* clone() const override;
    QDomElement paramElement() const override;
    void OnSelectNumber(int key) override;

    FaceButton* m_button = nullptr; // child item
    int m_n = 10;                   // repetitions

protected:
    QString codeHead() const override;

private:
    void initUi();
    void writeParams(QDomElement& element) const;
};
