/*
 * Saves a block tree as a detached "node" element with its block keys and where it hung, and later
 * builds it again. take writes the chain through projectfile::writeChain. It records the connector
 * kind, and whether the parent is the view's start block or a keyed block. restore reads the chain
 * back on the view's scene and gives the blocks their recorded keys. It then either relinks the
 * tree at the recorded connector, when docking there keeps the nesting in bounds, or leaves it
 * loose at the saved position.
 */
#include "treesnapshot.h"

#include "blockkeys.h"
#include "canvasdocking.h"
#include "ktprogramscene.h"
#include "ktprogramview.h"
#include "projectfile.h"
#include "supermodule.h"

namespace treesnapshot
{
namespace
{
const QString NodeTag = QStringLiteral("node");

// Tells which of the parent's three links holds child, or -1 when none does; restore then finds no
// link for that kind and brings the tree back loose.
int linkKindOf(const supermodule* parent, const supermodule* child)
{
    if (parent->m_next == child)
        return NextConnectorKind;
    if (parent->m_left == child)
        return LeftConnectorKind;
    if (parent->m_right == child)
        return RightConnectorKind;
    return -1;
}

// Turns a kind back into the address of the parent's link field, so relinkAt can write into it;
// null for -1 or any unknown kind.
supermodule** linkOfKind(supermodule* parent, int kind)
{
    switch (kind)
    {
    case NextConnectorKind:
        return &parent->m_next;
    case LeftConnectorKind:
        return &parent->m_left;
    case RightConnectorKind:
        return &parent->m_right;
    default:
        return nullptr;
    }
}

// The block the tree hung on, if it is still there.
supermodule* parentOf(const KTProgramView& view, const TreeSnapshot& snapshot)
{
    // take stores no key for the start block, so it is found through the view instead.
    if (snapshot.onStartBlock)
        return view.mainStartModule();
    // A parentKey of 0 means no keyed parent; a key whose block is gone gives null from
    // moduleMap.value.
    return snapshot.parentKey > 0 ? moduleMap.value(snapshot.parentKey) : nullptr;
}
} // namespace

QDomElement treeElement(const supermodule* head)
{
    // Each call builds its own document; the chain's module elements are written as children of
    // node.
    QDomDocument document;
    QDomElement node = document.createElement(NodeTag);
    document.appendChild(node);
    projectfile::writeChain(node, head);
    return node;
}

TreeSnapshot take(const KTProgramView& view, supermodule* head, QPointF looseOrigin)
{
    TreeSnapshot snapshot;
    snapshot.node = treeElement(head);
    snapshot.document = snapshot.node.ownerDocument();
    snapshot.keys = blockkeys::keysOf(blockkeys::treeBlocks(head));
    snapshot.pos = looseOrigin;
    // A head without a parent keeps looseOrigin as pos and linkKind -1.
    if (supermodule* parent = head->m_parent)
    {
        snapshot.linkKind = linkKindOf(parent, head);
        snapshot.onStartBlock = parent == view.mainStartModule();
        if (!snapshot.onStartBlock)
            snapshot.parentKey = blockkeys::keyOf(parent);
        // A hung tree records its current scene position instead, used if its old place no longer
        // fits.
        snapshot.pos = head->scenePos();
    }
    return snapshot;
}

supermodule* restore(KTProgramView& view, const TreeSnapshot& snapshot)
{
    const QDomElement first = snapshot.node.firstChildElement(projectfile::ModuleTag);
    if (first.isNull())
        return nullptr;
    supermodule* head = projectfile::ChainReader(view.programScene()).readChain(first);
    if (!head)
        return nullptr;
    // The keys are matched position by position with the list take recorded from the same
    // treeBlocks order.
    blockkeys::assignKeys(blockkeys::treeBlocks(head), snapshot.keys);

    supermodule* parent = parentOf(view, snapshot);
    supermodule** link = parent ? linkOfKind(parent, snapshot.linkKind) : nullptr;
    // Where the place moved deeper since, hanging the tree there again would
    // make a program that no file holds: it comes back loose instead.
    const bool fits = link && dockKeepsNesting(head, DropCandidate{parent, snapshot.linkKind, 0});
    if (fits)
    {
        relinkAt(parent, link, head);
        return head;
    }
    head->setPos(snapshot.pos);
    // Free docking is tried only when no place was recorded or the parent is gone; a recorded
    // place that no longer fits leaves the tree loose without a snap.
    if (!link && snapWithinNesting(head))
    {
        head->updateTree();
    }
    else
    {
        head->layoutChain();
        head->updateTreeOpacity();
    }
    return head;
}

} // namespace treesnapshot
