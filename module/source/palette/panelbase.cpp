/*
 * Base of the palette's panels: relayout does nothing here, and placeRow lays out the subclasses'
 * button rows.
 */
#include "panelbase.h"

#include <QPushButton>

PanelBase::PanelBase(QWidget* parent) : QWidget(parent) {}

void PanelBase::relayout(int) {}

void PanelBase::placeRow(const QList<QPushButton*>& buttons, QSize size, int y, int height)
{
    if (buttons.isEmpty())
        return;
    int gap = RowGap;
    const int count = int(buttons.size());
    const int needed = RowLeftMargin + count * (size.width() + RowGap);
    if (m_rowWidth > 0 && needed > m_rowWidth)
    {
        // Buttons and gaps shrink by one factor. With row width 500, five 120 by 60 buttons need
        // 706, so fit is 494/700; that gives 84 by 42 buttons, gaps of 14, y moved down 9, and a
        // panel 496 wide.
        const double fit = double(m_rowWidth - RowLeftMargin) / (needed - RowLeftMargin);
        const QSize fitted(int(size.width() * fit), int(size.height() * fit));
        gap = int(RowGap * fit);
        y += (size.height() - fitted.height()) / 2;
        size = fitted;
    }
    int x = RowLeftMargin;
    for (QPushButton* button : buttons)
    {
        button->setGeometry(x, y, size.width(), size.height());
        if (!button->icon().isNull())
            button->setIconSize(button->iconSize().boundedTo(size));
        x += size.width() + gap;
    }
    const QPushButton* last = buttons.last();
    resize(last->x() + last->width() + gap, height);
}
