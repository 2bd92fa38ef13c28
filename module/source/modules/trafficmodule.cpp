#include "trafficmodule.h"

#include "blockpattern.h"
#include "modulexml.h"
#include "soundface.h"

#include <QGraphicsProxyWidget>
#include <QPushButton>

using namespace blockpattern;

namespace
{
const QString CodeTemplate = QStringLiteral("PlaySpeech(%1);\n");
constexpr int SpeedPopupKind = 0;

struct ChoiceClip
{
    int choice;
    int clip;
};
constexpr ChoiceClip ChoiceClips[] = {{1, 12}, {2, 13}};
} // namespace

trafficModule::trafficModule(int type, const QString& iconPath, const QString& imagePath,
                             const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
    initUi();
}

trafficModule::trafficModule(const trafficModule& other) : supermodule(other), m_n(other.m_n)
{
    initUi();
}

void trafficModule::initUi()
{
    m_button = soundface::addSoundButton(this, m_proxy);
    connectClick(m_button, [this] { OnSetVoice(VoiceSet); });
}

qint64 trafficModule::clipOfChoice(int n)
{
    for (const ChoiceClip& row : ChoiceClips)
    {
        if (row.choice == n)
            return row.clip;
    }
    // A choice without a clip of its own is written as it is.
    return n;
}

void trafficModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    soundface::paintVoiceChoice(painter, VoiceSet, m_n);
}

QString trafficModule::getCode() const
{
    return CodeTemplate.arg(clipOfChoice(m_n));
}

QString trafficModule::getPythonCode() const
{
    return QString();
}

void trafficModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    m_n = modulexml::readInt(element, soundface::ChoiceAttribute);
}

void trafficModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    writeParams(element);
}

supermodule* trafficModule::clone() const
{
    return new trafficModule(*this);
}

QDomElement trafficModule::paramElement() const
{
    QDomElement element = modulexml::createParamElement();
    writeParams(element);
    return element;
}

void trafficModule::writeParams(QDomElement& element) const
{
    element.setAttribute(soundface::ChoiceAttribute, m_n);
}

void trafficModule::OnSelectNumber(int index)
{
    m_n = index + 1;
}

void trafficModule::OnSetSpeed()
{
    OnSetParam(SpeedPopupKind);
}
