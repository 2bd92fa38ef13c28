#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QUrl>

class QGraphicsScene;
class QMimeData;
class supermodule;
struct PaletteBlock;

// What the canvas makes of things dropped on it from the palette or the
// desktop.

// The catalogue row a drag may put on the canvas: its palette payload must
// read cleanly and name a draggable row of a palette category. Drags can
// come from any program, so anything else gives null.
const PaletteBlock* paletteRowOfDrag(const QMimeData* mime);

// Local path of the first URL whose name ends in ".stvx" (exact case), or an
// empty string.
QString firstProjectFilePath(const QList<QUrl>& urls);

// A new block of a palette type, added to the scene with the middle of its
// top edge at the drop point, docked on a free connector it overlaps, owned
// by the program being shown and entered in moduleMap under the key. Null
// for a type the catalogue lacks.
supermodule* addPaletteBlock(QGraphicsScene* scene, QPointF dropPoint, int type, int key);
