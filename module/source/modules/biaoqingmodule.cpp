#include "biaoqingmodule.h"

#include "blockpattern.h"
#include "modulexml.h"
#include "soundface.h"

#include <QGraphicsProxyWidget>
#include <QPushButton>

using namespace blockpattern;

namespace
{
// No line feed: the next block's text continues on the same line.
const QString CodeTemplate = QStringLiteral("PlaySpeech(%1);");
constexpr int SpeedPopupKind = 0;

struct ChoiceClip
{
    int choice;
    int clip;
};
constexpr ChoiceClip ChoiceClips[] = {{1, 14}, {2, 17}, {3, 16}, {4, 15}};
} // namespace

biaoqingModule::biaoqingModule(int type, const QString& iconPath, const QString& imagePath,
                               const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
    initUi();
}

biaoqingModule::biaoqingModule(const biaoqingModule& other) : supermodule(other), m_n(other.m_n)
{
    initUi();
}

void biaoqingModule::initUi()
{
    m_button = soundface::addSoundButton(this, m_proxy);
    connectClick(m_button, [this] { OnSetVoice(VoiceSet); });
}

qint64 biaoqingModule::clipOfChoice(int n)
{
    for (const ChoiceClip& row : ChoiceClips)
    {
        if (row.choice == n)
            return row.clip;
    }
    // A choice without a clip of its own is written as it is.
    return n;
}

void biaoqingModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    soundface::paintVoiceChoice(painter, VoiceSet, m_n);
}

QString biaoqingModule::getCode() const
{
    return CodeTemplate.arg(clipOfChoice(m_n));
}

QString biaoqingModule::getPythonCode() const
{
    return QString();
}

void biaoqingModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    m_n = modulexml::readInt(element, soundface::ChoiceAttribute);
}

void biaoqingModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    writeParams(element);
}

supermodule* biaoqingModule::clone() const
{
    return new biaoqingModule(*this);
}

QDomElement biaoqingModule::paramElement() const
{
    QDomElement element = modulexml::createParamElement();
    writeParams(element);
    return element;
}

void biaoqingModule::writeParams(QDomElement& element) const
{
    element.setAttribute(soundface::ChoiceAttribute, m_n);
}

void biaoqingModule::OnSelectNumber(int index)
{
    m_n = index + 1;
}

void biaoqingModule::OnSetSpeed()
{
    OnSetParam(SpeedPopupKind);
}
