/*
 * Builds the invisible connector squares that a block places for snapping. The kind decides two
 * things: the place name stored once in item data at construction, and whether the item has a 60 x
 * 60 area.
 */
#include "collisionitem.h"

#include "supermodule.h"

namespace
{
constexpr qreal ConnectorZ = 10;

QString placeName(int kind)
{
    // Kinds 2 and 4 both read as "Left". Any other kind gets an empty name, so the constructor
    // stores no data for it.
    switch (kind)
    {
    case CollisionNext:
        return QStringLiteral("Next");
    case CollisionSideLeft:
    case CollisionContainerLeft:
        return QStringLiteral("Left");
    case CollisionSideRight:
        return QStringLiteral("Right");
    default:
        return QString();
    }
}

bool hasArea(int kind)
{
    return kind == CollisionNext || kind == CollisionSideLeft || kind == CollisionSideRight ||
           kind == CollisionContainerLeft;
}
} // namespace

collisionItem::collisionItem(int kind, QGraphicsItem* parent)
    : QGraphicsItem(parent), m_kind(kind), m_active(false)
{
    setZValue(ConnectorZ);
    const QString place = placeName(kind);
    if (!place.isEmpty())
        setData(ItemRoleKey, place);
}

QRectF collisionItem::boundingRect() const
{
    // A kind without an area gives an empty rectangle, so the item takes up no room in the scene.
    return hasArea(m_kind) ? QRectF(0, 0, Size, Size) : QRectF();
}

void collisionItem::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

void collisionItem::setKind(int kind)
{
    // This must run before m_kind changes, because boundingRect depends on the kind.
    prepareGeometryChange();
    m_kind = kind;
    update();
}
