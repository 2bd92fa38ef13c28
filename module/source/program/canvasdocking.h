#pragma once

#include "dropcandidate.h"

#include <QList>

class QGraphicsItem;
class supermodule;

// Docking of a dragged block onto the connectors of other blocks: which
// places it touches, which of them wins, and the link that docking makes.

// Distance between the middles of the two items' left edges, in scene pixels,
// truncated towards zero.
int connectorDistance(const QGraphicsItem* a, const QGraphicsItem* b);

// Every "Next", "Left" or "Right" connector that the dragged block's shape
// touches, in the scene's collision order. Places already taken count too
// (docking there inserts). Connectors of the placeholder and of the dragged
// tree itself never count, nor those that would nest the program too deep;
// the block that never docks gets none.
QList<DropCandidate> collectDropCandidates(supermodule* dragged, const supermodule* neverDocks,
                                           const supermodule* placeholder);

// Whether docking the block, with everything behind and inside it, at the
// candidate keeps the program within the nesting a project file holds.
bool dockKeepsNesting(const supermodule* block, const DropCandidate& target);

// The nearest candidate; the first of equal ones wins. None for an empty list.
DropCandidate nearestDropCandidate(const QList<DropCandidate>& candidates);

// Links the block, with everything behind and inside it, at the candidate's
// connector; a chain already there moves behind it. False when the candidate
// names no block or the program would nest too deep.
bool dockAtCandidate(supermodule* block, const DropCandidate& target);

// Whether the block, with everything behind and inside it, lies within the
// nesting a project file holds where it is linked now.
bool nestsWithinLimit(const supermodule* block);

// Docks the block on a free connector it overlaps (the block's own
// CollisionDetection), but leaves it loose where docking would nest the
// program too deep. True when it is docked.
bool snapWithinNesting(supermodule* block, supermodule** target = nullptr, int* kind = nullptr);

// Links a loose chain back at one of parent's links (&m_next, &m_left or
// &m_right): straight in when the link is free, else in front of the chain
// that took the place since.
void relinkAt(supermodule* parent, supermodule** link, supermodule* chain);
