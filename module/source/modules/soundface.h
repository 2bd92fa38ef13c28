#pragma once

// What the five sound blocks share: the one pop-up button on their face,
// their choice attribute and their pictures.

#include <QString>

class QPainter;
class FaceButton;
class supermodule;

namespace soundface
{
inline const QString ChoiceAttribute = QStringLiteral("n");

// Creates the face button on the block and returns it; the caller connects
// its click.
FaceButton* addSoundButton(supermodule* block);

// The sound group's background, then the picture of choice n of the voice
// set, centred; a choice without a picture leaves the background alone.
// Last the speaker in the corner.
void paintVoiceChoice(QPainter* painter, int voiceSet, int n);

// The choice of a voice set's picture path (":/voice/<set>/<n>.png").
QString voicePicturePath(int voiceSet, int n);
} // namespace soundface
