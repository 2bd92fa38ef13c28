#include "animalmodule.h"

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
} // namespace

animalModule::animalModule(int type, const QString& iconPath, const QString& imagePath,
                           const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
    initUi();
}

animalModule::animalModule(const animalModule& other) : supermodule(other), m_n(other.m_n)
{
    initUi();
}

void animalModule::initUi()
{
    m_button = soundface::addSoundButton(this, m_proxy);
    connectClick(m_button, [this] { OnSetVoice(VoiceSet); });
}

qint64 animalModule::clipOfChoice(int n)
{
    // The animals lie on the clips 6 to 11.
    return qint64(n) + 5;
}

void animalModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    soundface::paintVoiceChoice(painter, VoiceSet, m_n);
}

QString animalModule::getCode() const
{
    return CodeTemplate.arg(clipOfChoice(m_n));
}

QString animalModule::getPythonCode() const
{
    return QString();
}

void animalModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    m_n = modulexml::readInt(element, soundface::ChoiceAttribute);
}

void animalModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    writeParams(element);
}

supermodule* animalModule::clone() const
{
    return new animalModule(*this);
}

QDomElement animalModule::paramElement() const
{
    QDomElement element = modulexml::createParamElement();
    writeParams(element);
    return element;
}

void animalModule::writeParams(QDomElement& element) const
{
    element.setAttribute(soundface::ChoiceAttribute, m_n);
}

void animalModule::OnSelectNumber(int index)
{
    m_n = index + 1;
}

void animalModule::OnSetSpeed()
{
    OnSetParam(SpeedPopupKind);
}
