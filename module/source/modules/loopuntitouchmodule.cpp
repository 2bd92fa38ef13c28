#include "loopuntitouchmodule.h"

#include "blockpattern.h"
#include "innerchaincode.h"
#include "loopshape.h"
#include "sensorcondition.h"

#include <QGraphicsProxyWidget>
#include <QPushButton>

using namespace blockpattern;

namespace
{
const sensorcondition::Sensor& Sensor = sensorcondition::Touch;
const QString CodeHead = QStringLiteral("while(switch_state(%1) %2 0)\n{\n");
const QString CodeClose = QStringLiteral("\n}\n");
const QString OverlayPicture = QStringLiteral(":/loop_until_touch_icon.png");
// Both measured from the container's right edge W.
constexpr int OverlayFromRight = 120;
constexpr int OverlayY = 10;
constexpr int ConditionFromRight = 44;
constexpr int ConditionY = 20;
} // namespace

loopuntiTouchModule::loopuntiTouchModule(int type, const QString& iconPath,
                                               const QString& imagePath, const QString& caption)
    : supermodule(type, iconPath, imagePath, caption), m_port(Sensor.defaultPort)
{
    initUi();
}

loopuntiTouchModule::loopuntiTouchModule(const loopuntiTouchModule& other)
    : supermodule(other), m_port(other.m_port), m_conditionFlag(other.m_conditionFlag)
{
    initUi();
}

void loopuntiTouchModule::initUi()
{
    sensorcondition::buildFace(this, Sensor, m_port, ContainerFirstButtonRect,
                               ContainerSecondButtonRect, m_conditionProxy, m_conditionButton,
                               m_portProxy, m_portButton);
}

QRectF loopuntiTouchModule::boundingRect() const
{
    return m_containerRect;
}

void loopuntiTouchModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const loopshape::Extent extent = loopshape::containerExtent(this);
    loopshape::paint(painter, loopshape::SensorLoop, extent);
    drawPicture(painter, OverlayPicture, QPoint(extent.width - OverlayFromRight, OverlayY));
    drawPicture(painter, sensorcondition::conditionPicture(Sensor, m_conditionFlag),
                QPoint(extent.width - ConditionFromRight, ConditionY));
}

QString loopuntiTouchModule::getCode() const
{
    return sensorcondition::code(CodeHead, Sensor, m_port, m_conditionFlag)
           + innerChainCode(m_left) + CodeClose;
}

QString loopuntiTouchModule::getPythonCode() const
{
    return QString();
}

QRect loopuntiTouchModule::unionBounds(int& left, int& top, int& right, int& bottom) const
{
    return tailContainerUnionBounds(left, top, right, bottom);
}

void loopuntiTouchModule::createCollisionItems()
{
    createTailContainerCollisionItems();
}

void loopuntiTouchModule::layoutChain()
{
    tailContainerLayoutChain(m_conditionProxy, m_portProxy);
}

void loopuntiTouchModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    sensorcondition::readParams(element, m_port, m_conditionFlag, m_portButton);
}

void loopuntiTouchModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    sensorcondition::writeParams(element, m_port, m_conditionFlag);
}

supermodule* loopuntiTouchModule::clone() const
{
    return new loopuntiTouchModule(*this);
}

QDomElement loopuntiTouchModule::paramElement() const
{
    return sensorcondition::paramElement(m_port);
}

void loopuntiTouchModule::setParamIndex(int index)
{
    sensorcondition::applyParamIndex(index, m_port, m_conditionFlag, m_portButton);
}

void loopuntiTouchModule::OnSelectNumber(int)
{
    // The port comes from the pop-up, never from the keypad.
}
