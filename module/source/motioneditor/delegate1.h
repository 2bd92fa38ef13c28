#pragma once

#include <QItemDelegate>

// The page table's editors: the name (1 to 10 ideographs or 1 to 20 ASCII
// letters, digits and "_") and the page numbers 0..128.
class delegate1 : public QItemDelegate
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
