/*
 * Whole-canvas consistency checks and a text signature for comparing canvases. blockFaults walks
 * every block of the view's canvas several times: once for two-way links, once from each chain
 * head counting visits, and once over moduleMap in both directions. Each pass adds readable lines
 * rather than stopping at the first fault. canvasSignature renders each parentless chain through
 * chainText, which renders each block's saved attributes through parameters. Two canvases with the
 * same structure and settings therefore give equal strings.
 */
#include "blockconsistency.h"

#include "feedbackmodule.h"
#include "ktprogramview.h"
#include "programcanvas.h"
#include "supermodule.h"

#include <QDomDocument>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace
{
// Id and key together, so a fault line tells blocks apart even when two carry the same key.
QString name(const supermodule* block)
{
    return QStringLiteral("%1(key %2)").arg(block->m_id).arg(block->m_moduleKey);
}

// Counts how often each block is reached along m_next chains and into m_left and m_right. Walking
// stops at the first block already counted, so a cycle or a shared block ends with a count of 2
// instead of looping. Depth grows along both next and inner links, and the cap of 10000 bounds
// recursion and chain length alike.
void visitTree(supermodule* block, QMap<supermodule*, int>& visits, int depth = 0)
{
    for (; block && depth < 10000; block = block->m_next, ++depth)
    {
        if (++visits[block] > 1)
            return;
        visitTree(block->m_left, visits, depth + 1);
        visitTree(block->m_right, visits, depth + 1);
    }
}

QString parameters(const supermodule* block)
{
    QDomDocument doc;
    QDomElement holder = doc.createElement(QStringLiteral("h"));
    // saveXml writes the block's own element under the throwaway holder, so its attributes are
    // read from the holder's first child.
    block->saveXml(holder, doc);
    const QDomNamedNodeMap attributes = holder.firstChildElement().attributes();
    QStringList pairs;
    for (int i = 0; i < attributes.count(); ++i)
    {
        const QDomAttr attribute = attributes.item(i).toAttr();
        const QString key = attribute.name();
        // Position and key are left out so that parameters compares settings only; positions and
        // keys are added separately by chainText.
        if (key != QLatin1String("x") && key != QLatin1String("y") &&
            key != QLatin1String("moduleKey"))
            pairs.append(key + QLatin1Char('=') + attribute.value());
    }
    // Sorted so attribute order cannot change the text: b=2 and a=1 give "a=1,b=2".
    std::sort(pairs.begin(), pairs.end());
    return pairs.join(QLatin1Char(','));
}

// Renders a chain as "#key params" per block, joined by " -> ". Inner chains are nested in L[...]
// and R[...], and positions are rounded with qRound when asked.
QString chainText(const supermodule* block, bool withPositions)
{
    QStringList parts;
    for (; block; block = block->m_next)
    {
        QString text = QStringLiteral("#%1 %2").arg(block->m_moduleKey).arg(parameters(block));
        if (withPositions)
            text += QStringLiteral(" @%1,%2").arg(qRound(block->x())).arg(qRound(block->y()));
        if (block->m_left)
            text +=
                QStringLiteral(" L[") + chainText(block->m_left, withPositions) + QLatin1Char(']');
        if (block->m_right)
            text +=
                QStringLiteral(" R[") + chainText(block->m_right, withPositions) + QLatin1Char(']');
        parts.append(text);
    }
    return parts.join(QStringLiteral(" -> "));
}
} // namespace

QStringList blockFaults(KTProgramView& view)
{
    QStringList faults;
    const QList<supermodule*> blocks = canvasBlocks(view);
    const QSet<supermodule*> alive(blocks.cbegin(), blocks.cend());

    for (supermodule* block : blocks)
    {
        // Every outgoing link must point at a live block whose m_parent points back.
        for (supermodule* child : {block->m_next, block->m_left, block->m_right})
        {
            if (!child)
                continue;
            if (!alive.contains(child))
                faults << name(block) + " links a block outside the canvas";
            else if (child->m_parent != block)
                faults << name(block) + " links " + name(child) + ", which hangs elsewhere";
        }
        if (supermodule* parent = block->m_parent)
        {
            if (!alive.contains(parent))
            {
                faults << name(block) + " hangs on a block outside the canvas";
                // A parent outside the canvas is not inspected further, so its links are never
                // read.
                continue;
            }
            // A child must occupy exactly one of its parent's three slots. Zero means a stale
            // m_parent, and two means the same block hangs twice.
            const int links = int(parent->m_next == block) + int(parent->m_left == block) +
                              int(parent->m_right == block);
            if (links != 1)
                faults << name(block) + " hangs on " + name(parent) + " through " +
                              QString::number(links) + " links";
        }
    }

    QMap<supermodule*, int> visits;
    for (supermodule* block : blocks)
    {
        // Only parentless blocks start a walk, so a cycle with no head leaves its blocks at a
        // count of 0.
        if (!block->m_parent)
            visitTree(block, visits);
    }
    for (supermodule* block : blocks)
    {
        if (visits.value(block) != 1)
            faults << name(block) + " is reached " + QString::number(visits.value(block)) +
                          " times from the chain heads";
    }

    QSet<supermodule*> mapped;
    for (auto it = moduleMap.cbegin(); it != moduleMap.cend(); ++it)
    {
        supermodule* block = it.value();
        if (!alive.contains(block))
        {
            faults << QStringLiteral("moduleMap key %1 names no block of the canvas").arg(it.key());
            continue;
        }
        // The start block is excused from the key match, as the header allows.
        if (block != view.mainStartModule() && block->m_moduleKey != it.key())
            faults << QStringLiteral("moduleMap key %1 names ").arg(it.key()) + name(block);
        if (mapped.contains(block))
            faults << name(block) + " is in moduleMap twice";
        mapped.insert(block);
    }
    for (supermodule* block : blocks)
    {
        // The start and feedback blocks are the only blocks allowed to be absent from moduleMap.
        if (block != view.mainStartModule() && block != view.feedbackModule() &&
            !mapped.contains(block))
            faults << name(block) + " is not in moduleMap";
    }
    return faults;
}

QString canvasSignature(KTProgramView& view, bool withPositions)
{
    QMap<int, QString> chains;
    for (supermodule* block : canvasBlocks(view))
    {
        if (!block->m_parent && block != view.feedbackModule())
            chains.insert(block == view.mainStartModule() ? -1 : block->m_moduleKey,
                          chainText(block, withPositions));
    }
    return QStringList(chains.values()).join(QLatin1Char('\n'));
}
