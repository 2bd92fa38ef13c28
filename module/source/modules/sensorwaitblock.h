#pragma once

#include "sensorblock.h"

// A sensor wait block: an ordinary two-button block.
class sensorWaitBlock : public sensorBlock
{
    // No Q_OBJECT: no signals or slots of its own, the meta-object is the base's.
public:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    sensorWaitBlock(int type, const QString& iconPath, const QString& imagePath,
                    const QString& caption, const SensorKind& kind);
    sensorWaitBlock(const sensorWaitBlock& other);
};
