#pragma once

#include "supermodule.h"

// The program view's insertion marker: a plain block-sized placeholder that is
// linked into a chain while a dragged chain would land there. No code, no
// parameters.
class FeedbackModule : public supermodule
{
    Q_OBJECT

public:
    FeedbackModule(int type, const QString& iconPath, const QString& imagePath,
                   const QString& caption);
    FeedbackModule(const FeedbackModule& other);

    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    supermodule* clone() const override;
    QDomElement paramElement() const override;
};
