#include "closeallmodule.h"

#include "blockpattern.h"
#include "expressionface.h"
#include "modulexml.h"

using namespace blockpattern;

namespace
{
// Two calls on one line, twelve blanks between them.
const QString Code = QStringLiteral(
    "disp_custom(2,(LedMaritx){{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}});            "
    "disp_custom(3,(LedMaritx){{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}});");
const QString FacePicture = QStringLiteral(":/expression/close_icon.png");
} // namespace

closeAllModule::closeAllModule(int type, const QString& iconPath, const QString& imagePath,
                               const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
}

closeAllModule::closeAllModule(const closeAllModule& other) : supermodule(other) {}

void closeAllModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    drawPicture(painter, expressionface::Background);
    drawPicture(painter, FacePicture);
}

QString closeAllModule::getCode() const
{
    return Code;
}

QString closeAllModule::getPythonCode() const
{
    return QString();
}

void closeAllModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
}

void closeAllModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    appendModuleElement(parent, doc);
}

supermodule* closeAllModule::clone() const
{
    return new closeAllModule(*this);
}

QDomElement closeAllModule::paramElement() const
{
    return modulexml::createParamElement();
}
