#include "movewaitmodule.h"

#include "blockpattern.h"
#include "drivetime.h"
#include "modulexml.h"

#include <QGraphicsProxyWidget>

#include <tuple>

using namespace blockpattern;

namespace
{
const QString CodeTemplate = QStringLiteral("wait(%1);\n");
const QString FacePicture = QStringLiteral(":/move_wait.png");
} // namespace

moveWaitModule::moveWaitModule(int type, const QString& iconPath, const QString& imagePath,
                               const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
    initUi();
}

moveWaitModule::moveWaitModule(const moveWaitModule& other) : supermodule(other), m_n(other.m_n)
{
    initUi();
}

void moveWaitModule::initUi()
{
    m_button = newNumberButton(drivetime::ButtonStyle, TimeKeys, numberText(m_n));
    m_proxy = embedButton(this, m_button, WideOneButtonRect);
    connectClick(m_button, [this] { OnSetNumber(TimeKeys); });
    relayTypedKeys(m_button, this, RefusedKeys::PassOn);
}

void moveWaitModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawPicture(painter, ActionBackground);
    drawPicture(painter, FacePicture);
}

QString moveWaitModule::getCode() const
{
    return CodeTemplate.arg(numberText(m_n));
}

QString moveWaitModule::getPythonCode() const
{
    return QString();
}

void moveWaitModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
    QString shown;
    std::tie(m_n, shown) = readTimeAttribute(element, drivetime::TimeAttribute);
    m_button->setText(shown);
}

void moveWaitModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    QDomElement element = appendModuleElement(parent, doc);
    writeParams(element);
}

supermodule* moveWaitModule::clone() const
{
    return new moveWaitModule(*this);
}

QDomElement moveWaitModule::paramElement() const
{
    QDomElement element = modulexml::createParamElement();
    writeParams(element);
    return element;
}

void moveWaitModule::writeParams(QDomElement& element) const
{
    setFloatAttribute(element, drivetime::TimeAttribute, m_n);
}

void moveWaitModule::OnSelectNumber(int key)
{
    applyNumberKey(m_button, key, m_n);
}
