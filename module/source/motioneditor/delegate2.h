#pragma once

#include <QItemDelegate>

// The angle editor of the servo table: degrees from -150 to 150 with at
// most two decimals.
class delegate2 : public QItemDelegate
{
    Q_OBJECT

public:
    using QItemDelegate::QItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};

// The whole-text pattern of an angle in degrees, shared with the angle field.
QString angleInputPattern();
