#include "ktprogramscene.h"

#include "ktprogramview.h"
#include "palettedrop.h"
#include "paletteblocks.h"
#include "programstate.h"
#include "supermodule.h"

#include <QGraphicsSceneDragDropEvent>
#include <QList>
#include <QMimeData>
#include <QPixmap>

#include <algorithm>

namespace
{
const char* const LogoImage = ":/logo.png";
// Behind every block.
constexpr qreal LogoZ = -10;
// Mouse state sent after a palette block was dropped.
constexpr int MouseBlockDropped = 5;
} // namespace

ktprogramscene::ktprogramscene(QObject* parent) : QGraphicsScene(parent)
{
    init();
}

ktprogramscene::ktprogramscene(const QRectF& rect, QObject* parent) : QGraphicsScene(rect, parent)
{
    init();
}

ktprogramscene::ktprogramscene(qreal x, qreal y, qreal width, qreal height, QObject* parent)
    : QGraphicsScene(x, y, width, height, parent)
{
    init();
}

ktprogramscene::~ktprogramscene()
{
    // A member, not a heap item: the scene must not delete it.
    removeItem(&m_logo);
}

void ktprogramscene::init()
{
    addItem(&m_logo);
    m_logo.setPixmap(QPixmap(QString::fromLatin1(LogoImage)));
    m_logo.setZValue(LogoZ);
}

void ktprogramscene::centerLogo(QPointF centre)
{
    const QRectF r = m_logo.boundingRect();
    m_logo.setPos(centre.x() - r.width() / 2, centre.y() - r.height() / 2);
}

void ktprogramscene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    event->accept();
}

void ktprogramscene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    const PaletteBlock* row = paletteRowOfDrag(event->mimeData());
    if (!row)
    {
        event->setAccepted(false);
        return;
    }
    // A task start belongs to the main program only.
    if (row->type == TaskHeadId && (taskHeadList.isEmpty() || !taskHeadList.first()->isVisible()))
        return;

    const QList<QGraphicsView*> shown = views();
    auto* view = shown.isEmpty() ? nullptr : qobject_cast<KTProgramView*>(shown.first());
    if (view)
    {
        view->addModule(event->scenePos(), row->type);
        emit view->moduleUpdateSignal();
        if (view->copyModule())
            view->copyModule()->setTreeSelected(true);
        emit view->mouseSignal(MouseBlockDropped);
    }
    projectModified = true;
}

void ktprogramscene::clearModules()
{
    // Everything but the blocks goes aside (the start block, the placeholder,
    // the pop-up and the view's own items: a handful), the scene drops the
    // rest in one sweep and the few come back. Removing thousands of blocks
    // one by one would search the scene's lists for each of them.
    QList<QGraphicsItem*> kept;
    // Unsorted: ordering the whole scene would cost more than the sweep.
    const QList<QGraphicsItem*> all = items(Qt::SortOrder(-1));
    for (QGraphicsItem* item : all)
    {
        if (item->parentItem())
            continue;
        auto* module = dynamic_cast<supermodule*>(item);
        if (!module || module->m_id == 0)
            kept.append(item);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
        return a->zValue() < b->zValue();
    });
    for (QGraphicsItem* item : qAsConst(kept))
        removeItem(item);
    clear();
    for (QGraphicsItem* item : qAsConst(kept))
        addItem(item);
}
