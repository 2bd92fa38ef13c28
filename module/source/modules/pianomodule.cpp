#include "pianomodule.h"

#include "blockpattern.h"

#include <QPainter>

using namespace blockpattern;

namespace
{
// The note panel instead of a voice set.
const SoundKind Kind{0, "PlaySpeech(%1);\n", &pianoModule::clipOfNote};
const QString FacePicture = QStringLiteral(":/voice/piano_icon.png");
const QPoint NoteTextBaseline(86, 28);
// The notes lie on the clips 25 ("do") down to 19 ("si").
constexpr int ClipAboveNotes = 26;
} // namespace

pianoModule::pianoModule(int type, const QString& iconPath, const QString& imagePath,
                         const QString& caption)
    : soundBlock(type, iconPath, imagePath, caption, Kind)
{
}

pianoModule::pianoModule(const pianoModule& other) : soundBlock(other) {}

supermodule* pianoModule::clone() const
{
    return new pianoModule(*this);
}

qint64 pianoModule::clipOfNote(int n)
{
    // 64-bit: n from a hand-edited file may be anything.
    return ClipAboveNotes - qint64(n);
}

void pianoModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawPicture(painter, SoundBackground);
    drawPicture(painter, FacePicture);
    // The painter's own font: the block sets none.
    painter->setPen(Qt::white);
    painter->drawText(NoteTextBaseline, QString::number(m_n));
}

void pianoModule::setParamIndex(int index)
{
    m_n = index + 1;
}
