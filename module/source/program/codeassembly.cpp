/*
 * Builds program text by concatenating each block's C or Python fragment along m_next links and
 * wrapping the result in the codeframes texts. Both entry points clear the variable registry
 * before walking, so variableDeclarations, which runs while the C text is framed, sees only the
 * uses the fragments just recorded. C text gets the task functions and the declarations and is
 * re-indented by counting braces. Python text is indented the same way before its braces become
 * line breaks.
 */
#include "codeassembly.h"

#include "codeframes.h"
#include "supermodule.h"
#include "variablekinds.h"

#include <QMap>
#include <QVector>

namespace
{

const QChar LineFeed = QLatin1Char('\n');
const QChar OpenBrace = QLatin1Char('{');
const QChar CloseBrace = QLatin1Char('}');

// Any mode other than CodeModeC gives the Python fragment, so callers check the mode first.
QString fragment(const supermodule* block, int mode)
{
    return mode == CodeModeC ? block->getCode() : block->getPythonCode();
}

// Appends the fragments of first and every block behind it along next links.
void appendChain(QString& out, const supermodule* first, int mode)
{
    // Only m_next is followed here; m_left and m_right are not walked.
    for (const supermodule* block = first; block; block = block->m_next)
        out += fragment(block, mode);
}

// The task functions; the task head's own fragment is not used.
QString taskPart(const QList<supermodule*>& taskHeads)
{
    QString tasks = codeframes::TaskPartStart;
    // Index 0 is the main program, so tasks are numbered from 1: three heads give user_task1 and
    // user_task2. A null head still gets an empty function.
    for (int i = 1; i < taskHeads.size(); ++i)
    {
        tasks += codeframes::TaskFunctionHead.arg(i);
        if (taskHeads.at(i))
            appendChain(tasks, taskHeads.at(i)->m_next, CodeModeC);
        tasks += codeframes::TaskFunctionEnd;
    }
    return tasks;
}

// Declarations come after the fragments, so they list what those used.
QString cProgram(const QString& programs, const QList<supermodule*>& taskHeads)
{
    // The task fragments are generated here, before the declarations, so the variables they use
    // are declared as well.
    const QString tasks = taskPart(taskHeads);
    const QString declarations = codeassembly::variableDeclarations();
    QString text;
    text.reserve(codeframes::IncludeHeader.size() + declarations.size() + programs.size() +
                 codeframes::MainProgramEnd.size() + tasks.size());
    text += codeframes::IncludeHeader;
    text += declarations;
    text += programs;
    text += codeframes::MainProgramEnd;
    text += tasks;
    // Indentation counts the braces of the frame texts as well as those of the fragments.
    codeassembly::indentCode(text);
    return text;
}

// Python has no braces: they become line breaks and blank lines go.
QString pythonProgram(const QString& programs)
{
    QString text = codeframes::PythonHeader + programs + codeframes::PythonProgramEnd;
    codeassembly::indentCode(text);
    // Indentation was already taken from the braces, so a line after an opening brace keeps its
    // extra IndentStep once the brace is gone.
    text.replace(OpenBrace, LineFeed);
    text.replace(CloseBrace, LineFeed);

    QString result;
    result.reserve(text.size());
    // SkipEmptyParts drops empty lines, and the loop also drops lines of spaces only, such as the
    // indentation left in front of a removed brace.
    const QVector<QStringRef> lines = text.splitRef(LineFeed, Qt::SkipEmptyParts);
    for (const QStringRef& line : lines)
    {
        if (line.trimmed().isEmpty())
            continue;
        result += line;
        result += LineFeed;
    }
    return result;
}

} // namespace

namespace codeassembly
{

QString fullProgramCode(const QList<supermodule*>& programHeads,
                        const QList<supermodule*>& taskHeads, int mode)
{
    // An unknown mode returns a null string without clearing the registry.
    if (mode != CodeModeC && mode != CodeModePython)
        return QString();
    clearVariableRegistry();

    QString programs;
    // In C each sub-program chain is closed by SubProgramEnd, while the main program's chain,
    // appended last, is closed later by MainProgramEnd inside cProgram.
    for (int i = 1; i < programHeads.size(); ++i)
    {
        appendChain(programs, programHeads.at(i), mode);
        if (mode == CodeModeC)
            programs += codeframes::SubProgramEnd;
    }
    // An empty list adds no fragments, so only the frame texts come out.
    if (!programHeads.isEmpty())
        appendChain(programs, programHeads.first(), mode);

    return mode == CodeModeC ? cProgram(programs, taskHeads) : pythonProgram(programs);
}

QString programCode(const supermodule* shownHead, const QList<supermodule*>& taskHeads, int mode)
{
    if (mode != CodeModeC && mode != CodeModePython)
        return QString();
    clearVariableRegistry();

    QString program;
    // A null shownHead appends nothing, which leaves the frames and the tasks alone.
    appendChain(program, shownHead, mode);
    return mode == CodeModeC ? cProgram(program, taskHeads) : pythonProgram(program);
}

QString variableDeclarations()
{
    // variableName records a use while this runs; walk the counts as they
    // stood before.
    const QMap<int, QVector<int32_t>> counts = variableRegistry;
    QString lines;
    for (auto entry = counts.cbegin(); entry != counts.cend(); ++entry)
    {
        const QVector<int32_t>& uses = entry.value();
        for (int index = 0; index < uses.size(); ++index)
        {
            // Indexes with a zero count are skipped. QMap order sorts the lines by kind key, then
            // by index.
            if (uses.at(index) > 0)
                lines += codeframes::DeclarationLine.arg(variableCType(entry.key()),
                                                         variableName(entry.key(), index));
        }
    }
    return lines;
}

void indentCode(QString& text)
{
    // Example: lines "a{", "b", "}" become "a{", IndentStep+"b", "}". A closing line is outdented
    // before it is written, and an opening line indents the lines after it. A line holding both
    // braces stays at its level, and a level below zero writes no indent.
    const QVector<QStringRef> lines = text.splitRef(LineFeed, Qt::SkipEmptyParts);
    QString out;
    out.reserve(text.size() + lines.size());
    int level = 0;
    for (const QStringRef& line : lines)
    {
        if (line.contains(CloseBrace))
            --level;
        for (int i = 0; i < level; ++i)
            out += codeframes::IndentStep;
        out += line;
        out += LineFeed;
        if (line.contains(OpenBrace))
            ++level;
    }
    text = out;
}

} // namespace codeassembly
