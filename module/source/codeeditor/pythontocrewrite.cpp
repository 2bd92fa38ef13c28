// The rewriting half of the converter: from a checked Python script to C text.
#include "pythontoc.h"

#include <QDebug>
#include <QStringList>

// Keys are applied in ascending order, which for these keys is the order listed; "  " doubles each
// pair of spaces, so a two-space indent becomes four. For example "if a and b: # c" becomes "if a
// && b // c".
const QMap<QString, QString> pythonToCMap = {
    {QStringLiteral("  "), QStringLiteral("    ")},
    {QStringLiteral(" or "), QStringLiteral("||")},
    {QStringLiteral("#"), QStringLiteral("//")},
    {QStringLiteral("'"), QStringLiteral("\"")},
    {QStringLiteral(":"), QString()},
    {QStringLiteral("Vantrel."), QString()},
    {QStringLiteral("and"), QStringLiteral("&&")},
    {QStringLiteral("def"), QStringLiteral("void")},
    {QStringLiteral("elif"), QStringLiteral("else if")},
    {QStringLiteral("import Vantrel"), QString()},
    {QStringLiteral("not"), QStringLiteral("!")},
    {QStringLiteral("pass"), QString()},
    {QStringLiteral("print"), QStringLiteral("Printf")},
};

namespace
{
// The characters strictly between two positions; empty when they are missing
// or out of order.
QString between(const QString& text, int before, int after)
{
    // A missing delimiter gives -1 and yields empty text; between("f(ab)", 1, 4) gives "ab".
    if (before < 0 || after <= before)
        return QString();
    return text.mid(before + 1, after - before - 1);
}

// An if, while or for head gets its parentheses; a plain statement its
// semicolon. Function heads and else stay as they are.
QString rewriteStatement(pythonToC& converter, QString line)
{
    // Function heads, already "void f()" after the token pass, are left alone.
    if (line.contains(QLatin1String("void")))
        return line;
    // The parenthesis goes after "if " and a closing one at the end: "else if x" becomes "else if
    // (x)".
    if (const int at = line.indexOf(QLatin1String("if")); at >= 0)
        return line.insert(at + 3, QLatin1Char('(')) + QLatin1Char(')');
    // "while x" becomes "while (x)" the same way.
    if (const int at = line.indexOf(QLatin1String("while")); at >= 0)
        return line.insert(at + 6, QLatin1Char('(')) + QLatin1Char(')');
    if (line.contains(QLatin1String("for")))
        return converter.convertFor(line);
    if (line.contains(QLatin1String("else")))
        return line;
    // Any other line ends as a statement: "x = 1" becomes "x = 1;".
    return line + QLatin1Char(';');
}
} // namespace

QString pythonToC::replaceTokens(const QString& text)
{
    QString result = text;
    // Each key is replaced everywhere, working on the previous key's output, so later keys see
    // earlier replacements.
    for (auto token = pythonToCMap.cbegin(); token != pythonToCMap.cend(); ++token)
        result.replace(token.key(), token.value(), Qt::CaseSensitive);
    return result;
}

// Spaces count 1 and tabs 4 up to the first other character: "\t  x" gives 6.
int pythonToC::indentWidth(const QString& line)
{
    int width = 0;
    for (const QChar c : line)
    {
        if (c == QLatin1Char(' '))
            width += 1;
        else if (c == QLatin1Char('\t'))
            width += 4;
        else
            break;
    }
    return width;
}

