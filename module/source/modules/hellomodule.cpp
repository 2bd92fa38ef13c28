/*
 * Gives the greeting block its sound kind: voice set 1, the PlaySpeech call text, and
 * clipOfChoice, which maps a chosen picture to a sound clip through the Clips table.
 */
#include "hellomodule.h"

namespace
{
// No line feed: the next block's text continues on the same line.
const SoundKind Kind{helloModule::VoiceSet, "PlaySpeech(%1);", &helloModule::clipOfChoice};
constexpr ChoiceClip Clips[] = {{1, 4}, {2, 1}, {3, 2}, {4, 3}};
} // namespace

helloModule::helloModule(int type, const QString& iconPath, const QString& imagePath,
                         const QString& caption)
    : soundBlock(type, iconPath, imagePath, caption, Kind)
{
}

helloModule::helloModule(const helloModule& other) : soundBlock(other) {}

supermodule* helloModule::clone() const
{
    return new helloModule(*this);
}

qint64 helloModule::clipOfChoice(int n)
{
    return clipFromTable(Clips, n);
}

// Opens the speed pop-up kind for this block.
void helloModule::OnSetSpeed()
{
    OnSetParam(SpeedPopupKind);
}
