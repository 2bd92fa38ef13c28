/*
 * A QGraphicsPathItem that paints its path as usual and then draws the arrow picture with its
 * top-left corner at the item's origin.
 */
#include "ktgraphicspathitem.h"

#include <QPainter>
#include <QPixmap>

namespace
{
const char* const ArrowPicture = ":/jiantou14x16.png";
}

KTGraphicsPathItem::KTGraphicsPathItem(QGraphicsItem* parent) : QGraphicsPathItem(parent) {}

KTGraphicsPathItem::KTGraphicsPathItem(const QPainterPath& path, QGraphicsItem* parent)
    : QGraphicsPathItem(path, parent)
{
}

KTGraphicsPathItem::~KTGraphicsPathItem() = default;

void KTGraphicsPathItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                               QWidget* widget)
{
    QGraphicsPathItem::paint(painter, option, widget);
    // The pixmap is loaded from the resource on every paint, and a null pixmap draws nothing.
    painter->drawPixmap(0, 0, QPixmap(QString::fromLatin1(ArrowPicture)));
}
