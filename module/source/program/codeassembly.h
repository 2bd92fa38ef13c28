#pragma once

#include <QList>
#include <QString>

class supermodule;

// What text a program is assembled into.
enum CodeMode : int
{
    CodeModeC = 1,
    CodeModePython = 2,
};

// Turns program chains into the text of user_main.c: orders the chains,
// frames them with the fixed texts, declares the variables the fragments used
// and re-indents. Each block is asked only for its own fragment.
namespace codeassembly
{
// Every program: the sub-program heads (programHeads from index 1), then the
// main program (programHeads[0]), then the tasks (taskHeads from index 1).
QString fullProgramCode(const QList<supermodule*>& programHeads,
                        const QList<supermodule*>& taskHeads, int mode);
// One program, headed by shownHead (null: none is shown), then the tasks.
QString programCode(const supermodule* shownHead, const QList<supermodule*>& taskHeads, int mode);
// One declaration line per variable used since the registry was last cleared.
QString variableDeclarations();
// Re-indents in place: blank lines go, every line ends with a line feed and
// is indented by the braces of the lines before it.
void indentCode(QString& text);
} // namespace codeassembly
