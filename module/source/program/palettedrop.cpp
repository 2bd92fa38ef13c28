/*
 * Turns drops on the canvas into program actions: it reads a palette drag payload into a catalogue
 * row, picks a project file out of dropped URLs, and builds a new palette block in the scene.
 * addPaletteBlock places, docks, assigns an owner to and registers the block in moduleMap under
 * the key it is given.
 */
#include "palettedrop.h"

#include "canvasdocking.h"
#include "dropcandidate.h"
#include "modulefactory.h"
#include "palettedragdata.h"
#include "programstate.h"
#include "supermodule.h"

#include <QGraphicsScene>
#include <QMimeData>

namespace
{
const QString ProjectFileSuffix = QStringLiteral(".stvx");
} // namespace

const PaletteBlock* paletteRowOfDrag(const QMimeData* mime)
{
    const QString format = QString::fromLatin1(PaletteDragMimeType);
    // A drag from another program without the palette format gives null before any payload is
    // parsed.
    if (!mime || !mime->hasFormat(format))
        return nullptr;
    const std::optional<PaletteDragData> data = PaletteDragData::fromBytes(mime->data(format));
    if (!data)
        return nullptr;
    return droppablePaletteRow(data->type);
}

QString firstProjectFilePath(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls)
    {
        // Only the file name is tested, so a URL such as "a.STVX" is skipped.
        if (url.fileName().endsWith(ProjectFileSuffix, Qt::CaseSensitive))
            return url.toLocalFile();
    }
    return QString();
}

supermodule* addPaletteBlock(QGraphicsScene* scene, QPointF dropPoint, int type, int key)
{
    supermodule* block = scene ? createModuleById(type) : nullptr;
    if (!block)
        return nullptr;
    scene->addItem(block);

    if (type == TaskHeadId && !taskHeadList.isEmpty())
    {
        // A task chain starts right of the last one.
        const supermodule* last = taskHeadList.last();
        // With a last head at x 200 whose chain ends at right 500 and width 120, the new head goes
        // to x 500 + 30 + 120 = 650, level with it.
        block->setPos(last->chainBounds().right() + 30 + last->boundingRect().width(), last->y());
        taskHeadList.append(block);
    }
    else
    {
        // A block 100 wide dropped at (500, 200) is placed at (450, 200), centring its top edge on
        // the drop point.
        block->setPos(dropPoint.x() - 0.5 * block->boundingRect().width(), dropPoint.y());
        block->setFlag(QGraphicsItem::ItemIsMovable);
        block->setFlag(QGraphicsItem::ItemIsSelectable);
        supermodule* target = nullptr;
        int kind = DropCandidate::KindNone;
        if (snapWithinNesting(block, &target, &kind))
            block->updateTree();
        // The block belongs to the first visible program head; with none visible, m_ownId keeps
        // whatever the factory set.
        for (const supermodule* head : qAsConst(programHeadList))
        {
            if (head->isVisible())
            {
                block->m_ownId = head->m_id;
                break;
            }
        }
    }
    block->updateTreeOpacity();
    block->m_moduleKey = key;
    moduleMap.insert(key, block);
    return block;
}
