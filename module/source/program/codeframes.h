#pragma once

#include <QString>

// The fixed texts that frame the generated user_main.c. Blocks supply the
// fragments in between; the start block's own text opens user_main.
namespace codeframes
{
inline const QString IncludeHeader = QStringLiteral("#include \"vantrel.h\"\n\n");
inline const QString SubProgramEnd = QStringLiteral("}\n");
inline const QString MainProgramEnd = QStringLiteral("\n}");
inline const QString TaskPartStart = QStringLiteral("\n");
// %1: the task's number, 1, 2, 3, ...
inline const QString TaskFunctionHead = QStringLiteral("void user_task%1()\n{\n");
inline const QString TaskFunctionEnd = QStringLiteral("\n}\n");
// %1: C type name, %2: variable name.
inline const QString DeclarationLine = QStringLiteral("%1 %2 = 0;\n");

inline const QString PythonHeader = QStringLiteral("import Vantrel\n\n");
inline const QString PythonProgramEnd = QStringLiteral("\n}\n");

// One indentation step of the re-indented text.
inline const QString IndentStep = QStringLiteral("      ");
} // namespace codeframes
