#pragma once

#include <QGraphicsItem>

// Connector item kinds; no connector of kind 1 is ever made.
enum CollisionItemKind
{
    CollisionNext = 0,
    CollisionSideLeft = 2,
    CollisionSideRight = 3,
    CollisionContainerLeft = 4,
};

// An invisible 60x60 docking square that a block places where another block
// may snap onto it. Its item data names the place: "Next", "Left" or "Right".
class collisionItem : public QGraphicsItem
{
public:
    enum
    {
        Type = UserType + 2
    };
    static constexpr qreal Size = 60;

    collisionItem(int kind, QGraphicsItem* parent);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setKind(int kind);
    int kind() const { return m_kind; }
    void setActive(bool active) { m_active = active; }

private:
    int m_kind;
    bool m_active;
};
