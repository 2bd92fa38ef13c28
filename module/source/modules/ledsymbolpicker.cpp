/*
 * Builds a horizontally scrolling grid of LedSymbolItem tiles from a symbol table and tracks one
 * selected tile. Tiles fill each column top to bottom, m_tilesPerColumn at a time, inside a
 * container widget that the scroll area owns. m_tiles and m_current point into that container, so
 * buildTiles clears them before setWidget replaces it. A tile click goes through setSelectedId and
 * is then re-emitted with the picker as sender. The wheel scrolls sideways because the vertical
 * bar is off.
 */
#include "ledsymbolpicker.h"

#include "ledsymbolitem.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace
{
const QColor kTileColor(200, 200, 200);

const char kPickerStyle[] = "QScrollArea{border:none;}";
const char kScrollBarStyle[] =
    "QScrollBar:horizontal  { border: none; background: rgb(189,229,238);height: 8px;}"
    "QScrollBar::handle:horizontal  {background: rgb(0,152,179); min-width: 80px;border:none;}";
} // namespace

LedSymbolPicker::LedSymbolPicker(QWidget* parent) : QScrollArea(parent)
{
    resize(kWidth, kHeight);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QString::fromLatin1(kPickerStyle));
    horizontalScrollBar()->setStyleSheet(QString::fromLatin1(kScrollBarStyle));
}

LedSymbolPicker::~LedSymbolPicker() = default;

void LedSymbolPicker::buildTiles()
{
    buildTiles(ledSymbolTable);
}

void LedSymbolPicker::buildTiles(const QVector<LedSymbol>& table)
{
    // setWidget deletes the previous container and with it the old tiles.
    m_current = nullptr;
    m_tiles.clear();

    const int count = table.size();
    // Rounds up so a half-filled last column still gets room. For example, 53 symbols at 2 per
    // column give (53 + 1) / 2 = 27 columns and a width of 27 * 79 + 15 = 2148. The height follows
    // m_heightRows (4 * 89 + 15 = 371), not the tiles per column.
    const int columns = (count + m_tilesPerColumn - 1) / m_tilesPerColumn;
    auto* container = new QWidget;
    container->resize(columns * kColumnPitch + kContainerPadding,
                      m_heightRows * kRowPitch + kContainerPadding);

    for (int i = 0; i < count; ++i)
    {
        auto* tile = new LedSymbolItem(kTileColor, container);
        tile->resize(LedSymbolItem::kWidth, LedSymbolItem::kHeight);
        tile->setSymbol(table.at(i));
        // Tile i goes to column i / 2 and row i % 2. For example, i = 5 lands at (2 * 79 + 5, 1 *
        // 89 + 5) = (163, 94).
        tile->move((i / m_tilesPerColumn) * kColumnPitch + kMargin,
                   (i % m_tilesPerColumn) * kRowPitch + kMargin);
        connect(tile, &LedSymbolItem::itemClicked, this, &LedSymbolPicker::onItemClicked);
        m_tiles.append(tile);
    }

    setWidget(container);
}

void LedSymbolPicker::setSelectedId(int code)
{
    if (m_current)
    {
        // Asking again for the code already selected changes nothing and skips the deselect and
        // reselect.
        if (m_current->id().toInt() == code)
            return;
        m_current->setSelected(false);
        // An unknown code must not leave the old tile recorded as current.
        m_current = nullptr;
    }

    // The first tile whose id parses to code wins. If no tile matches, m_current stays null.
    for (LedSymbolItem* tile : qAsConst(m_tiles))
    {
        if (tile->id().toInt() == code)
        {
            m_current = tile;
            tile->setSelected(true);
            return;
        }
    }
}

int LedSymbolPicker::selectedId() const
{
    // Code 0 is also the id of the table's first row, so currentItem() is how a caller tells that
    // tile from no selection.
    return m_current ? m_current->id().toInt() : 0;
}

void LedSymbolPicker::onItemClicked(LedSymbolItem* p_item)
{
    if (!p_item)
        return;
    // Selecting before emitting means that by the time listeners get the signal, the old tile is
    // already deselected and currentItem() is the clicked tile.
    setSelectedId(p_item->id().toInt());
    emit itemClicked(this, p_item);
}

void LedSymbolPicker::wheelEvent(QWheelEvent* event)
{
    QScrollBar* bar = horizontalScrollBar();
    // Only the sign of the vertical delta counts. Any upward turn moves 10 pixels left, and any
    // other turn, including a zero delta, moves 10 pixels right.
    const int step = event->angleDelta().y() > 0 ? -kScrollStep : kScrollStep;
    bar->setValue(bar->value() + step);
    // Accepting keeps the wheel event from also reaching the parent widget.
    event->accept();
}
