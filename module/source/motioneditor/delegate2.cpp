/*
 * A centred line edit with the angle pattern as its validator, for the servo table's angle column
 * only; other columns use the default editor. The text moves between cell and editor unchanged
 * through the base class.
 */
#include "delegate2.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace
{
constexpr int AngleColumn = 2;
} // namespace

QString angleInputPattern()
{
    // "-12.5" matches the first branch, which reaches up to 149.99; 150 and -150 match only the
    // second branch, which takes no decimals.
    return QStringLiteral("^-?((1[0-4][0-9])|(\\d{1,2}))((\\.\\d{1,2})?)|(-?150)$");
}

QWidget* delegate2::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    if (!index.isValid() || index.column() != AngleColumn)
        return QItemDelegate::createEditor(parent, option, index);
    auto* edit = new QLineEdit(parent);
    edit->setAlignment(Qt::AlignCenter);
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(angleInputPattern()), edit));
    return edit;
}

void delegate2::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    QItemDelegate::setEditorData(editor, index);
}

void delegate2::setModelData(QWidget* editor, QAbstractItemModel* model,
                             const QModelIndex& index) const
{
    QItemDelegate::setModelData(editor, model, index);
}
