#include "panelbase.h"

#include <QPushButton>

PanelBase::PanelBase(QWidget* parent) : QWidget(parent) {}

void PanelBase::relayout(int) {}

void PanelBase::placeRow(const QList<QPushButton*>& buttons, QSize size, int y, int height)
{
    if (buttons.isEmpty())
        return;
    int x = RowLeftMargin;
    for (QPushButton* button : buttons)
    {
        button->setGeometry(x, y, size.width(), size.height());
        x += size.width() + RowGap;
    }
    const QPushButton* last = buttons.last();
    resize(last->x() + last->width() + RowGap, height);
}
