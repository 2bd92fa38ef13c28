/*
 * Defines the animal sound block. soundBlock gets a kind made of voice set 2, the PlaySpeech text
 * and clipOfChoice, which moves picture n up by five clips.
 */
#include "animalmodule.h"

namespace
{
// The text ends with a line feed, so the next block's text starts on a new line.
const SoundKind Kind{animalModule::VoiceSet, "PlaySpeech(%1);\n", &animalModule::clipOfChoice};
} // namespace

animalModule::animalModule(int type, const QString& iconPath, const QString& imagePath,
                           const QString& caption)
    : soundBlock(type, iconPath, imagePath, caption, Kind)
{
}

animalModule::animalModule(const animalModule& other) : soundBlock(other) {}

supermodule* animalModule::clone() const
{
    return new animalModule(*this);
}

// Picture 1 gives clip 6 and picture 6 gives clip 11.
qint64 animalModule::clipOfChoice(int n)
{
    // The animals lie on the clips 6 to 11.
    return qint64(n) + 5;
}

void animalModule::OnSetSpeed()
{
    OnSetParam(SpeedPopupKind);
}
