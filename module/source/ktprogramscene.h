#pragma once

#include <QGraphicsScene>

// The canvas scene: every block is a top-level item of it.
class ktprogramscene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit ktprogramscene(QObject* parent = nullptr);
    ktprogramscene(const QRectF& rect, QObject* parent = nullptr);
    ktprogramscene(qreal x, qreal y, qreal width, qreal height, QObject* parent = nullptr);

    // Removes and deletes every block whose type id is not 0; the main start
    // block and the insertion placeholder (both type 0) stay.
    void clearModules();

signals:
    void dragSignal(int n);
};
