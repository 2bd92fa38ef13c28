#include "motorclockwisemodule.h"

#include "blockpattern.h"
#include "modulexml.h"
#include "motorport.h"

#include <QGraphicsProxyWidget>
#include <QPushButton>

using namespace blockpattern;

namespace
{
// No line feed: the next block's text continues on the same line.
const QString CodeTemplate = QStringLiteral("speed%1 = -abs(speed%1);set_motor(%1, speed%1);");
const QString FacePicture = QStringLiteral(":/single_motor_clockwise_icon.png");
} // namespace

motorClockwiseModule::motorClockwiseModule(int type, const QString& iconPath,
                                           const QString& imagePath, const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
    initUi();
}

motorClockwiseModule::motorClockwiseModule(const motorClockwiseModule& other)
    : supermodule(other), m_n(other.m_n)
{
    initUi();
}

void motorClockwiseModule::initUi()
{
    m_button = newValueButton(motorport::PortButtonStyle, QString());
    m_proxy = embedButton(this, m_button, WideOneButtonRect);
    connectClick(m_button, [this] { OnSetParam(motorport::PortPopupKind); });
    updateLabel();
}

void motorClockwiseModule::updateLabel()
{
    m_button->setText(motorport::portLetter(m_n));
}

void motorClockwiseModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawPicture(painter, ActionBackground);
    drawPicture(painter, FacePicture);
}

QString motorClockwiseModule::getCode() const
{
    return CodeTemplate.arg(motorport::motorNumber(m_n));
}

QString motorClockwiseModule::getPythonCode() const
{
    return QString();
}

void motorClockwiseModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    m_n = motorport::portIndex(modulexml::readInt(element, motorport::PortAttribute));
    updateLabel();
}

void motorClockwiseModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    writeParams(element);
}

supermodule* motorClockwiseModule::clone() const
{
    return new motorClockwiseModule(*this);
}

QDomElement motorClockwiseModule::paramElement() const
{
    QDomElement element = modulexml::createParamElement();
    writeParams(element);
    return element;
}

void motorClockwiseModule::writeParams(QDomElement& element) const
{
    element.setAttribute(motorport::PortAttribute, m_n);
}

void motorClockwiseModule::setParamIndex(int index)
{
    m_n = motorport::portIndex(index);
    updateLabel();
}