void pythonToC::convertToC()
{
    // The variable kinds are rebuilt from scratch on each conversion.
    m_variables.clear();
    m_text = replaceTokens(m_text);
    qDebug().noquote() << m_text;

    QString mainText = QStringLiteral("void user_main()\n{\n");
    QString functionText;
    QStringList functions;
    int previousIndent = 0;
    bool inFunction = false;
    for (const QString& sourceLine : m_text.split(QLatin1Char('\n')))
    {
        // Lines naming an import are dropped; "import Vantrel" has already been emptied by the
        // token pass.
        if (sourceLine.contains(QLatin1String("import")))
            continue;
        // A function head switches output to the function text; the switch comes before the blank
        // check.
        if (sourceLine.contains(QLatin1String("void")))
            inFunction = true;
        // Blank lines are skipped without touching previousIndent, so they never open or close a
        // block.
        if (sourceLine.trimmed().isEmpty())
            continue;
        const int indent = indentWidth(sourceLine);
        const QString line = rewriteStatement(*this, sourceLine);

        // Blocks follow the indentation; a dedent of several levels still
        // closes only one.
        QString& target = inFunction ? functionText : mainText;
        // An equal indent continues the block, a deeper one opens a brace, a shallower one closes
        // one.
        if (indent == previousIndent)
            target += QLatin1Char('\n') + line;
        else if (indent > previousIndent)
            target += QStringLiteral("\n{\n") + line;
        else
        {
            target += QStringLiteral("\n}\n") + line;
            // When a function's body returns to indent 0, its text, closing brace included, joins
            // the function list, and lines after it go to user_main again.
            if (inFunction && indent == 0)
            {
                functionText += QLatin1Char('\n');
                functions << functionText;
                functionText.clear();
                inFunction = false;
            }
        }
        previousIndent = indent;
    }
    // Closes the brace opened with user_main.
    mainText += QStringLiteral("\n}\n");
    // Only user_main's text goes through the assignment scan; function bodies keep their lines as
    // they are.
    mainText = convertAssignments(mainText);

    // Every collected variable becomes a zeroed global, in name order: for instance "float x =
    // 0;", "char s[100] = {0};" or "int i = 0;".
    QString program = QStringLiteral("#include \"vantrel.h\"\n");
    for (auto variable = m_variables.cbegin(); variable != m_variables.cend(); ++variable)
    {
        if (variable.value() == FloatVariable)
            program += QStringLiteral("float ") + variable.key() + QStringLiteral(" = 0;\n");
        else if (variable.value() == TextVariable)
            program += QStringLiteral("char ") + variable.key() + QStringLiteral("[100] = {0};\n");
        else
            program += QStringLiteral("int ") + variable.key() + QStringLiteral(" = 0;\n");
    }
    // Functions come before user_main in the output.
    program += functions.join(QString()) + mainText;

    QString result;
    // Each Printf line is rebuilt with a format and its own semicolon, and blank lines are
    // dropped.
    for (QString line : program.split(QLatin1Char('\n')))
    {
        if (line.contains(QLatin1String("Printf")))
            line = convertPrint(line) + QLatin1Char(';');
        if (!line.trimmed().isEmpty())
            result += line + QLatin1Char('\n');
    }
    // Unclosed blocks are closed at the end: the script "x = 1", "if x:", "  print(x)" leaves two
    // '{' against one '}', so one "\n}" is added.
    const int unclosed = result.count(QLatin1Char('{')) - result.count(QLatin1Char('}'));
    for (int i = 0; i < unclosed; ++i)
        result += QStringLiteral("\n}");

    m_text = result;
    emit endSignal(0);
}

QString pythonToC::convertFor(const QString& line)
{
    const int nameStart = line.indexOf(QLatin1String("for")) + 3;
    const int inAt = line.indexOf(QLatin1String("in"));
    // The name lies between "for" and the first "in": in "for i in range(10)" that is " i ",
    // trimmed to "i".
    const QString name = line.mid(nameStart, qMax(0, inAt - nameStart)).trimmed();

    const QString arguments =
        between(line, line.indexOf(QLatin1Char('(')), line.lastIndexOf(QLatin1Char(')')));
    QString start;
    QString end;
    int depth = 0;
    bool split = false;
    // Splits at the first comma outside nested parentheses: "2, 8" gives start "2" and end " 8".
    for (int i = 0; i < arguments.size() && !split; ++i)
    {
        const QChar c = arguments.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0)
        {
            start = arguments.left(i);
            end = arguments.mid(i + 1);
            split = true;
        }
    }
    // range(n) counts from 0, as in Python.
    if (!split && !arguments.trimmed().isEmpty())
    {
        start = QStringLiteral("0");
        end = arguments;
    }

    m_variables.insert(name, IntVariable);
    // "for i in range(10)" gives "for (i = 0;i < 10; ++i) ", and i becomes an int.
    return QStringLiteral("for (%1 = %2;%1 < %3; ++%1) \n").arg(name, start, end);
}

// An unknown name yields empty text, so it adds nothing to the format.
QString pythonToC::formatOf(const QString& name) const
{
    const auto variable = m_variables.constFind(name);
    if (variable == m_variables.cend())
        return QString();
    if (variable.value() == FloatVariable)
        return QStringLiteral("%f ");
    if (variable.value() == TextVariable)
        return QStringLiteral("%s ");
    return QStringLiteral("%d ");
}

