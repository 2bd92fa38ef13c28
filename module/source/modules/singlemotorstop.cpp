#include "singlemotorstop.h"

#include "blockpattern.h"
#include "modulexml.h"
#include "motorport.h"

#include <QGraphicsProxyWidget>
#include <QPushButton>

using namespace blockpattern;

namespace
{
const QString CodeTemplate = QStringLiteral("set_motor(%1, 0);\n");
const QString FacePicture = QStringLiteral(":/single_motor_stop_icon.png");
} // namespace

singleMotorStop::singleMotorStop(int type, const QString& iconPath, const QString& imagePath,
                                 const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
    initUi();
}

singleMotorStop::singleMotorStop(const singleMotorStop& other) : supermodule(other), m_n(other.m_n)
{
    initUi();
}

void singleMotorStop::initUi()
{
    m_button = newValueButton(motorport::PortButtonStyle, QString());
    m_proxy = embedButton(this, m_button, WideOneButtonRect);
    connectClick(m_button, [this] { OnSetParam(motorport::PortPopupKind); });
    updateLabel();
}

void singleMotorStop::updateLabel()
{
    m_button->setText(motorport::portLetter(m_n));
}

void singleMotorStop::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawPicture(painter, ActionBackground);
    drawPicture(painter, FacePicture);
}

QString singleMotorStop::getCode() const
{
    return CodeTemplate.arg(motorport::motorNumber(m_n));
}

QString singleMotorStop::getPythonCode() const
{
    return QString();
}

void singleMotorStop::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    m_n = motorport::portIndex(modulexml::readInt(element, motorport::PortAttribute));
    updateLabel();
}

void singleMotorStop::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    writeParams(element);
}

supermodule* singleMotorStop::clone() const
{
    return new singleMotorStop(*this);
}

QDomElement singleMotorStop::paramElement() const
{
    QDomElement element = modulexml::createParamElement();
    writeParams(element);
    return element;
}

void singleMotorStop::writeParams(QDomElement& element) const
{
    element.setAttribute(motorport::PortAttribute, m_n);
}

void singleMotorStop::setParamIndex(int index)
{
    m_n = motorport::portIndex(index);
    updateLabel();
}
