#include "waituntiinfraredmodule.h"

#include "blockpattern.h"
#include "sensorcondition.h"

#include <QGraphicsProxyWidget>
#include <QPushButton>

using namespace blockpattern;

namespace
{
const sensorcondition::Sensor& Sensor = sensorcondition::Infrared;
const QString CodeTemplate = QStringLiteral("while(KT_AI(%1) %2 500)\n{\nwait(0.1);\n}\n");
const QString ControlBackground = QStringLiteral(":/control_icon_nol_140x120.png");
const QString FacePicture = QStringLiteral(":/waituntilinfread_icon.png");
const QPoint ConditionPos(83, 55);
} // namespace

waituntiinfraredModule::waituntiinfraredModule(int type, const QString& iconPath,
                                               const QString& imagePath, const QString& caption)
    : supermodule(type, iconPath, imagePath, caption), m_port(Sensor.defaultPort)
{
    initUi();
}

waituntiinfraredModule::waituntiinfraredModule(const waituntiinfraredModule& other)
    : supermodule(other), m_port(other.m_port), m_conditionFlag(other.m_conditionFlag)
{
    initUi();
}

void waituntiinfraredModule::initUi()
{
    sensorcondition::buildFace(this, Sensor, m_port, FirstOfTwoButtonRect, SecondOfTwoButtonRect,
                               m_conditionProxy, m_conditionButton, m_portProxy, m_portButton);
}

void waituntiinfraredModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawPicture(painter, ControlBackground);
    drawPicture(painter, FacePicture);
    drawPicture(painter, sensorcondition::conditionPicture(Sensor, m_conditionFlag),
                ConditionPos);
}

QString waituntiinfraredModule::getCode() const
{
    return sensorcondition::code(CodeTemplate, Sensor, m_port, m_conditionFlag);
}

QString waituntiinfraredModule::getPythonCode() const
{
    return QString();
}

void waituntiinfraredModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    sensorcondition::readParams(element, m_port, m_conditionFlag, m_portButton);
}

void waituntiinfraredModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    sensorcondition::writeParams(element, m_port, m_conditionFlag);
}

supermodule* waituntiinfraredModule::clone() const
{
    return new waituntiinfraredModule(*this);
}

QDomElement waituntiinfraredModule::paramElement() const
{
    return sensorcondition::paramElement(m_port);
}

void waituntiinfraredModule::setParamIndex(int index)
{
    sensorcondition::applyParamIndex(index, m_port, m_conditionFlag, m_portButton);
}
