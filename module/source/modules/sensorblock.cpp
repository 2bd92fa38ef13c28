/*
 * Implements the sensor wait blocks and sensor loops by passing their work to sensorcondition. The
 * block holds the port and the condition flag. Each step of building the face, producing code,
 * reading, writing and applying the pop-up's index takes the sensor from the class's SensorKind
 * together with those two values. The subclass gives the button rectangles to both constructors,
 * because a copy rebuilds its buttons too.
 */
#include "sensorblock.h"

#include "blockpattern.h"

using namespace blockpattern;

// A new block starts on its sensor's default port, with the flag true.
sensorBlock::sensorBlock(int type, const QString& iconPath, const QString& imagePath,
                         const QString& caption, const SensorKind& kind, const QRect& conditionRect,
                         const QRect& portRect)
    : supermodule(type, iconPath, imagePath, caption), m_port(kind.sensor->defaultPort),
      m_kind(&kind)
{
    initUi(conditionRect, portRect);
}

// The copy takes the port, the flag and the kind, but makes its own buttons in the rectangles the
// subclass passes in.
sensorBlock::sensorBlock(const sensorBlock& other, const QRect& conditionRect,
                         const QRect& portRect)
    : supermodule(other), m_port(other.m_port), m_conditionFlag(other.m_conditionFlag),
      m_kind(other.m_kind)
{
    initUi(conditionRect, portRect);
}

void sensorBlock::initUi(const QRect& conditionRect, const QRect& portRect)
{
    sensorcondition::buildFace(this, *m_kind->sensor, m_port, conditionRect, portRect,
                               m_conditionButton, m_portButton);
}

QString sensorBlock::conditionPicture() const
{
    // The picture depends only on the sensor and the flag, not on the port.
    return sensorcondition::conditionPicture(*m_kind->sensor, m_conditionFlag);
}

QString sensorBlock::getCode() const
{
    return sensorcondition::code(QString::fromLatin1(m_kind->codeTemplate), *m_kind->sensor, m_port,
                                 m_conditionFlag);
}

QString sensorBlock::getPythonCode() const
{
    return QString();
}

void sensorBlock::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    sensorcondition::readParams(element, m_port, m_conditionFlag, m_portButton);
}

void sensorBlock::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    sensorcondition::writeParams(element, m_port, m_conditionFlag);
}

QDomElement sensorBlock::paramElement() const
{
    // Unlike saveXml, the parameter element is built from the port alone; the flag is not passed.
    return sensorcondition::paramElement(m_port);
}

void sensorBlock::setParamIndex(int index)
{
    sensorcondition::applyParamIndex(index, m_port, m_conditionFlag, m_portButton);
}
