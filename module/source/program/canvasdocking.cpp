/*
 * Finds where a dragged block may dock and docks it there. collectDropCandidates turns each
 * connector the block overlaps into a candidate, giving its owning block, kind and distance. It
 * drops any candidate that would nest the block deeper than projectfile::MaxBlockNesting.
 * nearestDropCandidate picks one, and dockAtCandidate links the block in through the owner's
 * insert calls. A place's nesting level counts the containers around it, plus one for an inner
 * chain.
 */
#include "canvasdocking.h"

#include "blocktrace.h"
#include "projectfile.h"
#include "supermodule.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QtMath>

namespace
{

QPointF leftMiddleInScene(const QGraphicsItem* item)
{
    // Measured at the item's left edge, halfway down its bounding rectangle, in scene coordinates.
    return item->mapToScene(QPointF(0, item->boundingRect().height() / 2));
}

int connectorKind(const QString& place)
{
    if (place == QLatin1String("Next"))
        return DropCandidate::KindNext;
    if (place == QLatin1String("Left"))
        return DropCandidate::KindLeft;
    if (place == QLatin1String("Right"))
        return DropCandidate::KindRight;
    return DropCandidate::KindNone;
}

// How many containers hold the block.
int containersAround(const supermodule* block)
{
    int count = 0;
    for (const supermodule* b = block; b->m_parent; b = b->m_parent)
    {
        // Only steps out of a first or second inner chain count; a step along a next link does
        // not. So a block in a container's first inner chain, where that container sits in
        // another's second inner chain, counts 2.
        if (b->m_parent->m_left == b || b->m_parent->m_right == b)
            ++count;
    }
    return count;
}

int levelAt(const DropCandidate& target)
{
    const bool inside =
        target.m_type == DropCandidate::KindLeft || target.m_type == DropCandidate::KindRight;
    return containersAround(target.m_target) + (inside ? 1 : 0);
}

} // namespace

int connectorDistance(const QGraphicsItem* a, const QGraphicsItem* b)
{
    const QPointF d = leftMiddleInScene(a) - leftMiddleInScene(b);
    // Euclidean distance between the two left-middle points, truncated to an integer.
    return int(qSqrt(d.x() * d.x() + d.y() * d.y()));
}

QList<DropCandidate> collectDropCandidates(supermodule* dragged, const supermodule* neverDocks,
                                           const supermodule* placeholder)
{
    QList<DropCandidate> candidates;
    if (!dragged || dragged == neverDocks || !dragged->scene())
        return candidates;

    const int draggedDepth = projectfile::nestingDepth(dragged);
    // The shown items over the block's area come from the scene already in
    // its stacking order, the order its collision list has; only the
    // connectors among them need the costly shape test. Asking for the
    // colliding items instead would test the shape of every item near the
    // block, and in a wide program the scene's index finds many.
    const QList<QGraphicsItem*> near = dragged->scene()->items(
        dragged->sceneBoundingRect(), Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
    for (QGraphicsItem* item : near)
    {
        if (!qgraphicsitem_cast<collisionItem*>(item) ||
            !dragged->collidesWithItem(item, Qt::IntersectsItemShape))
            continue;
        auto* owner = dynamic_cast<supermodule*>(item->parentItem());
        // Connectors owned by the placeholder or by a block of the dragged tree are skipped, so a
        // chain never docks onto itself.
        if (!owner || owner == placeholder || dragged->containsModule(owner))
            continue;
        const int kind = connectorKind(item->data(ItemRoleKey).toString());
        if (kind == DropCandidate::KindNone)
            continue;
        const DropCandidate candidate{owner, kind, connectorDistance(dragged, item)};
        // A candidate is kept only if its level plus the dragged tree's depth stays within the
        // limit; kept candidates follow the scene's top-first order.
        if (levelAt(candidate) + draggedDepth > projectfile::MaxBlockNesting)
            continue;
        candidates.append(candidate);
    }
    return candidates;
}

bool dockKeepsNesting(const supermodule* block, const DropCandidate& target)
{
    return target.m_target &&
           levelAt(target) + projectfile::nestingDepth(block) <= projectfile::MaxBlockNesting;
}

bool nestsWithinLimit(const supermodule* block)
{
    return containersAround(block) + projectfile::nestingDepth(block) <=
           projectfile::MaxBlockNesting;
}

bool snapWithinNesting(supermodule* block, supermodule** target, int* kind)
{
    if (!block->CollisionDetection(target, kind))
        return false;
    if (nestsWithinLimit(block))
        return true;
    // A true result from CollisionDetection must leave the block with a parent, because a dock
    // over the nesting limit is undone here through m_parent and the outputs are cleared.
    block->m_parent->removeChildModule(block);
    if (target)
        *target = nullptr;
    if (kind)
        *kind = DropCandidate::KindNone;
    return false;
}

DropCandidate nearestDropCandidate(const QList<DropCandidate>& candidates)
{
    DropCandidate best;
    for (const DropCandidate& candidate : candidates)
    {
        // Only a strictly nearer candidate replaces the best, so among equal distances the earlier
        // one wins, which is the topmost when the list comes from collectDropCandidates.
        if (candidate.m_distance < best.m_distance)
            best = candidate;
    }
    return best;
}

bool dockAtCandidate(supermodule* block, const DropCandidate& target)
{
    // Nothing moves when the block, the target or the nesting check fails.
    if (!block || !target.m_target || !dockKeepsNesting(block, target))
        return false;
    qCDebug(blockTrace) << " KTProgramView::moduleDrop "
                        << "p_module " << block << "m_target " << target.m_target << "m_type "
                        << target.m_type;
    // A block still hanging elsewhere would end up linked from two places.
    if (block->m_parent)
        block->m_parent->removeChildModule(block);
    switch (target.m_type)
    {
    case DropCandidate::KindLeft:
        target.m_target->insertLeftModule(block);
        break;
    case DropCandidate::KindRight:
        target.m_target->insertRightModule(block);
        break;
    case DropCandidate::KindNext:
        target.m_target->insertModule(block);
        break;
    default:
        break;
    }
    return true;
}

void relinkAt(supermodule* parent, supermodule** link, supermodule* chain)
{
    // link must be one of parent's m_next, m_left or m_right; any other address is handled as
    // m_right. An empty link takes the chain directly, with its parent set and its tree updated. A
    // filled link goes through that link's insert call.
    if (!*link)
    {
        *link = chain;
        chain->m_parent = parent;
        chain->updateTree();
        return;
    }
    if (link == &parent->m_next)
        parent->insertModule(chain);
    else if (link == &parent->m_left)
        parent->insertLeftModule(chain);
    else
        parent->insertRightModule(chain);
    chain->updateTreeOpacity();
}
