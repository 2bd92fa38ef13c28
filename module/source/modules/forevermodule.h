#pragma once

#include "loopblock.h"

// Repeats its inner chain without end. A head container without a "Next"
// connector: nothing can follow an endless loop.
class foreverModule : public loopBlock
{
    // No Q_OBJECT: no signals or slots of its own, the meta-object is the base's.
public:
    foreverModule(int type, const QString& iconPath, const QString& imagePath,
                  const QString& caption);
    foreverModule(const foreverModule& other);

    void createCollisionItems() override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    supermodule* clone() const override;
    QDomElement paramElement() const override;

protected:
    QString codeHead() const override;
};
