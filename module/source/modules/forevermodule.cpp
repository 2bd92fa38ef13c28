/*
 * The endless loop: a loopBlock of the EndlessLoop shape whose head is the bare while(1) opening.
 * It has no parameters, so loading reads only the common attributes and saving writes a bare
 * element.
 */
#include "forevermodule.h"

#include "modulexml.h"

namespace
{
const QString CodeHead = QStringLiteral("while(1)\n{\n");
} // namespace

foreverModule::foreverModule(int type, const QString& iconPath, const QString& imagePath,
                             const QString& caption)
    : loopBlock(type, iconPath, imagePath, caption, loopshape::EndlessLoop)
{
}

foreverModule::foreverModule(const foreverModule& other) : loopBlock(other) {}

QString foreverModule::codeHead() const
{
    return CodeHead;
}

void foreverModule::createCollisionItems()
{
    // The head container's "Left" connector and rectangle, but no "Next".
    loopBlock::createCollisionItems();
    // The base builds a "Next" connector. Deleting it right away and nulling the pointer leaves
    // nothing after the loop to snap onto.
    delete m_nextItem;
    m_nextItem = nullptr;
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
