#include "hellomodule.h"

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
constexpr ChoiceClip ChoiceClips[] = {{1, 4}, {2, 1}, {3, 2}, {4, 3}};
} // namespace

helloModule::helloModule(int type, const QString& iconPath, const QString& imagePath,
                         const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
    initUi();
}

helloModule::helloModule(const helloModule& other) : supermodule(other), m_n(other.m_n)
{
    initUi();
}

void helloModule::initUi()
{
    m_button = soundface::addSoundButton(this, m_proxy);
    connectClick(m_button, [this] { OnSetVoice(VoiceSet); });
}

qint64 helloModule::clipOfChoice(int n)
{
    for (const ChoiceClip& row : ChoiceClips)
    {
        if (row.choice == n)
            return row.clip;
    }
    // A choice without a clip of its own is written as it is.
    return n;
}

void helloModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    soundface::paintVoiceChoice(painter, VoiceSet, m_n);
}

QString helloModule::getCode() const
{
    return CodeTemplate.arg(clipOfChoice(m_n));
}

QString helloModule::getPythonCode() const
{
    return QString();
}

void helloModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    m_n = modulexml::readInt(element, soundface::ChoiceAttribute);
}

void helloModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    writeParams(element);
}

supermodule* helloModule::clone() const
{
    return new helloModule(*this);
}

QDomElement helloModule::paramElement() const
{
    QDomElement element = modulexml::createParamElement();
    writeParams(element);
    return element;
}

void helloModule::writeParams(QDomElement& element) const
{
    element.setAttribute(soundface::ChoiceAttribute, m_n);
}

void helloModule::OnSelectNumber(int index)
{
    m_n = index + 1;
}

void helloModule::OnSetSpeed()
{
    OnSetParam(SpeedPopupKind);
}
