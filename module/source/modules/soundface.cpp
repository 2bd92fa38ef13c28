/*
 * Holds the parts of the sound blocks' faces that are the same for every block. addSoundButton
 * creates the single pop-up button with a shared style and leaves the click to the caller.
 * paintVoiceChoice draws the background, the chosen picture and the speaker in layers.
 * voicePicturePath builds the resource path of a choice from its voice set and number.
 */
#include "soundface.h"

#include "blockpattern.h"

using namespace blockpattern;

namespace soundface
{
namespace
{
const QString SpeakerPicture = QStringLiteral(":/voice/play_icon_28x26.png");
const QPoint SpeakerPos(80, 10);
} // namespace

FaceButton* addSoundButton(supermodule* block)
{
    // Built once, and shared by the buttons of every block.
    static const QString style =
        buttonStyle(QStringLiteral(":/voice/voice_down_nol_40x80.png"),
                    QStringLiteral(":/voice/voice_down_pre_40x80.png"), StyleImage::Border,
                    StyleText::Plain, StyleGap::Blanks29);
    // The button fills the standard one-button rectangle of the block.
    return newPopupButton(block, OneButtonRect, style, true);
}

QString voicePicturePath(int voiceSet, int n)
{
    // Voice set 2 with choice 5 gives ":/voice/2/5.png".
    return QStringLiteral(":/voice/%1/%2.png").arg(voiceSet).arg(n);
}

void paintVoiceChoice(QPainter* painter, int voiceSet, int n)
{
    // The background is drawn first, then the centred choice picture, then the speaker picture,
    // which sits on top at (80, 10).
    drawPicture(painter, SoundBackground);
    drawCentredPicture(painter, voicePicturePath(voiceSet, n));
    drawPicture(painter, SpeakerPicture, SpeakerPos);
}
} // namespace soundface
