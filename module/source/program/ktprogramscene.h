#pragma once

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPointF>

// The canvas scene: every block is a top-level item of it.
class ktprogramscene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit ktprogramscene(QObject* parent = nullptr);
    ktprogramscene(const QRectF& rect, QObject* parent = nullptr);
    ktprogramscene(qreal x, qreal y, qreal width, qreal height, QObject* parent = nullptr);
    ~ktprogramscene() override;

    // Places the logo with the middle of its picture on the scene point.
    void centerLogo(QPointF centre);
    const QGraphicsPixmapItem& logo() const { return m_logo; }

    // Removes and deletes every block whose type id is not 0; the main start
    // block and the insertion placeholder (both type 0) stay.
    void clearModules();

signals:
    void dragSignal(int n);

protected:
    // Accepting every move is what lets the canvas take drops at all.
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    // Adds a palette block at the drop point; the program view handles every
    // drop itself, so none reaches this in the program.
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    void init();

    QGraphicsPixmapItem m_logo; // taken out of the scene before the scene dies
};
