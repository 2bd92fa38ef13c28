/*
 * Defines the mood sound block. soundBlock gets voice set 4, the PlaySpeech text and clipOfChoice,
 * which looks picture n up in the Clips table through clipFromTable.
 */
#include "biaoqingmodule.h"

namespace
{
// No line feed: the next block's text continues on the same line.
const SoundKind Kind{biaoqingModule::VoiceSet, "PlaySpeech(%1);", &biaoqingModule::clipOfChoice};
// The four pictures with their clips. The clips 14 to 17 do not follow the picture order, so no
// fixed offset maps one to the other.
constexpr ChoiceClip Clips[] = {{1, 14}, {2, 17}, {3, 16}, {4, 15}};
} // namespace

biaoqingModule::biaoqingModule(int type, const QString& iconPath, const QString& imagePath,
                               const QString& caption)
    : soundBlock(type, iconPath, imagePath, caption, Kind)
{
}

biaoqingModule::biaoqingModule(const biaoqingModule& other) : soundBlock(other) {}

supermodule* biaoqingModule::clone() const
{
    return new biaoqingModule(*this);
}

qint64 biaoqingModule::clipOfChoice(int n)
{
    return clipFromTable(Clips, n);
}

void biaoqingModule::OnSetSpeed()
{
    OnSetParam(SpeedPopupKind);
}
