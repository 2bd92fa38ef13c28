/*
 * Implements the block without parameters. paint draws the face's background and then its picture,
 * and getCode returns the fixed text. Loading and saving handle only the common module data.
 */
#include "pictureblock.h"

#include "blockpattern.h"
#include "modulexml.h"

using namespace blockpattern;

pictureBlock::pictureBlock(int type, const QString& iconPath, const QString& imagePath,
                           const QString& caption, const PictureFace& face)
    : supermodule(type, iconPath, imagePath, caption), m_face(&face)
{
}

void pictureBlock::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The background is drawn first so that the face picture lies on top of it.
    drawPicture(painter, *m_face->background);
    drawPicture(painter, QString::fromLatin1(m_face->picture));
}

QString pictureBlock::getCode() const
{
    return QString::fromLatin1(m_face->code);
}

QString pictureBlock::getPythonCode() const
{
    return QString();
}

void pictureBlock::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
}

void pictureBlock::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    // The element is written with no attributes of its own, matching loadXml, which reads none.
    appendModuleElement(parent, doc);
}

QDomElement pictureBlock::paramElement() const
{
    // An empty parameter element, because the block has no attribute to carry.
    return modulexml::createParamElement();
}
