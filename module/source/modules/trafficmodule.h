#pragma once

#include "soundblock.h"

// Plays a vehicle sound: aeroplane or car.
// The choice is a picture of voice set 3, picked on the palette.
class trafficModule : public soundBlock
{
    Q_OBJECT

public:
    static constexpr int VoiceSet = 3;

    trafficModule(int type, const QString& iconPath, const QString& imagePath,
                  const QString& caption);
    trafficModule(const trafficModule& other);

    supermodule* clone() const override;

    // The sound bank's clip of picture n.
    static qint64 clipOfChoice(int n);

public slots:
    void OnSetSpeed();
};
