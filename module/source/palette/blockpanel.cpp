/*
 * Shows the catalogue rows of one category as pictures side by side, and starts a drag of a row
 * when its picture is pressed. The constructor only creates the labels and maps each one to its
 * row. relayout then gives the labels their size and pixmap. mousePressEvent later reads the
 * pixmap that relayout set and the row from the same map.
 */
#include "blockpanel.h"

#include "paletteblocks.h"
#include "palettedragdata.h"

#include <QDebug>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include <algorithm>

namespace
{
constexpr double PictureScale = 0.6;
constexpr int LeftMargin = 6;
constexpr int PictureGap = 30;
const QColor DragShade(127, 127, 127, 127);
} // namespace

BlockPanel::BlockPanel(int groupId, QWidget* parent) : PanelBase(parent), m_groupId(groupId)
{
    m_scale = PictureScale;
    for (const PaletteBlock& row : paletteBlocks)
    {
        if (row.groupId != m_groupId)
            continue;
        auto* label = new QLabel(this);
        label->setAttribute(Qt::WA_DeleteOnClose);
        label->show();
        m_rowOf.insert(label, &row);
        m_labels.append(label);
    }
}

void BlockPanel::relayout(int height)
{
    height = std::max(0, height);
    m_scale = PictureScale;
    int x = 0;
    for (QLabel* label : qAsConst(m_labels))
    {
        const PaletteBlock* row = m_rowOf.value(label);
        const QPixmap picture(row->icon);
        // Pictures take 60% of the panel height, so a height of 100 gives 60.
        const int pictureHeight = static_cast<int>(height * PictureScale);
        // A picture that does not load takes no room rather than dividing by
        // its zero height.
        int pictureWidth = 0;
        QPixmap scaled;
        if (picture.height() > 0)
        {
            // The width keeps the aspect ratio: a 120x80 picture at height 60 becomes 90 wide.
            pictureWidth = (picture.width() * pictureHeight) / picture.height();
            scaled = picture.scaled(pictureWidth, pictureHeight, Qt::KeepAspectRatio,
                                    Qt::SmoothTransformation);
        }
        else
        {
            qWarning() << "palette picture cannot be loaded:" << row->icon;
        }
        // Centred vertically: (100 - 60) * 0.5 = 20.
        const int y = static_cast<int>((height - pictureHeight) * 0.5);
        label->setGeometry(x + LeftMargin, y, pictureWidth, pictureHeight);
        label->setPixmap(scaled);
        x += scaled.width() + PictureGap;
    }
    // The panel is as wide as its pictures and gaps plus the left margin, so the scroll area can
    // scroll across it.
    setGeometry(0, 0, x + LeftMargin, height);
}

QPixmap BlockPanel::greyed(const QPixmap& picture)
{
    QPixmap copy = picture;
    QPainter painter(&copy);
    painter.fillRect(copy.rect(), DragShade);
    return copy;
}

void BlockPanel::mousePressEvent(QMouseEvent* event)
{
    auto* label = qobject_cast<QLabel*>(childAt(event->localPos().toPoint()));
    // A press off any picture maps to no row, and a non-draggable row starts no drag.
    const PaletteBlock* row = m_rowOf.value(label);
    if (!row || !row->draggable)
        return;

    const QPixmap picture = label->pixmap(Qt::ReturnByValue);

    auto* mimeData = new QMimeData;
    mimeData->setData(QString::fromLatin1(PaletteDragMimeType),
                      PaletteDragData::fromRow(*row).toBytes());

    auto* drag = new QDrag(this);
    drag->setMimeData(mimeData);
    const QPixmap dragPicture(row->icon2);
    drag->setPixmap(dragPicture);
    // The pointer holds the drag picture at its top centre.
    drag->setHotSpot(QPoint(dragPicture.width() / 2, 0));

    // The pressed picture stays greyed until the drag ends.
    label->setPixmap(greyed(picture));

    // The drag runs its own event loop; the palette may replace this panel
    // meanwhile, so nothing of it is touched afterwards unless it still lives.
    QPointer<QLabel> pressedLabel(label);
    const CanvasRepaint repaint = canvasRepaint();
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);

    // The repaint callback was taken before the drag, so it can still be called even if the panel
    // is gone by now.
    if (repaint)
        repaint();
    if (pressedLabel)
    {
        pressedLabel->show();
        pressedLabel->setPixmap(picture);
    }
}
