#pragma once

#include <QList>

class supermodule;

// Keys of blocks in moduleMap, as the undo commands use them to find blocks
// again after a step has deleted and rebuilt them.
namespace blockkeys
{
// The key under which moduleMap holds the block; 0 when none.
int keyOf(const supermodule* block);

// Every block of the tree of head: each block of the chain, then its first
// and its second inner chain, then the block behind it. This is the order in
// which the chain reader hands out keys, so a tree read twice from the same
// text lists its blocks alike.
QList<supermodule*> treeBlocks(supermodule* head);
QList<int> keysOf(const QList<supermodule*>& blocks);

// Re-enters each block under the key at the same position, so a rebuilt tree
// answers to the keys its first build had. False, and nothing changed, when
// the lists differ in length. A key that another live block holds is not
// taken from it; that block keeps its key and the rebuilt one its own.
bool assignKeys(const QList<supermodule*>& blocks, const QList<int>& keys);
} // namespace blockkeys
