#pragma once

#include "soundblock.h"

// Plays a greeting: nice to meet you, hello, welcome, thank you, goodbye.
// The choice is a picture of voice set 1, picked on the palette.
class helloModule : public soundBlock
{
    Q_OBJECT

public:
    static constexpr int VoiceSet = 1;

    helloModule(int type, const QString& iconPath, const QString& imagePath,
                const QString& caption);
    helloModule(const helloModule& other);

    supermodule* clone() const override;

    // The sound bank's clip of picture n.
    static qint64 clipOfChoice(int n);

public slots:
    void OnSetSpeed();
};
