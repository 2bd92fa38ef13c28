#ifndef LEDMATRIXDRAWER_H
#define LEDMATRIXDRAWER_H

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QString>

#include <array>

class QByteArray;
class QPainter;
class QPointF;

// The low 8 bits of value in reverse order (bit i moves to bit 7 - i).
unsigned mirrorByte(unsigned value);

// One 8x8 LED picture: holds the LEDs, converts them to and from pattern text
// and paints them as round dots. Internally bit c of a row is column c from the
// left, the mirror image of the pattern text (bit 7 leftmost).
class LedMatrixDrawer : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRows = 8;
    static constexpr int kColumns = 8;

    explicit LedMatrixDrawer(QObject* parent = nullptr);
    ~LedMatrixDrawer() override;

    void setDotMetrics(int spacing, int dotSize);
    void setSize(double width, double height);

    void paint(QPainter* painter) const;

    // The LED under point as (column, row), or (-1, -1) outside the grid or in a gap.
    QPoint cellAt(const QPointF& point) const;

    QString toPatternString() const;
    void fromPatternString(const QString& text);
    // Row i = byte i as it stands (byte bit c is column c); a shorter array sets
    // only the rows it has.
    void setRowBytes(const QByteArray& bytes);

    bool isLit(int column, int row) const;
    void setLit(int column, int row, bool lit);
    void toggle(int column, int row);
    quint32 row(int row) const;

    double width() const { return m_width; }
    double height() const { return m_height; }
    int spacing() const { return m_spacing; }
    int dotSize() const { return m_dotSize; }
    int pitch() const { return m_spacing + m_dotSize; }

private:
    static bool isCell(int column, int row);

    std::array<quint32, kRows> m_rows{};
    QColor m_backgroundColor{240, 240, 240};
    QColor m_litColor{0, 153, 255};
    QColor m_unlitColor{200, 200, 200};
    double m_width = -1.0;
    double m_height = -1.0;
    int m_spacing = 1;
    int m_dotSize = 2;
};

#endif // LEDMATRIXDRAWER_H
