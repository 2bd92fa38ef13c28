#include "turnlefttimemodule.h"

#include "blockpattern.h"
#include "drivetime.h"
#include "modulexml.h"

#include <QGraphicsProxyWidget>

#include <tuple>

using namespace blockpattern;

namespace
{
const QString CodeTemplate =
    QStringLiteral("set_motor(1, -speed1);\nset_motor(2, -speed2);\nwait(%1);\nset_motor(1, "
                   "0);\nset_motor(2, 0);\n");
const QString FacePicture = QStringLiteral(":/turn_left_icon.png");
} // namespace

turnLeftTimeModule::turnLeftTimeModule(int type, const QString& iconPath, const QString& imagePath,
                                       const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
    initUi();
}

turnLeftTimeModule::turnLeftTimeModule(const turnLeftTimeModule& other)
    : supermodule(other), m_n(other.m_n)
{
    initUi();
}

void turnLeftTimeModule::initUi()
{
    m_button = newNumberButton(drivetime::ButtonStyle, TimeKeys, numberText(m_n));
    m_proxy = embedButton(this, m_button, OneButtonRect);
    connectClick(m_button, [this] { OnSetNumber(TimeKeys); });
    relayTypedKeys(m_button, this, RefusedKeys::PassOn);
}

void turnLeftTimeModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawPicture(painter, ActionBackground);
    drawPicture(painter, FacePicture);
    drawPicture(painter, TimeIconPicture, TimeIconPos);
}

QString turnLeftTimeModule::getCode() const
{
    return CodeTemplate.arg(numberText(m_n));
}

QString turnLeftTimeModule::getPythonCode() const
{
    return QString();
}

void turnLeftTimeModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    QString shown;
    std::tie(m_n, shown) = readTimeAttribute(element, drivetime::TimeAttribute);
    m_button->setText(shown);
}

void turnLeftTimeModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    writeParams(element);
}

supermodule* turnLeftTimeModule::clone() const
{
    return new turnLeftTimeModule(*this);
}

QDomElement turnLeftTimeModule::paramElement() const
{
    QDomElement element = modulexml::createParamElement();
    writeParams(element);
    return element;
}

void turnLeftTimeModule::writeParams(QDomElement& element) const
{
    setFloatAttribute(element, drivetime::TimeAttribute, m_n);
}

void turnLeftTimeModule::OnSelectNumber(int key)
{
    applyNumberKey(m_button, key, m_n);
}
