#include "turnrightmodule.h"

#include "blockpattern.h"
#include "modulexml.h"

using namespace blockpattern;

namespace
{
// No line feed: the next block's text continues on the same line.
const QString CodeText = QStringLiteral("set_motor(1, speed1);set_motor(2, speed2);");
const QString FacePicture = QStringLiteral(":/turn_right_icon.png");
} // namespace

turnrightModule::turnrightModule(int type, const QString& iconPath, const QString& imagePath,
                                 const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
}

turnrightModule::turnrightModule(const turnrightModule& other) : supermodule(other) {}

void turnrightModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawPicture(painter, ActionBackground);
    drawPicture(painter, FacePicture);
}

QString turnrightModule::getCode() const
{
    return CodeText;
}

QString turnrightModule::getPythonCode() const
{
    return QString();
}

void turnrightModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
}

void turnrightModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    appendModuleElement(parent, doc);
}

supermodule* turnrightModule::clone() const
{
    return new turnrightModule(*this);
}

QDomElement turnrightModule::paramElement() const
{
    return modulexml::createParamElement();
}
