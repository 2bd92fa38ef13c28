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
    // gcc prints the function a message belongs to, the include chain, the
    // source with a caret and notes around its messages, and warnings with
    // every generated program: none of them is why make failed, even when a
    // name in it says "error".
    static const QRegularExpression notAnError(
        QStringLiteral("^(?:In file included from |\\s+from |\\s*\\d*\\s*\\|)"
                       "|: (?:In|At|in) [^:]*:$"
                       "|(?:^|: )(?:warning|note): "));
    static const QRegularExpression anError(
        QStringLiteral("error|Error|\\*\\*\\*|No rule to make target"));
    const QStringList lines = buildOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QString fallback;
    for (const QString& line : lines)
    {
        if (notAnError.match(line).hasMatch())
            continue;
        if (anError.match(line).hasMatch())
        {
            // The generated program's lines without its file name, as the
            // list of the compiler's lines gives them.
            return line.startsWith(UserMainPrefix) ? line.mid(UserMainPrefix.size()).trimmed()
                                                   : line.trimmed();
        }
        if (fallback.isEmpty())
            fallback = line.trimmed();
    }
    return fallback;
}

QString missingBuildTool(const QString& buildOutput)
{
    static const QRegularExpression notRun(
        QStringLiteral("^(?:make(?:\\[\\d+\\])?|(?:/bin/)?sh(?:: \\d+)?): (\\S+): "
                       "(?:No such file or directory|not found|command not found)$"),
        QRegularExpression::MultilineOption);
    return notRun.match(buildOutput).captured(1);
}
