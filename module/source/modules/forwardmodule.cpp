#include "forwardmodule.h"

#include "blockpattern.h"
#include "modulexml.h"

using namespace blockpattern;

namespace
{
// No line feed: the next block's text continues on the same line.
const QString CodeText = QStringLiteral("set_motor(1, speed1);set_motor(2, -speed2);");
const QString FacePicture = QStringLiteral(":/move_forward_icon.png");
} // namespace

forwardModule::forwardModule(int type, const QString& iconPath, const QString& imagePath,
                             const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
}

forwardModule::forwardModule(const forwardModule& other) : supermodule(other) {}

void forwardModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawPicture(painter, ActionBackground);
    drawPicture(painter, FacePicture);
}

QString forwardModule::getCode() const
{
    return CodeText;
}

QString forwardModule::getPythonCode() const
{
    return QString();
}

void forwardModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
}

void forwardModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    appendModuleElement(parent, doc);
}

supermodule* forwardModule::clone() const
{
    return new forwardModule(*this);
}

QDomElement forwardModule::paramElement() const
{
    return modulexml::createParamElement();
}
