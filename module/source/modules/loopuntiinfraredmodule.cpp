#include "loopuntiinfraredmodule.h"

#include "blockpattern.h"
#include "innerchaincode.h"
#include "loopshape.h"
#include "sensorcondition.h"

#include <QGraphicsProxyWidget>
#include <QPushButton>

using namespace blockpattern;

namespace
{
const sensorcondition::Sensor& Sensor = sensorcondition::Infrared;
const QString CodeHead = QStringLiteral("while(KT_AI(%1) %2 500)\n{\n");
const QString CodeClose = QStringLiteral("\n}\n");
const QString OverlayPicture = QStringLiteral(":/loopuntilinfread_icon.png");
// Both measured from the container's right edge W.
constexpr int OverlayFromRight = 120;
constexpr int OverlayY = 10;
constexpr int ConditionFromRight = 44;
constexpr int ConditionY = 66;
} // namespace

loopuntiinfraredModule::loopuntiinfraredModule(int type, const QString& iconPath,
                                               const QString& imagePath, const QString& caption)
    : supermodule(type, iconPath, imagePath, caption), m_port(Sensor.defaultPort)
{
    initUi();
}

loopuntiinfraredModule::loopuntiinfraredModule(const loopuntiinfraredModule& other)
    : supermodule(other), m_port(other.m_port), m_conditionFlag(other.m_conditionFlag)
{
    initUi();
}

void loopuntiinfraredModule::initUi()
{
    sensorcondition::buildFace(this, Sensor, m_port, ContainerFirstButtonRect,
                               ContainerSecondButtonRect, m_conditionProxy, m_conditionButton,
                               m_portProxy, m_portButton);
}

QRectF loopuntiinfraredModule::boundingRect() const
{
    return m_containerRect;
}

void loopuntiinfraredModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const loopshape::Extent extent = loopshape::containerExtent(this);
    loopshape::paint(painter, loopshape::SensorLoop, extent);
    drawPicture(painter, OverlayPicture, QPoint(extent.width - OverlayFromRight, OverlayY));
    drawPicture(painter, sensorcondition::conditionPicture(Sensor, m_conditionFlag),
                QPoint(extent.width - ConditionFromRight, ConditionY));
}

QString loopuntiinfraredModule::getCode() const
{
    return sensorcondition::code(CodeHead, Sensor, m_port, m_conditionFlag)
           + innerChainCode(m_left) + CodeClose;
}

QString loopuntiinfraredModule::getPythonCode() const
{
    return QString();
}

QRect loopuntiinfraredModule::unionBounds(int& left, int& top, int& right, int& bottom) const
{
    return tailContainerUnionBounds(left, top, right, bottom);
}

void loopuntiinfraredModule::createCollisionItems()
{
    createTailContainerCollisionItems();
}

void loopuntiinfraredModule::layoutChain()
{
    tailContainerLayoutChain(m_conditionProxy, m_portProxy);
}

void loopuntiinfraredModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    sensorcondition::readParams(element, m_port, m_conditionFlag, m_portButton);
}

void loopuntiinfraredModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    sensorcondition::writeParams(element, m_port, m_conditionFlag);
}

supermodule* loopuntiinfraredModule::clone() const
{
    return new loopuntiinfraredModule(*this);
}

QDomElement loopuntiinfraredModule::paramElement() const
{
    return sensorcondition::paramElement(m_port);
}

void loopuntiinfraredModule::setParamIndex(int index)
{
    sensorcondition::applyParamIndex(index, m_port, m_conditionFlag, m_portButton);
}

void loopuntiinfraredModule::OnSelectNumber(int)
{
    // The port comes from the pop-up, never from the keypad.
}
