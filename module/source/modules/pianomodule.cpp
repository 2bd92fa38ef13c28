#include "pianomodule.h"

#include "blockpattern.h"
#include "modulexml.h"
#include "soundface.h"

#include <QGraphicsProxyWidget>
#include <QPainter>
#include <QPushButton>

using namespace blockpattern;

namespace
{
const QString CodeTemplate = QStringLiteral("PlaySpeech(%1);\n");
const QString FacePicture = QStringLiteral(":/voice/piano_icon.png");
const QPoint NoteTextBaseline(86, 28);
constexpr int NotePanel = 1;
constexpr int NotePanelParamId = 0;
// The notes lie on the clips 25 ("do") down to 19 ("si").
constexpr int ClipAboveNotes = 26;
} // namespace

pianoModule::pianoModule(int type, const QString& iconPath, const QString& imagePath,
                         const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
    initUi();
}

pianoModule::pianoModule(const pianoModule& other) : supermodule(other), m_n(other.m_n)
{
    initUi();
}

void pianoModule::initUi()
{
    m_button = soundface::addSoundButton(this, m_proxy);
    connectClick(m_button, [this] { onSetPanel(NotePanel, NotePanelParamId); });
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

QString pianoModule::getCode() const
{
    return CodeTemplate.arg(clipOfNote(m_n));
}

QString pianoModule::getPythonCode() const
{
    return QString();
}

void pianoModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    m_n = modulexml::readInt(element, soundface::ChoiceAttribute);
}

void pianoModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    writeParams(element);
}

supermodule* pianoModule::clone() const
{
    return new pianoModule(*this);
}

QDomElement pianoModule::paramElement() const
{
    QDomElement element = modulexml::createParamElement();
    writeParams(element);
    return element;
}

void pianoModule::writeParams(QDomElement& element) const
{
    element.setAttribute(soundface::ChoiceAttribute, m_n);
}

void pianoModule::setParamIndex(int index)
{
    m_n = index + 1;
}

void pianoModule::OnSelectNumber(int index)
{
    m_n = index + 1;
}
