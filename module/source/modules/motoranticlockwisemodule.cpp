#include "motoranticlockwisemodule.h"

#include "blockpattern.h"
#include "modulexml.h"
#include "motorport.h"

#include <QGraphicsProxyWidget>
#include <QPushButton>

using namespace blockpattern;

namespace
{
// No line feed: the next block's text continues on the same line.
const QString CodeTemplate = QStringLiteral("speed%1 = abs(speed%1);set_motor(%1, speed%1);");
const QString FacePicture = QStringLiteral(":/single_motor_anti_clockwise_icon.png");
} // namespace

motorAntiClockwiseModule::motorAntiClockwiseModule(int type, const QString& iconPath,
                                                   const QString& imagePath, const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
    initUi();
}

motorAntiClockwiseModule::motorAntiClockwiseModule(const motorAntiClockwiseModule& other)
    : supermodule(other), m_n(other.m_n)
{
    initUi();
}

void motorAntiClockwiseModule::initUi()
{
    m_button = newValueButton(motorport::PortButtonStyle, QString());
    m_proxy = embedButton(this, m_button, WideOneButtonRect);
    connectClick(m_button, [this] { OnSetParam(motorport::PortPopupKind); });
    updateLabel();
}

void motorAntiClockwiseModule::updateLabel()
{
    m_button->setText(motorport::portLetter(m_n));
}

void motorAntiClockwiseModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawPicture(painter, ActionBackground);
    drawPicture(painter, FacePicture);
}

QString motorAntiClockwiseModule::getCode() const
{
    return CodeTemplate.arg(motorport::motorNumber(m_n));
}

QString motorAntiClockwiseModule::getPythonCode() const
{
    return QString();
}

void motorAntiClockwiseModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    m_n = motorport::portIndex(modulexml::readInt(element, motorport::PortAttribute));
    updateLabel();
}

void motorAntiClockwiseModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    writeParams(element);
}

supermodule* motorAntiClockwiseModule::clone() const
{
    return new motorAntiClockwiseModule(*this);
}

QDomElement motorAntiClockwiseModule::paramElement() const
{
    QDomElement element = modulexml::createParamElement();
    writeParams(element);
    return element;
}

void motorAntiClockwiseModule::writeParams(QDomElement& element) const
{
    element.setAttribute(motorport::PortAttribute, m_n);
}

void motorAntiClockwiseModule::setParamIndex(int index)
{
    m_n = motorport::portIndex(index);
    updateLabel();
}
