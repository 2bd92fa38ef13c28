/*
 * Undoable block edits on the program canvas: add, delete, move, parameter change and paste. Each
 * command records only keys, positions, DOM elements or clipboard text, and at every step it looks
 * up the live block in moduleMap, acts on it and drops the pointer again. Work that needs the view
 * goes to helpers: addPaletteBlock for adds, treesnapshot for delete and restore, clipboardchains
 * for paste, and removeCreatedBlocks to take back what add or paste built. Every step that changes
 * the canvas sets projectModified.
 */
#include "moduleundocommand.h"

#include "blockkeys.h"
#include "canvasdocking.h"
#include "clipboardchains.h"
#include "createdblocks.h"
#include "ktprogramscene.h"
#include "ktprogramview.h"
#include "palettedrop.h"
#include "programstate.h"
#include "supermodule.h"

#include <QGraphicsScene>

namespace moduleUndoCommand
{
namespace
{
// The program view whose scene this is, if any.
KTProgramView* viewOf(const QGraphicsScene* scene)
{
    // Null when no view is registered or the registered view shows another scene.
    if (programViewInstance && programViewInstance->scene() == scene)
        return programViewInstance;
    return nullptr;
}
} // namespace

// ---------------------------------------------------------------------------

addCommand::addCommand(QGraphicsScene* scene, QPointF pos, int typeId, int key)
    : m_scene(scene), m_pos(pos), m_typeId(typeId), m_key(key)
{
}

void addCommand::redo()
{
    // addPaletteBlock enters the new block in moduleMap under m_key, so undo and later commands
    // find it by that key.
    m_module = addPaletteBlock(m_scene, m_pos, m_typeId, m_key);
    // A type the catalogue lacks builds nothing and leaves the project unmodified.
    if (m_module)
        projectModified = true;
    m_module = nullptr;
}

void addCommand::undo()
{
    m_module = moduleMap.value(m_key);
    if (!m_module)
        return;
    // Blocks docked behind or inside it since are the user's: they stay.
    createdblocks::removeCreatedBlocks(viewOf(m_scene), {m_key});
    m_module = nullptr;
    projectModified = true;
}

// ---------------------------------------------------------------------------

deleteCommand::deleteCommand(KTProgramView* view, int key, const QDomElement& element, QPointF pos)
    : m_view(view), m_key(key)
{
    m_snapshot.node = element;
    m_snapshot.document = element.ownerDocument();
    m_snapshot.pos = pos;
}

void deleteCommand::redo()
{
    m_module = moduleMap.value(m_key);
    // Taken afresh at every step: blocks docked into the tree since the last
    // undo go and come back with it.
    if (m_module)
        m_snapshot = treesnapshot::take(*m_view, m_module, m_snapshot.pos);
    m_view->removeModuleTree(m_module);
    m_module = nullptr;
    projectModified = true;
}

void deleteCommand::undo()
{
    m_module = treesnapshot::restore(*m_view, m_snapshot);
    if (m_module)
        emit m_view->moduleUpdateSignal();
    m_module = nullptr;
    projectModified = true;
}

// ---------------------------------------------------------------------------

moveCommand::moveCommand(int key, QPointF oldPos, QPointF newPos)
    : m_oldPos(oldPos), m_newPos(newPos), m_key(key)
{
}

void moveCommand::moveTo(QPointF pos)
{
    m_module = moduleMap.value(m_key);
    if (!m_module)
        return;
    m_module->setPos(pos);
    // The block re-docks at each position, so undo docks it back where it hung before the move.
    snapWithinNesting(m_module);
    m_module->updateTree();
    if (QGraphicsScene* scene = m_module->scene())
        scene->update();
    m_module = nullptr;
    projectModified = true;
}

void moveCommand::redo()
{
    moveTo(m_newPos);
}

void moveCommand::undo()
{
    moveTo(m_oldPos);
}

// ---------------------------------------------------------------------------

modifyCommand::modifyCommand(int key, const QDomElement& oldElement, const QDomElement& newElement)
    : m_oldElement(oldElement), m_newElement(newElement), m_key(key)
{
}

void modifyCommand::load(const QDomElement& wrapper)
{
    m_module = moduleMap.value(m_key);
    if (!m_module)
        return;
    // The wrapper holds the block's "module" element as its first child; loadXml reads the
    // parameters from it.
    m_module->loadXml(wrapper.firstChildElement());
    // The element's own "moduleKey" must not move the block out of the map.
    m_module->m_moduleKey = m_key;
    m_module->update();
    m_module = nullptr;
    projectModified = true;
    if (programViewInstance)
        programViewInstance->noteParameterEdited();
}

void modifyCommand::redo()
{
    load(m_newElement);
}

void modifyCommand::undo()
{
    load(m_oldElement);
}

// ---------------------------------------------------------------------------

pasteCommand::pasteCommand(KTProgramView* view, QPointF pos, const QString& text)
    : m_view(view), m_pos(pos), m_text(text)
{
}

void pasteCommand::redo()
{
    m_headKey = 0;
    const QList<supermodule*> heads = clipboardchains::readChains(m_view->programScene(), m_text);
    QList<supermodule*> blocks;
    for (supermodule* head : heads)
        blocks += blockkeys::treeBlocks(head);
    // On the first redo m_keys is empty and the blocks keep the keys readChains gave them; later
    // redos hand out the recorded keys again.
    if (!m_keys.isEmpty())
        blockkeys::assignKeys(blocks, m_keys);
    // The keys the blocks really have: undo must never reach another block.
    m_keys = blockkeys::keysOf(blocks);

    for (supermodule* head : heads)
    {
        head->setPos(m_pos);
        head->layoutChain();
        head->updateTreeOpacity();
        // Ends as the key of the last head; stays 0 when the text yields no chains.
        m_headKey = head->m_moduleKey;
    }
    projectModified = true;
}

void pasteCommand::undo()
{
    // Removes exactly the recorded keys, including blocks built by the paste that were later
    // docked elsewhere.
    createdblocks::removeCreatedBlocks(m_view, m_keys);
    projectModified = true;
}

} // namespace moduleUndoCommand
