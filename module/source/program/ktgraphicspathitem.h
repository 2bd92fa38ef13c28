#pragma once

#include <QGraphicsPathItem>

// A path item that marks its origin with the link arrow picture.
class KTGraphicsPathItem : public QGraphicsPathItem
{
public:
    explicit KTGraphicsPathItem(QGraphicsItem* parent = nullptr);
    KTGraphicsPathItem(const QPainterPath& path, QGraphicsItem* parent = nullptr);
    ~KTGraphicsPathItem() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
