#ifndef LEDMATRIXWIDGET_H
#define LEDMATRIXWIDGET_H

#include <QWidget>

class LedMatrixDrawer;

// A read-only preview of one LED picture. The owner sets the drawer's metrics
// and size; the widget does not size the drawer from its own geometry.
class LedMatrixWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LedMatrixWidget(QWidget* parent = nullptr);

    LedMatrixDrawer* drawer() const { return m_drawer; }
    // Does not repaint; the caller asks for one when it wants it.
    void setPatternString(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LedMatrixDrawer* m_drawer; // owned through the QObject tree
};

#endif // LEDMATRIXWIDGET_H
