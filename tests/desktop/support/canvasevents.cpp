/*
 * Sends synthetic drag, drop and mouse events straight to the program view's viewport and computes
 * the view points that land a block on a connector. The palette helpers build the mime data a
 * palette drag carries. dragAndDrop and dragWithMouse string the single events together in the
 * order a real gesture produces. The connector helpers map scene geometry of blocks and connectors
 * back into viewport coordinates for those gestures.
 */
#include "canvasevents.h"

#include "collisionitem.h"
#include "ktprogramview.h"
#include "paletteblocks.h"
#include "palettedragdata.h"
#include "supermodule.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMouseEvent>

namespace
{
// Both actions are offered, so the view may pick either when it accepts.
constexpr Qt::DropActions PaletteActions = Qt::CopyAction | Qt::MoveAction;
// Where a test takes hold of a block: inside its top left corner.
const QPointF GripOffset(20, 20);

// A mouse event needs the point in three frames: the viewport's own, its window's and the
// screen's.
void sendMouse(KTProgramView& view, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QWidget* port = view.viewport();
    QMouseEvent event(type, QPointF(at), QPointF(port->mapTo(port->window(), at)),
                      QPointF(port->mapToGlobal(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(port, &event);
}
} // namespace

// A type missing from the catalogue still yields a drag, with empty strings beside the type, so
// tests can probe unknown types.
std::unique_ptr<QMimeData> paletteDragMime(int type)
{
    for (const PaletteBlock& row : qAsConst(paletteBlocks))
    {
        if (row.type == type)
            return rawPaletteDragMime(PaletteDragData::fromRow(row).toBytes());
    }
    return rawPaletteDragMime(PaletteDragData{QString(), QString(), QString(), type}.toBytes());
}

std::unique_ptr<QMimeData> rawPaletteDragMime(const QByteArray& bytes)
{
    auto mime = std::make_unique<QMimeData>();
    mime->setData(QString::fromLatin1(PaletteDragMimeType), bytes);
    return mime;
}

bool sendDragEnter(KTProgramView& view, const QMimeData* mime, QPoint at)
{
    QDragEnterEvent event(at, PaletteActions, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &event);
    return event.isAccepted();
}

bool sendDragMove(KTProgramView& view, const QMimeData* mime, QPoint at)
{
    QDragMoveEvent event(at, PaletteActions, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &event);
    return event.isAccepted();
}

void sendDragLeave(KTProgramView& view)
{
    QDragLeaveEvent event;
    QCoreApplication::sendEvent(view.viewport(), &event);
}

bool sendDrop(KTProgramView& view, const QMimeData* mime, QPoint at)
{
    QDropEvent event(QPointF(at), PaletteActions, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &event);
    return event.isAccepted();
}

void dragAndDrop(KTProgramView& view, const QMimeData* mime, QPoint at)
{
    // A refused enter stops the sequence, as a real drag delivers no move or drop after one.
    if (!sendDragEnter(view, mime, at))
        return;
    sendDragMove(view, mime, at);
    sendDrop(view, mime, at);
}

void pressLeft(KTProgramView& view, QPoint at)
{
    sendMouse(view, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

void moveLeft(KTProgramView& view, QPoint at)
{
    sendMouse(view, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
}

void releaseLeft(KTProgramView& view, QPoint at)
{
    sendMouse(view, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void dragWithMouse(KTProgramView& view, QPoint from, QPoint to, int steps)
{
    pressLeft(view, from);
    // Intermediate points are spread evenly. From (0,0) to (100,40) in 4 steps the moves land at
    // (25,10), (50,20), (75,30) and (100,40). With 0 steps there is only the press and the
    // release.
    for (int i = 1; i <= steps; ++i)
        moveLeft(view, from + (to - from) * i / steps);
    releaseLeft(view, to);
}

QPoint dropPointOnConnector(KTProgramView& view, QSizeF draggedSize, const supermodule* target,
                            int connectorKind)
{
    const collisionItem* connector = connectorOf(target, connectorKind);
    Q_ASSERT(connector);
    const QPointF leftMiddle =
        connector->mapToScene(QPointF(0, connector->boundingRect().height() / 2));
    // The cursor holds the middle of the dragged block's top edge.
    return view.mapFromScene(leftMiddle +
                             QPointF(draggedSize.width() / 2, -draggedSize.height() / 2));
}

const collisionItem* connectorOf(const supermodule* block, int connectorKind)
{
    switch (connectorKind)
    {
    case NextConnectorKind:
        return block->m_nextItem;
    case LeftConnectorKind:
        return block->m_leftItem;
    case RightConnectorKind:
        return block->m_rightItem;
    default:
        // Unknown kinds give null, which the Q_ASSERTs of the callers catch in debug builds.
        return nullptr;
    }
}

QPoint gripOf(KTProgramView& view, const supermodule* block)
{
    return view.mapFromScene(block->scenePos() + GripOffset);
}

void dragOntoConnector(KTProgramView& view, const supermodule* block, const supermodule* target,
                       int connectorKind)
{
    const collisionItem* connector = connectorOf(target, connectorKind);
    Q_ASSERT(connector);
    const QPointF grip = block->scenePos() + GripOffset;
    // The block's left middle is taken from scenePos plus half its bounding height.
    const QPointF leftMiddle = block->scenePos() + QPointF(0, block->boundingRect().height() / 2);
    const QPointF goal = connector->mapToScene(QPointF(0, connector->boundingRect().height() / 2));
    // The grip moves by the same offset as the left middle must. A left middle at (0,20) with a
    // goal at (300,120) moves a grip at (20,20) to (320,120).
    dragWithMouse(view, view.mapFromScene(grip), view.mapFromScene(grip + (goal - leftMiddle)));
}

void scrollBottomBelowCanvas(KTProgramView& view, const supermodule* block)
{
    constexpr int BelowBy = 10;
    // Only the horizontal scale is read, so the view is taken to scale both axes alike.
    const qreal scale = view.transform().m11();
    // centerOn puts this point in the viewport's middle, leaving the block's bottom half a
    // viewport plus 10 pixels below it. At a height of 400 the bottom lands at pixel 410, just
    // past the edge.
    view.centerOn(block->x(), block->sceneBoundingRect().bottom() -
                                  (view.viewport()->height() / 2 + BelowBy) / scale);
}
