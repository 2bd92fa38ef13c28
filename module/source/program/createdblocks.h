#pragma once

#include <QList>

class KTProgramView;

// Taking back the blocks an undo command built (a paste, a palette block).
namespace createdblocks
{
// Removes the blocks under the keys and no other block. A user's chain that
// has been docked behind them since is linked where the first of them hung
// (or left loose where it stands when that was no block of the user's); a
// user's chain docked inside one of them is left loose where it stands.
// With a view, each removed tree goes through its removeModuleTree, which
// also drops the view's pointers into it.
void removeCreatedBlocks(KTProgramView* view, const QList<int>& keys);
} // namespace createdblocks
