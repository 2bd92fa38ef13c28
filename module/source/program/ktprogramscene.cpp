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
    // Collect first: deleting a block deletes its child items, which would
    // leave dangling entries in a list we were still walking.
    QList<supermodule*> doomed;
    const QList<QGraphicsItem*> all = items(Qt::AscendingOrder);
    for (QGraphicsItem* item : all)
    {
        auto* module = dynamic_cast<supermodule*>(item);
        if (module && module->m_id != 0)
            doomed.append(module);
    }
    // Taking items one by one out of the tree index, and out of lists they
    // are searched for in, grows with the scene: a bulk removal without the
    // index, oldest first, finds each item near the front.
    const ItemIndexMethod indexMethod = itemIndexMethod();
    setItemIndexMethod(NoIndex);
    for (supermodule* module : qAsConst(doomed))
    {
        removeItem(module);
        delete module;
    }
    setItemIndexMethod(indexMethod);
}
