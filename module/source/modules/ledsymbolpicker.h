#ifndef LEDSYMBOLPICKER_H
#define LEDSYMBOLPICKER_H

#include <QList>
#include <QScrollArea>

#include "ledsymboltable.h"

class LedSymbolItem;

// A horizontally scrolling strip with one tile per LED symbol, filled column
// by column. Reports the clicked tile and selects tiles by symbol code.
class LedSymbolPicker : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr int kWidth = 351;
    static constexpr int kHeight = 485;
    static constexpr int kColumnPitch = 79;
    static constexpr int kRowPitch = 89;
    static constexpr int kMargin = 5;
    static constexpr int kContainerPadding = 15;
    static constexpr int kScrollStep = 10;

    explicit LedSymbolPicker(QWidget* parent = nullptr);
    ~LedSymbolPicker() override;

    // Builds one tile per table row and makes them the scroll area's content.
    // Building again replaces the old tiles and drops the selection.
    void buildTiles();
    void buildTiles(const QVector<LedSymbol>& table);

    // Selects the tile of code; a code no tile has leaves nothing selected.
    void setSelectedId(int code);
    // The selected tile's code, or 0 when none is selected.
    int selectedId() const;
    LedSymbolItem* currentItem() const { return m_current; }
    const QList<LedSymbolItem*>& tiles() const { return m_tiles; }

signals:
    void itemClicked(LedSymbolPicker* p_sender, LedSymbolItem* p_item);

public slots:
    void onItemClicked(LedSymbolItem* p_item);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    int m_heightRows = 4;
    int m_tilesPerColumn = 2;
    LedSymbolItem* m_current = nullptr; // not owned: a tile of the container
    QList<LedSymbolItem*> m_tiles;      // not owned: children of the container
};

#endif // LEDSYMBOLPICKER_H
