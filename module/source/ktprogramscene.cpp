#include "ktprogramscene.h"

#include "supermodule.h"

#include <QList>

ktprogramscene::ktprogramscene(QObject* parent) : QGraphicsScene(parent) {}

ktprogramscene::ktprogramscene(const QRectF& rect, QObject* parent) : QGraphicsScene(rect, parent)
{
}

ktprogramscene::ktprogramscene(qreal x, qreal y, qreal width, qreal height, QObject* parent)
    : QGraphicsScene(x, y, width, height, parent)
{
}

void ktprogramscene::clearModules()
{
    // Collect first: deleting a block deletes its child items, which would
    // leave dangling entries in a list we were still walking.
    QList<supermodule*> doomed;
    const QList<QGraphicsItem*> all = items();
    for (QGraphicsItem* item : all)
    {
        auto* module = dynamic_cast<supermodule*>(item);
        if (module && module->m_id != 0)
            doomed.append(module);
    }
    for (supermodule* module : doomed)
    {
        removeItem(module);
        delete module;
    }
}
