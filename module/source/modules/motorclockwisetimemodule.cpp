#include "motorclockwisetimemodule.h"

#include "blockpattern.h"
#include "modulexml.h"
#include "motorport.h"

#include <QGraphicsProxyWidget>
#include <QPushButton>

using namespace blockpattern;

namespace
{
const QString CodeTemplate = QStringLiteral(
    "speed%1 = -abs(speed%1);\nset_motor(%1, speed%1);\nwait(%2);\nset_motor(%1, 0);\n");
const QString FacePicture = QStringLiteral(":/single_motor_clockwise_icon.png");
} // namespace

motorClockwiseTimeModule::motorClockwiseTimeModule(int type, const QString& iconPath,
                                                   const QString& imagePath, const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
    initUi();
}

motorClockwiseTimeModule::motorClockwiseTimeModule(const motorClockwiseTimeModule& other)
    : supermodule(other), m_n(other.m_n), m_time(other.m_time)
{
    initUi();
}

void motorClockwiseTimeModule::initUi()
{
    m_timeButton = newNumberButton(motorport::TimeButtonStyle, TimeKeys, QString());
    m_timeProxy = embedButton(this, m_timeButton, FirstOfTwoButtonRect);
    connectClick(m_timeButton, [this] { OnSetNumber(TimeKeys); });
    relayTypedKeys(m_timeButton, this, RefusedKeys::PassOn);

    m_portButton = newValueButton(motorport::SmallPortButtonStyle, QString());
    m_portProxy = embedButton(this, m_portButton, SecondOfTwoButtonRect);
    connectClick(m_portButton, [this] { OnSetParam(motorport::PortPopupKind); });
    updateLabel();
}

void motorClockwiseTimeModule::updateLabel()
{
    m_portButton->setText(motorport::portLetter(m_n));
    m_timeButton->setText(numberText(m_time));
}

void motorClockwiseTimeModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawPicture(painter, ActionBackground);
    drawPicture(painter, FacePicture);
    drawPicture(painter, TimeIconPicture, TimeIconPos);
}

QString motorClockwiseTimeModule::getCode() const
{
    return CodeTemplate.arg(motorport::motorNumber(m_n)).arg(numberText(m_time));
}

QString motorClockwiseTimeModule::getPythonCode() const
{
    return QString();
}

void motorClockwiseTimeModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    m_n = motorport::portIndex(modulexml::readInt(element, motorport::PortAttribute));
    m_time = readTimeAttribute(element, motorport::TimeAttribute).first;
    updateLabel();
}

void motorClockwiseTimeModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    writeParams(element);
}

supermodule* motorClockwiseTimeModule::clone() const
{
    return new motorClockwiseTimeModule(*this);
}

QDomElement motorClockwiseTimeModule::paramElement() const
{
    QDomElement element = modulexml::createParamElement();
    writeParams(element);
    return element;
}

void motorClockwiseTimeModule::writeParams(QDomElement& element) const
{
    element.setAttribute(motorport::PortAttribute, m_n);
    setFloatAttribute(element, motorport::TimeAttribute, m_time);
}

void motorClockwiseTimeModule::setParamIndex(int index)
{
    m_n = motorport::portIndex(index);
    updateLabel();
}

void motorClockwiseTimeModule::OnSelectNumber(int key)
{
    applyNumberKey(m_timeButton, key, m_time);
}
