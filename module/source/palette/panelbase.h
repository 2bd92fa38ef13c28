#pragma once

#include <QList>
#include <QSize>
#include <QWidget>

#include <functional>
#include <utility>

class QPushButton;

// A panel the palette shows in its scroll area: it lays itself out in one row
// for the height it is given and grows as wide as that row.
class PanelBase : public QWidget
{
    Q_OBJECT

public:
    explicit PanelBase(QWidget* parent = nullptr);

    virtual void relayout(int height);

    // Width the panel's row must fit in, so no button lies off a narrow
    // screen; 0 for no limit. Takes effect at the next relayout.
    void setRowWidth(int width) { m_rowWidth = width; }

    // Fraction of the panel height a button or picture takes.
    double scale() const { return m_scale; }

    // What repaints the blocks on the canvas; the palette sets it, so a
    // panel never knows the canvas.
    using CanvasRepaint = std::function<void()>;
    void setCanvasRepaint(CanvasRepaint repaint) { m_canvasRepaint = std::move(repaint); }

protected:
    // Lets the blocks on the canvas show a new choice or drop at once.
    void repaintProgramView() const
    {
        if (m_canvasRepaint)
            m_canvasRepaint();
    }
    const CanvasRepaint& canvasRepaint() const { return m_canvasRepaint; }

    static constexpr int RowLeftMargin = 6;
    static constexpr int RowGap = 20;

    // Places the buttons left to right, 6 pixels from the left edge and 20
    // apart, each of the given size at height y, and makes the panel as wide
    // as the row (plus one gap) and `height` high. A row wider than the row
    // width shrinks, buttons and gaps alike, until it fits, and stays
    // vertically centred where it was.
    void placeRow(const QList<QPushButton*>& buttons, QSize size, int y, int height);

    double m_scale = 1.0;

private:
    CanvasRepaint m_canvasRepaint;
    int m_rowWidth = 0;
};
