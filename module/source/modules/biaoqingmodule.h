#pragma once

#include "soundblock.h"

// Plays a mood sound: heart, playful, surprised or laughing face.
// The choice is a picture of voice set 4, picked on the palette.
class biaoqingModule : public soundBlock
{
    Q_OBJECT

public:
    static constexpr int VoiceSet = 4;

    biaoqingModule(int type, const QString& iconPath, const QString& imagePath,
                   const QString& caption);
    biaoqingModule(const biaoqingModule& other);

    supermodule* clone() const override;

    // The sound bank's clip of picture n.
    static qint64 clipOfChoice(int n);

public slots:
    void OnSetSpeed();
};
