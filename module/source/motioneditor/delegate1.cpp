/*
 * Line-edit editors for the page table. The name column gets a pattern validator, and the
 * next-page and exit-page columns get an integer validator bounded by LastPage. Any other column,
 * or an invalid index, gets the default editor. Moving text into and out of the editor is left to
 * the base class, so cell text passes through unchanged.
 */
#include "delegate1.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace
{
constexpr int NameColumn = 1;
constexpr int NextColumn = 2;
constexpr int ExitColumn = 3;
constexpr int LastPage = 128;
} // namespace

QWidget* delegate1::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    if (!index.isValid())
        return QItemDelegate::createEditor(parent, option, index);
    auto* edit = new QLineEdit(parent);
    edit->setAlignment(Qt::AlignCenter);
    if (index.column() == NameColumn)
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(
                QStringLiteral("^[\\x{4e00}-\\x{9fa5}]{1,10}$|^[\\dA-Za-z_]{1,20}$")),
            edit));
    else if (index.column() == NextColumn || index.column() == ExitColumn)
        edit->setValidator(new QIntValidator(0, LastPage, edit));
    else
    {
        // The line edit is not returned, so it is deleted here rather than left behind as a child
        // of parent.
        delete edit;
        return QItemDelegate::createEditor(parent, option, index);
    }
    return edit;
}

void delegate1::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    QItemDelegate::setEditorData(editor, index);
}

void delegate1::setModelData(QWidget* editor, QAbstractItemModel* model,
                             const QModelIndex& index) const
{
    QItemDelegate::setModelData(editor, model, index);
}
