#include "createdblocks.h"

#include "canvasdocking.h"
#include "ktprogramview.h"
#include "supermodule.h"

#include <QSet>

namespace createdblocks
{
namespace
{

// A user's chain cut off a removed block, and where it goes back.
struct Orphan
{
    supermodule* chain = nullptr;
    supermodule* newParent = nullptr; // null: left loose
    supermodule** link = nullptr;     // the new parent's link that takes it
};

supermodule** linkTo(supermodule* parent, const supermodule* child)
{
    for (supermodule** link : {&parent->m_next, &parent->m_left, &parent->m_right})
    {
        if (*link == child)
            return link;
    }
    return nullptr;
}

// The place of the first block of the run of removed blocks that ends at
// block, when that place belongs to a block that stays.
Orphan placeOfRun(supermodule* block, const QSet<supermodule*>& removed)
{
    supermodule* first = block;
    while (first->m_parent && removed.contains(first->m_parent) && first->m_parent->m_next == first)
        first = first->m_parent;
    Orphan place;
    supermodule* parent = first->m_parent;
    if (parent && !removed.contains(parent))
    {
        place.newParent = parent;
        place.link = linkTo(parent, first);
    }
    return place;
}

void deleteRemovedTree(KTProgramView* view, supermodule* root)
{
    if (view)
    {
        view->removeModuleTree(root);
        return;
    }
    if (supermodule* parent = root->m_parent)
    {
        parent->removeChildModule(root);
        parent->updateTree();
    }
    supermodule::deleteTree(root);
}

} // namespace

void removeCreatedBlocks(KTProgramView* view, const QList<int>& keys)
{
    QSet<supermodule*> removed;
    for (int key : keys)
    {
        if (supermodule* block = moduleMap.value(key))
            removed.insert(block);
    }
    if (removed.isEmpty())
        return;

    // Cut every user's block off the removed ones, noting where it goes.
    QList<Orphan> orphans;
    for (supermodule* block : qAsConst(removed))
    {
        for (supermodule** link : {&block->m_next, &block->m_left, &block->m_right})
        {
            supermodule* child = *link;
            if (!child || removed.contains(child))
                continue;
            Orphan orphan;
            if (link == &block->m_next)
                orphan = placeOfRun(block, removed);
            orphan.chain = child;
            *link = nullptr;
            child->m_parent = nullptr;
            orphans.append(orphan);
        }
    }

    // What is left of the removed blocks are whole trees; each goes at once.
    QList<supermodule*> roots;
    for (supermodule* block : qAsConst(removed))
    {
        if (!block->m_parent || !removed.contains(block->m_parent))
            roots.append(block);
    }
    for (supermodule* root : qAsConst(roots))
        deleteRemovedTree(view, root);

    for (const Orphan& orphan : qAsConst(orphans))
    {
        supermodule* chain = orphan.chain;
        if (orphan.newParent && orphan.link)
        {
            relinkAt(orphan.newParent, orphan.link, chain);
        }
        else
        {
            chain->layoutChain();
            chain->updateTreeOpacity();
        }
    }
}

} // namespace createdblocks
