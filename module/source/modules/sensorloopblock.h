#pragma once

#include "sensorblock.h"

// A sensor loop: a tail container that repeats its inner chain while the
// condition holds, with the condition and port buttons on its closing part.
class sensorLoopBlock : public sensorBlock
{
    // No Q_OBJECT: no signals or slots of its own, the meta-object is the base's.
public:
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString getCode() const override;
    QRect unionBounds(int& left, int& top, int& right, int& bottom) const override;
    void createCollisionItems() override;
    void layoutBlock() override;
    void OnSelectNumber(int n) override;

protected:
    sensorLoopBlock(int type, const QString& iconPath, const QString& imagePath,
                    const QString& caption, const SensorKind& kind);
    sensorLoopBlock(const sensorLoopBlock& other);
};
