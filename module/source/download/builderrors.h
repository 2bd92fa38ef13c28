#pragma once

#include <QString>
#include <QStringList>

// The compiler's lines about the generated program, each without the file
// name: "line:column: message".
QStringList parseBuildErrors(const QString& buildOutput);

// The line a user should see first: the first error about the generated
// program, else the first line that reports an error, else the first line.
QString firstBuildError(const QString& buildOutput);
