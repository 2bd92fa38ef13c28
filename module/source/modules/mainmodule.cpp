/*
 * The fixed start block. It draws one picture in a 140 × 120 box, and its C text opens user_main
 * and declares the four speed variables. Loading and saving use only the supermodule common-XML
 * helpers.
 */
#include "mainmodule.h"

#include "blockpattern.h"
#include "modulexml.h"

#include <QPainter>

namespace
{
const char* const StartPicture = ":/main.png";
}

const QString mainModule::CodeText =
    QStringLiteral("void user_main()\n{\nint speed1 = 50,speed2 = 50,speed3 = 50, speed4 = 50;\n");

mainModule::mainModule(int type, const QString& iconPath, const QString& imagePath,
                       const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
}

QRectF mainModule::boundingRect() const
{
    // The size is fixed and does not depend on the picture's real size.
    return QRectF(0, 0, 140, 120);
}

void mainModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->drawPixmap(0, 0, blockpattern::picture(QString::fromLatin1(StartPicture)));
}

QString mainModule::getCode() const
{
    return CodeText;
}

QString mainModule::getPythonCode() const
{
    return QString();
}

void mainModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
}

void mainModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    // Writes only the common module element.
    appendModuleElement(parent, doc);
}

supermodule* mainModule::clone() const
{
    // Returns null, so every caller of clone has to check for it.
    return nullptr;
}

QDomElement mainModule::paramElement() const
{
    // The start block has no parameters, so it returns a bare "module" element.
    return modulexml::createParamElement();
}
