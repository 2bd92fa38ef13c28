#pragma once

#include <QTableWidgetItem>

// An angle cell of the servo table: its text is the angle in degrees, its
// integer under Qt::UserRole the same angle in centidegrees.
class motorTableItem : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
    ~motorTableItem() override;
};
