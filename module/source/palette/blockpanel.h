#pragma once

#include "panelbase.h"

#include <QHash>
#include <QList>

class QLabel;
class QMouseEvent;
struct PaletteBlock;

// The palette's block icons: one picture per catalogue row of a category,
// side by side. Pressing a picture drags its row towards the canvas.
class BlockPanel : public PanelBase
{
    Q_OBJECT

public:
    BlockPanel(int groupId, QWidget* parent = nullptr);

    void relayout(int height) override;

    int groupId() const { return m_groupId; }
    const QList<QLabel*>& labels() const { return m_labels; }
    // The catalogue row behind a picture; null for anything else.
    const PaletteBlock* rowOf(const QLabel* label) const { return m_rowOf.value(label); }

    // The picture shown while its row is being dragged: greyed over.
    static QPixmap greyed(const QPixmap& picture);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_groupId;
    // Rows of paletteBlocks, not copied; the catalogue is built before any
    // panel exists and stays as it is while panels live.
    QHash<const QLabel*, const PaletteBlock*> m_rowOf;
    QList<QLabel*> m_labels; // children of the panel, in catalogue order
};
