#pragma once

#include <QString>
#include <QStringList>

// The compiler's lines about the generated program, each without the file
// name: "line:column: message".
QStringList parseBuildErrors(const QString& buildOutput);

// The line a user should see first: the first error about the generated
// program, else the first line that reports an error, else the first line.
QString firstBuildError(const QString& buildOutput);

// The tool make could not run ("make: arm-none-eabi-gcc: No such file or
// directory", or the shell's "not found"); empty when there is none.
QString missingBuildTool(const QString& buildOutput);
