#pragma once

#include <QString>
#include <QStringList>

// The compiler's lines about the generated program, each without the file
// name: "line:column: message".
QStringList parseBuildErrors(const QString& buildOutput);

// The line a user should see first: the first line that says "error" or
// "Error", or make's own "***" or "No rule to make target" line; a warning,
// note, source or context line ("file: In function 'f':") never is. Without
// one, the first other line; empty when there is none.
QString firstBuildError(const QString& buildOutput);

// The tool make could not run ("make: arm-none-eabi-gcc: No such file or
// directory", or the shell's "not found"); empty when there is none.
QString missingBuildTool(const QString& buildOutput);
