#ifndef LEDSYMBOLITEM_H
#define LEDSYMBOLITEM_H

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class LedMatrixWidget;
struct LedSymbol;

// The colour with its HSL lightness scaled by factor (at most full lightness), opaque.
QColor scaleLightness(const QColor& colour, double factor);

// One tile of the symbol picker: the symbol's picture with its label under it.
// Lights up under the mouse and reports a click.
class LedSymbolItem : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 74;
    static constexpr int kHeight = 84;

    explicit LedSymbolItem(const QColor& baseColor, QWidget* parent = nullptr);
    ~LedSymbolItem() override;

    void setSymbol(const LedSymbol& symbol);
    void setSelected(bool selected);

    bool isSelected() const { return m_selected; }
    QString id() const { return m_id; }
    QString labelText() const { return m_labelText; }
    QString pattern() const { return m_pattern; }
    QColor currentColor() const { return m_currentColor; }
    LedMatrixWidget* preview() const { return m_preview; }
    QLabel* label() const { return m_label; }

signals:
    void itemClicked(LedSymbolItem* item);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    LedMatrixWidget* m_preview; // child widget
    QString m_id;
    QString m_labelText;
    QString m_pattern;
    QLabel* m_label; // child widget
    QColor m_baseColor;
    QColor m_currentColor;
    bool m_selected = false;
};

#endif // LEDSYMBOLITEM_H
