#include "builderrors.h"

#include <QRegularExpression>

namespace
{
// How make's working folder names the generated program.
const QString UserMainPrefix = QStringLiteral("../../../example/user_main.c:");
} // namespace

QStringList parseBuildErrors(const QString& buildOutput)
{
    QStringList errors;
    for (const QString& line : buildOutput.split(QLatin1Char('\n')))
    {
        if (line.startsWith(UserMainPrefix))
            errors << line.mid(line.indexOf(QLatin1Char(':')) + 1);
    }
    return errors;
}

QString firstBuildError(const QString& buildOutput)
{
    for (const QString& line : parseBuildErrors(buildOutput))
    {
        if (line.contains(QStringLiteral("error")))
            return line.trimmed();
    }
    const QStringList lines = buildOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines)
    {
        if (line.contains(QStringLiteral("error"), Qt::CaseInsensitive))
            return line.trimmed();
    }
    return lines.isEmpty() ? QString() : lines.first().trimmed();
}

QString missingBuildTool(const QString& buildOutput)
{
    static const QRegularExpression notRun(
        QStringLiteral("^(?:make(?:\\[\\d+\\])?|(?:/bin/)?sh(?:: \\d+)?): (\\S+): "
                       "(?:No such file or directory|not found|command not found)$"),
        QRegularExpression::MultilineOption);
    return notRun.match(buildOutput).captured(1);
}
