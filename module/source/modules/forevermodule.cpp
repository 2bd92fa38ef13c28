#include "forevermodule.h"

#include "blockpattern.h"
#include "innerchaincode.h"
#include "loopshape.h"
#include "modulexml.h"

using namespace blockpattern;

namespace
{
const QString CodeHead = QStringLiteral("while(1)\n{\n");
const QString CodeClose = QStringLiteral("}");
const QString RepeatPicture = QStringLiteral(":/repeat_icon.png");
} // namespace

foreverModule::foreverModule(int type, const QString& iconPath, const QString& imagePath,
                             const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
}

foreverModule::foreverModule(const foreverModule& other) : supermodule(other) {}

QRectF foreverModule::boundingRect() const
{
    return m_containerRect;
}

void foreverModule::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    loopshape::paint(painter, loopshape::EndlessLoop, loopshape::containerExtent(this));
    drawPicture(painter, RepeatPicture);
}

QString foreverModule::getCode() const
{
    return CodeHead + innerChainCode(m_left) + CodeClose;
}

QString foreverModule::getPythonCode() const
{
    return QString();
}

QRect foreverModule::unionBounds(int& left, int& top, int& right, int& bottom) const
{
    return headContainerUnionBounds(left, top, right, bottom);
}

void foreverModule::createCollisionItems()
{
    // The head container's "Left" connector and rectangle, but no "Next".
    createHeadContainerCollisionItems();
    delete m_nextItem;
    m_nextItem = nullptr;
}

void foreverModule::layoutBlock()
{
    headContainerLayoutChain();
}

void foreverModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
}

void foreverModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    appendModuleElement(parent, doc);
}

supermodule* foreverModule::clone() const
{
    return new foreverModule(*this);
}

QDomElement foreverModule::paramElement() const
{
    return modulexml::createParamElement();
}
