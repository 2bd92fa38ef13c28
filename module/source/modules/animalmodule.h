#pragma once

#include "soundblock.h"

// Plays an animal sound: duck, bird, cat, dog, cow or rooster.
// The choice is a picture of voice set 2, picked on the palette.
class animalModule : public soundBlock
{
    Q_OBJECT

public:
    static constexpr int VoiceSet = 2;

    animalModule(int type, const QString& iconPath, const QString& imagePath,
                 const QString& caption);
    animalModule(const animalModule& other);

    supermodule* clone() const override;

    // The sound bank's clip of picture n.
    static qint64 clipOfChoice(int n);

public slots:
    void OnSetSpeed();
};
