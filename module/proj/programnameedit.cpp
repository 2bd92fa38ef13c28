/*
 * One pattern serves two checks. isAccepted anchors it for a whole-string test, and prepareEdit
 * installs it as the field's validator. isBuildable adds only the non-empty rule, so the field and
 * the build cannot disagree.
 */
#include "programnameedit.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace programname
{
namespace
{
const QString Pattern = QStringLiteral("[a-zA-Z0-9]{0,6}");
}

const QString DefaultName = QStringLiteral("RunA");

bool isAccepted(const QString& name)
{
    // Anchoring makes the whole name match: "RunA1" passes, while "ab-1" and the seven-character
    // "RunA123" fail.
    static const QRegularExpression exact(QRegularExpression::anchoredPattern(Pattern));
    return exact.match(name).hasMatch();
}

bool isBuildable(const QString& name)
{
    return !name.isEmpty() && isAccepted(name);
}

void prepareEdit(QLineEdit& edit)
{
    edit.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The validator is parented to the edit, so Qt deletes it with the field.
    edit.setValidator(new QRegularExpressionValidator(QRegularExpression(Pattern), &edit));
    edit.setText(DefaultName);
}
} // namespace programname
