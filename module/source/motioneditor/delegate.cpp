/*
 * Spin-box editors for the step table's two time columns; any other column, or an invalid index,
 * falls back to the plain item editor. The cell text is the only store. setEditorData parses that
 * text into the spin box, and setModelData writes the box's value back as text with two decimals,
 * so the column shows and keeps one fixed format.
 */
#include "delegate.h"

#include <QDoubleSpinBox>

namespace
{
constexpr int ExecutionColumn = 1;
constexpr int WaitColumn = 2;
} // namespace

void delegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                     const QModelIndex& index) const
{
    QItemDelegate::paint(painter, option, index);
}

QSize delegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QItemDelegate::sizeHint(option, index);
}

QWidget* delegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    if (!index.isValid() || (index.column() != ExecutionColumn && index.column() != WaitColumn))
        return QItemDelegate::createEditor(parent, option, index);
    auto* spin = new QDoubleSpinBox(parent);
    // Times are stored as written; a comma would read back as no number.
    spin->setLocale(QLocale::c());
    spin->setDecimals(2);
    // Only the lower bound depends on the column, so an execution time of zero cannot be entered
    // while a wait time of zero can.
    spin->setRange(index.column() == ExecutionColumn ? 0.01 : 0.0, 20.0);
    spin->setSingleStep(0.5);
    return spin;
}

void delegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // Text that is no number reads as 0, which setValue then raises to the box's minimum.
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(editor))
        spin->setValue(index.data(Qt::DisplayRole).toString().toDouble());
    else
        QItemDelegate::setEditorData(editor, index);
}

void delegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                            const QModelIndex& index) const
{
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(editor))
    {
        // Commits text still being typed, so value() is not the one from before the edit.
        spin->interpretText();
        // E.g. 1.5 is stored as "1.50".
        model->setData(index, QString::number(spin->value(), 'f', 2), Qt::EditRole);
    }
    else
    {
        QItemDelegate::setModelData(editor, model, index);
    }
}
