#include "stopmovingmodule.h"

#include "blockpattern.h"
#include "modulexml.h"

using namespace blockpattern;

namespace
{
// No line feed: the next block's text continues on the same line.
const QString CodeText =
    QStringLiteral("set_motor(1,0);set_motor(2,0);set_motor(3,0);set_motor(4,0);");
const QString FacePicture = QStringLiteral(":/stop_moving_icon.png");
} // namespace

stopMovingModule::stopMovingModule(int type, const QString& iconPath, const QString& imagePath,
                                   const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
}

stopMovingModule::stopMovingModule(const stopMovingModule& other) : supermodule(other) {}

void stopMovingModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawPicture(painter, ActionBackground);
    drawPicture(painter, FacePicture);
}

QString stopMovingModule::getCode() const
{
    return CodeText;
}

QString stopMovingModule::getPythonCode() const
{
    return QString();
}

void stopMovingModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
}

void stopMovingModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    appendModuleElement(parent, doc);
}

supermodule* stopMovingModule::clone() const
{
    return new stopMovingModule(*this);
}

QDomElement stopMovingModule::paramElement() const
{
    return modulexml::createParamElement();
}
