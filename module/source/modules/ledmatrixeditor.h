#ifndef LEDMATRIXEDITOR_H
#define LEDMATRIXEDITOR_H

#include <QWidget>

class LedMatrixDrawer;

// Edits one LED picture with the mouse: a click toggles the LED under it, a
// drag lights every LED it passes (or darkens them with any modifier held).
class LedMatrixEditor : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSpacing = 5;
    static constexpr int kDotSize = 25;
    static constexpr int kSide = 240;

    explicit LedMatrixEditor(QWidget* parent = nullptr);

    LedMatrixDrawer* drawer() const { return m_drawer; }
    // Does not repaint; the caller asks for one when it wants it.
    void setPatternString(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint cellUnder(const QMouseEvent* event) const;

    LedMatrixDrawer* m_drawer; // owned through the QObject tree
    bool m_moved = false;      // a move came since the last press: the release is no click
};

#endif // LEDMATRIXEDITOR_H
