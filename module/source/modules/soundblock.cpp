/*
 * The base of the sound blocks. Its single pop-up button opens the note panel when the kind's
 * voice set is 0, and otherwise the voice panel of that set. The choice m_n is counted from 1:
 * OnSelectNumber sets it, soundface paints it, it is saved as the "n" attribute, and the kind's
 * clipOfChoice turns it into the clip in the code. The kind is a shared constant that copies point
 * to as well.
 */
#include "soundblock.h"

#include "blockpattern.h"
#include "modulexml.h"
#include "soundface.h"

#include <QGraphicsProxyWidget>

using namespace blockpattern;

namespace
{
constexpr int NotePanel = 1;
constexpr int NotePanelParamId = 0;
} // namespace

soundBlock::soundBlock(int type, const QString& iconPath, const QString& imagePath,
                       const QString& caption, const SoundKind& kind)
    : supermodule(type, iconPath, imagePath, caption), m_kind(&kind)
{
    initUi();
}

soundBlock::soundBlock(const soundBlock& other)
    : supermodule(other), m_n(other.m_n), m_kind(other.m_kind)
{
    // The copy runs initUi again, so it gets a button of its own with its own click connection and
    // does not share the original's.
    initUi();
}

void soundBlock::initUi()
{
    m_button = soundface::addSoundButton(this);
    const int voiceSet = m_kind->voiceSet;
    // The voice set is copied into the lambda, so the click does not read m_kind at click time.
    if (voiceSet == 0)
        connectClick(m_button, [this] { onSetPanel(NotePanel, NotePanelParamId); });
    else
        connectClick(m_button, [this, voiceSet] { OnSetVoice(voiceSet); });
}

void soundBlock::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    soundface::paintVoiceChoice(painter, m_kind->voiceSet, m_n);
}

QString soundBlock::getCode() const
{
    // %1 receives the clip that the kind's rule gives for the current choice.
    return QString::fromLatin1(m_kind->codeTemplate).arg(m_kind->clipOfChoice(m_n));
}

QString soundBlock::getPythonCode() const
{
    // Sound blocks produce no Python code.
    return QString();
}

void soundBlock::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    // A value read from the file is stored as it is; paint and clipOfChoice handle choices that
    // have no picture or no table row.
    m_n = modulexml::readInt(element, soundface::ChoiceAttribute);
}

void soundBlock::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    writeParams(element);
}

QDomElement soundBlock::paramElement() const
{
    QDomElement element = modulexml::createParamElement();
    writeParams(element);
    return element;
}

void soundBlock::writeParams(QDomElement& element) const
{
    element.setAttribute(soundface::ChoiceAttribute, m_n);
}

void soundBlock::OnSelectNumber(int index)
{
    // The panel answers with a 0-based index, while the choice is counted from 1: index 0 gives
    // m_n 1.
    m_n = index + 1;
}
