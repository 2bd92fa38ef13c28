#pragma once

// Synthetic drags and mouse gestures on the program view's viewport, as the
// window system would deliver them.

#include <QByteArray>
#include <QMimeData>
#include <QPoint>
#include <QSizeF>
#include <QString>

#include <memory>

class KTProgramView;
class collisionItem;
class supermodule;

// A palette drag of the catalogue row with this type, bytes as the palette
// writes them.
std::unique_ptr<QMimeData> paletteDragMime(int type);
// Arbitrary bytes under the palette's drag format.
std::unique_ptr<QMimeData> rawPaletteDragMime(const QByteArray& bytes);

// Each returns whether the view accepted the event.
bool sendDragEnter(KTProgramView& view, const QMimeData* mime, QPoint at);
bool sendDragMove(KTProgramView& view, const QMimeData* mime, QPoint at);
void sendDragLeave(KTProgramView& view);
bool sendDrop(KTProgramView& view, const QMimeData* mime, QPoint at);

// Enter, move and drop at one point.
void dragAndDrop(KTProgramView& view, const QMimeData* mime, QPoint at);

// Left button pressed at from, moved in steps to to, released there.
void dragWithMouse(KTProgramView& view, QPoint from, QPoint to, int steps = 4);
void pressLeft(KTProgramView& view, QPoint at);
void moveLeft(KTProgramView& view, QPoint at);
void releaseLeft(KTProgramView& view, QPoint at);

// View point where a palette drag puts the dragged block's left middle onto
// the connector's left middle (the closest docking the connector allows).
QPoint dropPointOnConnector(KTProgramView& view, QSizeF draggedSize, const supermodule* target,
                            int connectorKind);

// The block's connector of the kind (NextConnectorKind and the others), or
// null.
const collisionItem* connectorOf(const supermodule* block, int connectorKind);

// A view point inside the block's top left corner, so that the block and not
// a container's inner block is picked.
QPoint gripOf(KTProgramView& view, const supermodule* block);

// Drags the block with the mouse by its grip so that its left middle lands on
// the connector's left middle.
void dragOntoConnector(KTProgramView& view, const supermodule* block, const supermodule* target,
                       int connectorKind);

// Scrolls so that the block's bottom edge lies just below the canvas, where a
// drag of it ends in the trash.
void scrollBottomBelowCanvas(KTProgramView& view, const supermodule* block);
