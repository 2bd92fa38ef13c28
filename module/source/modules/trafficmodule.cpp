/*
 * Plays a vehicle sound: Kind ties voice set 3, the PlaySpeech template and clipOfChoice to the
 * shared sound block. clipOfChoice looks up picture n in the Clips pairs, and OnSetSpeed opens the
 * speed pop-up.
 */
#include "trafficmodule.h"

namespace
{
const SoundKind Kind{trafficModule::VoiceSet, "PlaySpeech(%1);\n", &trafficModule::clipOfChoice};
constexpr ChoiceClip Clips[] = {{1, 12}, {2, 13}};
} // namespace

trafficModule::trafficModule(int type, const QString& iconPath, const QString& imagePath,
                             const QString& caption)
    : soundBlock(type, iconPath, imagePath, caption, Kind)
{
}

trafficModule::trafficModule(const trafficModule& other) : soundBlock(other) {}

supermodule* trafficModule::clone() const
{
    return new trafficModule(*this);
}

qint64 trafficModule::clipOfChoice(int n)
{
    return clipFromTable(Clips, n);
}

void trafficModule::OnSetSpeed()
{
    OnSetParam(SpeedPopupKind);
}
