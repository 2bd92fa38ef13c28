#include "waituntitouchmodule.h"

#include "blockpattern.h"
#include "sensorcondition.h"

#include <QGraphicsProxyWidget>
#include <QPushButton>

using namespace blockpattern;

namespace
{
const sensorcondition::Sensor& Sensor = sensorcondition::Touch;
const QString CodeTemplate = QStringLiteral("while(switch_state(%1) %2 0)\n{\nwait(0.1);\n}\n");
const QString ControlBackground = QStringLiteral(":/control_icon_nol_140x120.png");
const QString FacePicture = QStringLiteral(":/wait_until_touch_icon.png");
const QPoint ConditionPos(86, 10);
} // namespace

waituntiTouchModule::waituntiTouchModule(int type, const QString& iconPath,
                                               const QString& imagePath, const QString& caption)
    : supermodule(type, iconPath, imagePath, caption), m_port(Sensor.defaultPort)
{
    initUi();
}

waituntiTouchModule::waituntiTouchModule(const waituntiTouchModule& other)
    : supermodule(other), m_port(other.m_port), m_conditionFlag(other.m_conditionFlag)
{
    initUi();
}

void waituntiTouchModule::initUi()
{
    sensorcondition::buildFace(this, Sensor, m_port, FirstOfTwoButtonRect, SecondOfTwoButtonRect,
                               m_conditionProxy, m_conditionButton, m_portProxy, m_portButton);
}

void waituntiTouchModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawPicture(painter, ControlBackground);
    drawPicture(painter, FacePicture);
    drawPicture(painter, sensorcondition::conditionPicture(Sensor, m_conditionFlag),
                ConditionPos);
}

QString waituntiTouchModule::getCode() const
{
    return sensorcondition::code(CodeTemplate, Sensor, m_port, m_conditionFlag);
}

QString waituntiTouchModule::getPythonCode() const
{
    return QString();
}

void waituntiTouchModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    sensorcondition::readParams(element, m_port, m_conditionFlag, m_portButton);
}

void waituntiTouchModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    sensorcondition::writeParams(element, m_port, m_conditionFlag);
}

supermodule* waituntiTouchModule::clone() const
{
    return new waituntiTouchModule(*this);
}

QDomElement waituntiTouchModule::paramElement() const
{
    return sensorcondition::paramElement(m_port);
}

void waituntiTouchModule::setParamIndex(int index)
{
    sensorcondition::applyParamIndex(index, m_port, m_conditionFlag, m_portButton);
}
