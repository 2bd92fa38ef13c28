/*
 * Keeps an 8x8 LED picture as eight row words and moves it between pattern text (mirrored hex
 * bytes), raw row bytes and painted dots. Owners set dot metrics and size, then call paint; cellAt
 * maps a mouse point back to a cell using the same pitch.
 */
#include "ledmatrixdrawer.h"

#include <QByteArray>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QStringList>

#include <algorithm>

namespace
{
const QPoint kNoCell(-1, -1);
constexpr unsigned kByteMask = 0xFF;
} // namespace

// Example: 0x01 becomes 0x80 and 0x03 becomes 0xC0; bits above 7 are dropped.
unsigned mirrorByte(unsigned value)
{
    unsigned mirrored = 0;
    for (int bit = 0; bit < 8; ++bit)
    {
        if (value & (1u << bit))
            mirrored |= 1u << (7 - bit);
    }
    return mirrored;
}

LedMatrixDrawer::LedMatrixDrawer(QObject* parent) : QObject(parent) {}

LedMatrixDrawer::~LedMatrixDrawer() = default;

void LedMatrixDrawer::setDotMetrics(int spacing, int dotSize)
{
    m_spacing = spacing;
    m_dotSize = dotSize;
}

void LedMatrixDrawer::setSize(double width, double height)
{
    m_width = width;
    m_height = height;
}

void LedMatrixDrawer::paint(QPainter* painter) const
{
    painter->save();

    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(m_backgroundColor, Qt::SolidPattern));
    painter->drawRect(QRectF(0, 0, m_width, m_height));

    // Each LED is a point drawn with a round-capped pen as wide as the dot size, so it shows as a
    // disc centred in its pitch square; with pitch 30, column 0 is centred at 15 and column 7 at
    // 225.
    QPen pen(QBrush(m_unlitColor), m_dotSize, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->setBrush(QBrush(m_unlitColor));
    const int pitch = this->pitch();
    const double half = pitch * 0.5;
    for (int r = 0; r < kRows; ++r)
    {
        for (int c = 0; c < kColumns; ++c)
        {
            const int x = static_cast<int>(c * pitch + half);
            const int y = static_cast<int>(r * pitch + half);
            pen.setColor(isLit(c, r) ? m_litColor : m_unlitColor);
            painter->setPen(pen);
            painter->drawPoint(x, y);
        }
    }

    painter->restore();
}

QPoint LedMatrixDrawer::cellAt(const QPointF& point) const
{
    const int pitch = this->pitch();
    // A zero pitch would divide by zero below.
    if (pitch <= 0)
        return kNoCell;

    // Shifting by half the spacing lines the hit squares up with the drawn discs: with spacing 5
    // and dot size 25, column 0's disc spans 2.5 to 27.5.
    const float halfSpacing = m_spacing * 0.5f;
    const double x = point.x() - halfSpacing;
    const double y = point.y() - halfSpacing;
    const double extent = kColumns * pitch;
    if (x < 0 || y < 0 || x > extent || y > extent)
        return kNoCell;

    // Example: point (20, 40) gives x 17.5 and y 37.5, so column 0 and row 1; both offsets are
    // under 25, so it hits (0, 1).
    const int column = static_cast<int>(x / pitch);
    const int row = static_cast<int>(y / pitch);
    if (column > kColumns - 1 || row > kRows - 1)
        return kNoCell;

    // Points in the gap between two dots hit nothing.
    if (static_cast<int>(x - column * pitch) >= m_dotSize ||
        static_cast<int>(y - row * pitch) >= m_dotSize)
        return kNoCell;

    return QPoint(column, row);
}

QString LedMatrixDrawer::toPatternString() const
{
    QStringList items;
    for (quint32 row : m_rows)
        items << QStringLiteral("0x") + QString::number(mirrorByte(row) & kByteMask, 16);
    return items.join(QLatin1Char(','));
}

void LedMatrixDrawer::fromPatternString(const QString& text)
{
    const QStringList items = text.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive);
    // Items past the eighth are ignored; with fewer items, the remaining rows keep their old bits.
    const int count = std::min(static_cast<int>(items.size()), kRows);
    for (int i = 0; i < count; ++i)
    {
        // toUShort accepts the "0x" prefix and gives 0 for anything that does not read.
        const unsigned byte = items.at(i).toUShort(nullptr, 16) & kByteMask;
        m_rows[i] = mirrorByte(byte);
    }
}

void LedMatrixDrawer::setRowBytes(const QByteArray& bytes)
{
    const int count = std::min(static_cast<int>(bytes.size()), kRows);
    // Unlike fromPatternString, the bytes are not mirrored here.
    for (int i = 0; i < count; ++i)
        m_rows[i] = static_cast<unsigned char>(bytes.at(i));
}

bool LedMatrixDrawer::isCell(int column, int row)
{
    return column >= 0 && column < kColumns && row >= 0 && row < kRows;
}

bool LedMatrixDrawer::isLit(int column, int row) const
{
    return isCell(column, row) && (m_rows[row] & (1u << column));
}

void LedMatrixDrawer::setLit(int column, int row, bool lit)
{
    if (!isCell(column, row))
        return;
    if (lit)
        m_rows[row] |= 1u << column;
    else
        m_rows[row] &= ~(1u << column);
}

void LedMatrixDrawer::toggle(int column, int row)
{
    setLit(column, row, !isLit(column, row));
}

quint32 LedMatrixDrawer::row(int row) const
{
    return (row >= 0 && row < kRows) ? m_rows[row] : 0;
}
