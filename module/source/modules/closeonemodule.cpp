/*
 * Defines the block that clears one LED matrix. m_port picks the port, and a value button shows it
 * and opens the port pop-up at its own centre. The choice returns through setParamIndex. getCode
 * maps the port through displayport::emittedPort. saveXml and paramElement share writeParams, so
 * the file and the parameter element carry the same attribute.
 */
#include "closeonemodule.h"

#include "blockpattern.h"
#include "displayport.h"
#include "expressionface.h"
#include "modulexml.h"

using namespace blockpattern;

namespace
{
const QString CodeTemplate =
    QStringLiteral("disp_custom(%1,(LedMaritx){{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}});");
const QString FacePicture = QStringLiteral(":/expression/close_one_icon.png");
} // namespace

// A new block starts on displayport::DefaultPort before initUi labels the button with it.
closeOneModule::closeOneModule(int type, const QString& iconPath, const QString& imagePath,
                               const QString& caption)
    : supermodule(type, iconPath, imagePath, caption), m_port(displayport::DefaultPort)
{
    initUi();
}

closeOneModule::closeOneModule(const closeOneModule& other)
    : supermodule(other), m_port(other.m_port)
{
    // The copy builds a button of its own, labelled with the copied port.
    initUi();
}

void closeOneModule::initUi()
{
    m_button =
        newValueButton(this, OneButtonRect, expressionface::wideButtonStyle(StyleText::White),
                       QString::number(m_port));
    connectClick(m_button,
                 [this] { OnSetParamByPos(displayport::PortPopupKind, buttonCentreX(m_button)); });
}

void closeOneModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawPicture(painter, expressionface::Background);
    drawPicture(painter, FacePicture);
}

QString closeOneModule::getCode() const
{
    return CodeTemplate.arg(displayport::emittedPort(m_port));
}

QString closeOneModule::getPythonCode() const
{
    // This block yields no Python text, only an empty string.
    return QString();
}

void closeOneModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    m_port = modulexml::readInt(element, displayport::PortAttribute);
    // The face must follow the loaded port, or the button would keep showing the old one.
    m_button->setText(QString::number(m_port));
}

void closeOneModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    writeParams(element);
}

supermodule* closeOneModule::clone() const
{
    return new closeOneModule(*this);
}

QDomElement closeOneModule::paramElement() const
{
    QDomElement element = modulexml::createParamElement();
    writeParams(element);
    return element;
}

void closeOneModule::writeParams(QDomElement& element) const
{
    element.setAttribute(displayport::PortAttribute, m_port);
}

void closeOneModule::setParamIndex(int index)
{
    // Pop-up index 0 stands for displayport::FirstPopupPort, so index k gives that port plus k.
    m_port = index + displayport::FirstPopupPort;
    m_button->setText(QString::number(m_port));
}
