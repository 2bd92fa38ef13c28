#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QPointF>

class KTProgramView;
class supermodule;

// A deleted tree as the delete command keeps it to bring it back: the block,
// everything behind and inside it, their keys and parameters, and the place
// where it hung.
struct TreeSnapshot
{
    QDomDocument document;
    // "node": the tree's "module" elements in the project file's chain form.
    QDomElement node;
    // Keys of the tree's blocks in blockkeys::treeBlocks order.
    QList<int> keys;
    // The block the tree hung on: the view's start block, or the block under
    // parentKey; with neither, the tree goes back to pos and docks on a free
    // connector it overlaps there.
    bool onStartBlock = false;
    int parentKey = 0;
    int linkKind = -1;
    QPointF pos;
};

namespace treesnapshot
{
// A "node" element of a new document holding the tree of head.
QDomElement treeElement(const supermodule* head);
// The tree of head as it stands; looseOrigin is where a tree that hangs on
// nothing is to come back.
TreeSnapshot take(const KTProgramView& view, supermodule* head, QPointF looseOrigin);
// Builds the tree again under its old keys and docks it where it hung (in
// front of whatever took that place since). Returns its head, or null when
// the snapshot holds no block.
supermodule* restore(KTProgramView& view, const TreeSnapshot& snapshot);
} // namespace treesnapshot
