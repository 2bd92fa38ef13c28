#include "turnleftmodule.h"

#include "blockpattern.h"
#include "modulexml.h"

using namespace blockpattern;

namespace
{
// No line feed: the next block's text continues on the same line.
const QString CodeText = QStringLiteral("set_motor(1, -speed1);set_motor(2, -speed2);");
const QString FacePicture = QStringLiteral(":/turn_left_icon.png");
} // namespace

turnleftModule::turnleftModule(int type, const QString& iconPath, const QString& imagePath,
                               const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
}

turnleftModule::turnleftModule(const turnleftModule& other) : supermodule(other) {}

void turnleftModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawPicture(painter, ActionBackground);
    drawPicture(painter, FacePicture);
}

QString turnleftModule::getCode() const
{
    return CodeText;
}

QString turnleftModule::getPythonCode() const
{
    return QString();
}

void turnleftModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
}

void turnleftModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    appendModuleElement(parent, doc);
}

supermodule* turnleftModule::clone() const
{
    return new turnleftModule(*this);
}

QDomElement turnleftModule::paramElement() const
{
    return modulexml::createParamElement();
}