QString pythonToC::convertPrint(const QString& line) const
{
    const QLatin1Char quote('"');
    // Three forms are handled: only variables, a quoted text with a % operator, and a quoted text
    // followed by commas.
    const int open = line.indexOf(QLatin1Char('('));
    const int firstQuote = line.indexOf(quote);
    if (firstQuote < 0)
    {
        // Only variables: a format made from their kinds.
        const QString trimmed = line.trimmed();
        const QString arguments = between(trimmed, trimmed.indexOf(QLatin1Char('(')),
                                          trimmed.lastIndexOf(QLatin1Char(')')));
        QString format;
        for (const QString& argument : arguments.split(QLatin1Char(',')))
            format += formatOf(argument.trimmed());
        // With x a float, "    Printf(x);" becomes "    Printf(\"%f \", x)", and the caller adds
        // the semicolon.
        return line.left(open + 1) + quote + format + QStringLiteral("\", ") + arguments +
               QLatin1Char(')');
    }

    const int lastQuote = line.lastIndexOf(quote);
    // Runs from the first quote up to the last one, not including it; each form adds the closing
    // quote back.
    const QString quoted = line.mid(firstQuote, lastQuote - firstQuote);
    QString tail = between(line, lastQuote, line.lastIndexOf(QLatin1Char(')')));
    if (tail.contains(QLatin1Char('%')))
    {
        // "text %d" % (x, y): the operator becomes the argument list.
        tail.replace(QLatin1Char('%'), QLatin1Char(','));
        tail.remove(QLatin1Char('('));
        tail.remove(QLatin1Char(')'));
        // "Printf(\"v %d\" % (a, b));" becomes "Printf(\"v %d\" , a, b)".
        return line.left(open) + QLatin1Char('(') + quoted + quote + tail + QLatin1Char(')');
    }
    if (tail.contains(QLatin1Char(',')))
    {
        // "text", x, y: a format for each known variable after the text.
        QString result = line.left(open + 1) + quoted;
        QString collected;
        for (const QString& piece : tail.split(QLatin1Char(',')))
        {
            result += formatOf(piece.trimmed());
            if (!piece.trimmed().isEmpty())
                collected += QLatin1Char(',') + piece;
        }
        // With a a float, "Printf(\"x\", a);" becomes "Printf(\"x%f \" , a)".
        return result + QStringLiteral("\" ") + collected + QLatin1Char(')');
    }
    // Quoted text with neither a % nor a comma is returned as it is.
    return line;
}

QString pythonToC::convertAssignments(const QString& text)
{
    QString result;
    for (QString line : text.split(QLatin1Char('\n')))
    {
        // The name is everything before the first '='; a line without '=' or not ending in ';'
        // passes through unchanged, so "if (x == 1)" and a for head ending in ") " are skipped.
        const int equals = line.indexOf(QLatin1Char('='));
        const QString name = line.left(equals);
        // The name is looked up as written: "x=1" with x known is left alone.
        if (equals >= 0 && line.endsWith(QLatin1Char(';')) && !m_variables.contains(name))
        {
            const QLatin1Char single('\'');
            const QLatin1Char dual('"');
            if (!line.contains(single) && !line.contains(dual))
            {
                // A value without quotes makes the name a float.
                const QString value = line.mid(equals + 1).trimmed();
                if (!m_variables.contains(value))
                    m_variables.insert(name.trimmed(), FloatVariable);
            }
            else
            {
                const QLatin1Char quote = line.contains(single) ? single : dual;
                const int first = line.indexOf(quote);
                // The literal keeps both its quotes.
                const QString literal = line.mid(first, line.lastIndexOf(quote) - first + 1);
                m_variables.insert(name.trimmed(), TextVariable);
                // "s = \"hi\";" becomes "memcpy(s , \"hi\", sizeof(\"hi\"));" and s is declared as
                // a 100-char array.
                line = QStringLiteral("memcpy(") + name + QStringLiteral(", ") + literal +
                       QStringLiteral(", sizeof(") + literal + QStringLiteral("));");
            }
        }
        result += line + QLatin1Char('\n');
    }
    return result;
}
