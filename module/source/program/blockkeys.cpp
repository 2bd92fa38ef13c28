/*
 * Reads and rewrites the keys under which the global moduleMap holds blocks, keeping each block's
 * m_moduleKey and its map entry in step.
 */
#include "blockkeys.h"

#include "supermodule.h"

#include <QDebug>

namespace blockkeys
{

int keyOf(const supermodule* block)
{
    if (!block)
        return 0;
    // The map is searched by value; the result is 0 when no entry holds the block.
    return moduleMap.key(const_cast<supermodule*>(block), 0);
}

QList<supermodule*> treeBlocks(supermodule* head)
{
    QList<supermodule*> blocks;
    if (head)
        head->forEachInTree([&blocks](supermodule* block) { blocks.append(block); });
    return blocks;
}

QList<int> keysOf(const QList<supermodule*>& blocks)
{
    QList<int> keys;
    keys.reserve(blocks.size());
    for (const supermodule* block : blocks)
        keys.append(block->m_moduleKey);
    return keys;
}

bool assignKeys(const QList<supermodule*>& blocks, const QList<int>& keys)
{
    if (blocks.size() != keys.size())
        return false;
    for (int i = 0; i < blocks.size(); ++i)
    {
        supermodule* block = blocks.at(i);
        const int key = keys.at(i);
        // A block already entered under its key is skipped.
        if (block->m_moduleKey == key && moduleMap.value(key) == block)
            continue;
        supermodule* holder = moduleMap.value(key);
        if (key <= 0 || (holder && holder != block))
        {
            qWarning() << "key" << key << "is taken; block keeps" << block->m_moduleKey;
            continue;
        }
        // The old entry is removed only while it still points at this block, so a block moving
        // from key 7 to a free key 12 frees 7 without touching another holder of 7.
        if (moduleMap.value(block->m_moduleKey) == block)
            moduleMap.remove(block->m_moduleKey);
        block->m_moduleKey = key;
        moduleMap.insert(key, block);
    }
    return true;
}

} // namespace blockkeys
