#include "backforwardmodule.h"

#include "blockpattern.h"
#include "modulexml.h"

using namespace blockpattern;

namespace
{
// Begins with a line feed and ends without one: the next block's text
// continues on the last line.
const QString CodeText = QStringLiteral("\nset_motor(1, -speed1);\nset_motor(2, speed2);");
const QString FacePicture = QStringLiteral(":/move_backforward.png");
} // namespace

backforwardModule::backforwardModule(int type, const QString& iconPath, const QString& imagePath,
                                     const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
}

backforwardModule::backforwardModule(const backforwardModule& other) : supermodule(other) {}

void backforwardModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawPicture(painter, ActionBackground);
    drawPicture(painter, FacePicture);
}

QString backforwardModule::getCode() const
{
    return CodeText;
}

QString backforwardModule::getPythonCode() const
{
    return QString();
}

void backforwardModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
}

void backforwardModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    appendModuleElement(parent, doc);
}

supermodule* backforwardModule::clone() const
{
    return new backforwardModule(*this);
}

QDomElement backforwardModule::paramElement() const
{
    return modulexml::createParamElement();
}
