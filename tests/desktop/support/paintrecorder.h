#pragma once

// Records what an item paints, so tests can tell which picture lands where
// without comparing whole renderings: every pixmap drawn is kept with its
// target rectangle.

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QString>
#include <QVector>

#include <memory>

class QGraphicsItem;

class PaintRecorder : public QPaintDevice
{
public:
    struct Draw
    {
        QRectF target;
        QImage image;
    };

    PaintRecorder();
    ~PaintRecorder() override;

    // Clears the record, then paints the item (option and widget null).
    void paint(QGraphicsItem* item);

    const QVector<Draw>& draws() const;
    // Targets of the draws that show exactly this picture.
    QVector<QRectF> targetsOf(const QImage& picture) const;
    // The same for the picture at a resource path, drawn at its own size.
    QVector<QRectF> targetsOf(const QString& path) const;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    std::unique_ptr<Engine> m_engine;
};
