/*
 * Captures image draws instead of pixels. The recorder is a fixed-size paint device whose engine
 * ignores paths, polygons and text. It appends each pixmap or image draw to a list, cropped to its
 * source rectangle. paint() clears that list and opens a QPainter on the recorder, so the item's
 * draws reach the engine. targetsOf then compares the stored images with a wanted one, after both
 * have been converted to one format.
 */
#include "paintrecorder.h"

#include <QGraphicsItem>
#include <QPainter>
#include <QPixmap>

namespace
{
constexpr int DeviceSize = 2000;
constexpr int Dpi = 96;

// Both sides of a comparison pass through here, so stored and wanted images share a format before
// QImage's equality test.
QImage comparable(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}
} // namespace

class PaintRecorder::Engine : public QPaintEngine
{
public:
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        m_draws.append({target, comparable(pixmap.copy(source.toRect()).toImage())});
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override
    {
        m_draws.append({target, comparable(image.copy(source.toRect()))});
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    Type type() const override { return QPaintEngine::User; }

    QVector<Draw> m_draws;
};

PaintRecorder::PaintRecorder() : m_engine(std::make_unique<Engine>()) {}

PaintRecorder::~PaintRecorder() = default;

void PaintRecorder::paint(QGraphicsItem* item)
{
    // Cleared first, so the record holds only this one paint.
    m_engine->m_draws.clear();
    QPainter painter(this);
    // No style option or widget is passed, so the item's paint must cope with both being null.
    item->paint(&painter, nullptr, nullptr);
}

const QVector<PaintRecorder::Draw>& PaintRecorder::draws() const
{
    return m_engine->m_draws;
}

QVector<QRectF> PaintRecorder::targetsOf(const QImage& picture) const
{
    const QImage wanted = comparable(picture);
    QVector<QRectF> targets;
    for (const Draw& draw : m_engine->m_draws)
    {
        if (draw.image == wanted)
            targets.append(draw.target);
    }
    return targets;
}

QVector<QRectF> PaintRecorder::targetsOf(const QString& path) const
{
    return targetsOf(QPixmap(path).toImage());
}

QPaintEngine* PaintRecorder::paintEngine() const
{
    return m_engine.get();
}

int PaintRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric)
    {
    case PdmWidth:
    case PdmHeight:
        return DeviceSize;
    case PdmWidthMM:
    case PdmHeightMM:
        // Millimetres from pixels at the fixed dpi: 2000 * 254 / 960 = 529 in integer arithmetic.
        return DeviceSize * 254 / (Dpi * 10);
    case PdmNumColors:
        return 0;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return Dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}
