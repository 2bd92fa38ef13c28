#pragma once

#include "soundblock.h"

// Plays one note of the scale, "do (1)" to "si (7)", chosen on the palette's
// note panel.
class pianoModule : public soundBlock
{
    Q_OBJECT

public:
    pianoModule(int type, const QString& iconPath, const QString& imagePath,
                const QString& caption);
    pianoModule(const pianoModule& other);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    supermodule* clone() const override;
    void setParamIndex(int index) override;

    // The sound bank's clip of note n: "do (1)" is clip 25, "si (7)" clip 19.
    static qint64 clipOfNote(int n);
};
