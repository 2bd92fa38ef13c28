// The Python-to-C converter: its token table, the for, print and assignment
// rules, whole scripts from Python to C, and the interpreter check (run in a
// private folder with a clean module path; a missing interpreter fails
// clearly).

#include "pythontoc.h"
#include "testfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
QString converted(const QString& script)
{
    pythonToC converter(script);
    converter.convertToC();
    return converter.text();
}

// A stand-in interpreter that records how it was started, then runs the tail.
QString writeFakeInterpreter(const QTemporaryDir& record, const QString& tail)
{
    // The script written here saves its arguments one per line, its working folder, the PYTHONPATH
    // and PYTHONHOME values (or "unset" when absent) and a copy of the file named by its third
    // argument into the record folder. It then runs the given tail command, whose exit status
    // becomes the script's.
    const QString path = record.filePath("python");
    QFile script(path);
    // An empty path is returned if the file cannot be created.
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    script.write(QStringLiteral("#!/bin/sh\n"
                                "printf '%s\\n' \"$@\" > '%1/arguments.txt'\n"
                                "pwd > '%1/folder.txt'\n"
                                "echo \"${PYTHONPATH-unset} ${PYTHONHOME-unset}\" > '%1/env.txt'\n"
                                "cat \"$3\" > '%1/script.txt'\n"
                                "%2\n")
                     .arg(record.path(), tail)
                     .toUtf8());
    script.close();
    // Owner execute permission lets the converter start the file directly as a program through its
    // #!/bin/sh line.
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    return path;
}
} // namespace

class TestPythonConverter : public QObject
{
    Q_OBJECT

private slots:
    void tokensAreReplacedAnywhereInKeyOrder_data()
    {
        QTest::addColumn<QString>("python");
        QTest::addColumn<QString>("c");
        // Replacement works on substrings, not whole words. So "cannot" loses its "not" to "!",
        // and "undefined" has its "def" turned into "void".
        QTest::newRow("inside a word") << "cannot"
                                       << "can!";
        QTest::newRow("colon inside a string") << "print('a:b')"
                                               << "Printf(\"ab\")";
        // Each leading pair of spaces becomes four, so a two-space indent comes out as four and a
        // four-space indent as eight.
        QTest::newRow("indent doubles") << "  x\n    y"
                                        << "    x\n        y";
        // " or " together with its surrounding spaces becomes "||", while " and " becomes " && "
        // and keeps both spaces.
        QTest::newRow("or takes its spaces") << "a or b"
                                             << "a||b";
        QTest::newRow("and keeps them") << "a and b"
                                        << "a && b";
        QTest::newRow("comment") << "x # hi"
                                 << "x // hi";
        QTest::newRow("def") << "def go():"
                             << "void go()";
        QTest::newRow("elif") << "elif x:"
                              << "else if x";
        QTest::newRow("module prefix") << "Vantrel.motor(1)"
                                       << "motor(1)";
        // The module prefix is stripped before the import token is handled. Importing a submodule
        // therefore leaves "import motor" rather than an empty line.
        QTest::newRow("prefix goes before the import") << "import Vantrel.motor"
                                                       << "import motor";
        // A bare import of the module, like "pass", converts to nothing at all.
        QTest::newRow("import") << "import Vantrel"
                                << "";
        QTest::newRow("pass") << "pass"
                              << "";
        QTest::newRow("inside another word") << "undefined"
                                             << "unvoidined";
    }

    void tokensAreReplacedAnywhereInKeyOrder()
    {
        QFETCH(QString, python);
        QFETCH(QString, c);
        QCOMPARE(pythonToC::replaceTokens(python), c);
    }

    void indentWidthCountsTabsAsFour()
    {
        QCOMPARE(pythonToC::indentWidth(""), 0);
        QCOMPARE(pythonToC::indentWidth("x = 1"), 0);
        QCOMPARE(pythonToC::indentWidth("    x"), 4);
        QCOMPARE(pythonToC::indentWidth("\tx"), 4);
        // Only leading whitespace counts, with a tab as four. " \t x \t" gives 1 + 4 + 1 = 6, and
        // the blanks after x add nothing.
        QCOMPARE(pythonToC::indentWidth(" \t x \t"), 6);
    }

    void forOverARange_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("name");
        // The end keeps the space that followed the comma in range(0, 3), which is why the
        // condition reads "i <  3" with two spaces. A one-argument range gives a single space.
        QTest::newRow("start and end kept as written") << "for i in range(0, 3)"
                                                       << "for (i = 0;i <  3; ++i) \n"
                                                       << "i";
        // Only a comma at the top level of range's arguments splits start from end. The comma
        // inside f(1, 2) stays with the start, and the leading indent of the line is not kept.
        QTest::newRow("comma inside a call") << "    for k in range(f(1, 2), n + 1)"
                                             << "for (k = f(1, 2);k <  n + 1; ++k) \n"
                                             << "k";
        QTest::newRow("one argument counts from 0") << "for n in range(4)"
                                                    << "for (n = 0;n < 4; ++n) \n"
                                                    << "n";
    }

    void forOverARange()
    {
        QFETCH(QString, line);
        QFETCH(QString, c);
        QFETCH(QString, name);
        pythonToC converter(QString{});
        QCOMPARE(converter.convertFor(line), c);
        // Each loop variable is recorded as an integer. The default of -1 makes a name that was
        // never recorded fail the comparison.
        QCOMPARE(converter.variables().value(name, -1), int(pythonToC::IntVariable));
    }

    void assignmentsDeclareTheirVariables()
    {
        pythonToC converter(QString{});
        converter.convertFor("for i in range(0, 3)");
        converter.convertFor("for j in range(0, 3)");
        // Each line must already end in ";" here, since this pass only rewrites assignments and
        // records types. It does not add semicolons.
        const QString c = converter.convertAssignments("x = 1.5;\n"
                                                       "i = 2;\n"
                                                       "j=2;\n"
                                                       "s = \"hi\";\n"
                                                       "t='a';\n"
                                                       "if (x == 1)\n");
        // Text assigned with either quote kind becomes a memcpy of the literal into the variable.
        // Number assignments are left as written, and the output gains one extra "\n" after the
        // last line.
        QCOMPARE(c, QString("x = 1.5;\n"
                            "i = 2;\n"
                            "j=2;\n"
                            "memcpy(s , \"hi\", sizeof(\"hi\"));\n"
                            "memcpy(t, 'a', sizeof('a'));\n"
                            "if (x == 1)\n"
                            "\n"));
        // Although i started as a loop integer, "i = 2" leaves it recorded as a float, while "j=2"
        // leaves j as an integer. x is a float from 1.5, and s and t are text.
        const QMap<QString, int> expected{{"i", pythonToC::FloatVariable},
                                          {"j", pythonToC::IntVariable},
                                          {"s", pythonToC::TextVariable},
                                          {"t", pythonToC::TextVariable},
                                          {"x", pythonToC::FloatVariable}};
        QCOMPARE(converter.variables(), expected);
    }

    void printsGetAFormat_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("c");
        // For each bare variable the format gains %f for a float, %d for an integer and %s for
        // text, each followed by a space. So x, i, s give "%f %d %s ", while y was never assigned
        // and adds nothing but is still passed. The trailing semicolon is dropped.
        QTest::newRow("variables only") << "    Printf(x, i, s, y);"
                                        << "    Printf(\"%f %d %s \", x, i, s, y)";
        // The % operator becomes a comma before the arguments, and a tuple's parentheses are
        // removed so its members become separate arguments.
        QTest::newRow("percent operator") << "Printf(\"v=%d\" % i);"
                                          << "Printf(\"v=%d\" , i)";
        QTest::newRow("percent with a tuple") << "Printf(\"%d and %f\" % (i, x));"
                                              << "Printf(\"%d and %f\" , i, x)";
        // A leading literal gets the variables' format appended inside its quotes, so "sum" with x
        // and i becomes "sum%f %d ". A literal with no variables is returned unchanged, semicolon
        // included.
        QTest::newRow("text then variables") << "Printf(\"sum\", x, i);"
                                             << "Printf(\"sum%f %d \" , x, i)";
        QTest::newRow("text only") << "Printf(\"hello\");"
                                   << "Printf(\"hello\");";
    }

    void printsGetAFormat()
    {
        QFETCH(QString, line);
        QFETCH(QString, c);
        pythonToC converter(QString{});
        // The rows depend on this setup: i is an integer from its loop, x = 1 records a float and
        // s = "a" records text.
        converter.convertFor("for i in range(0, 3)");
        converter.convertAssignments("x = 1;\ns = \"a\";\n");
        QCOMPARE(converter.convertPrint(line), c);
    }

    void aLoopScript()
    {
        const QString script = "import Vantrel\n"
                               "x = 0\n"
                               "for i in range(0, 3):\n"
                               "    x = x + i\n"
                               "print(x)\n";
        // The header include replaces the module import. Declarations come before user_main, with
        // i ahead of x although x is assigned first, each starting at 0. Inside user_main each
        // statement gets a semicolon, the loop body is wrapped in braces with its indent doubled,
        // and print(x) gets a %f format.
        QCOMPARE(converted(script), QString("#include \"vantrel.h\"\n"
                                            "int i = 0;\n"
                                            "float x = 0;\n"
                                            "void user_main()\n"
                                            "{\n"
                                            "x = 0;\n"
                                            "for (i = 0;i <  3; ++i) \n"
                                            "{\n"
                                            "        x = x + i;\n"
                                            "}\n"
                                            "Printf(\"%f \", x);\n"
                                            "}\n"));
    }

    void conditionsAndAnUnclosedLastBlock()
    {
        // The header include appears even though only time is imported. "and not" becomes "&& !",
        // each condition gains parentheses and loses its colon, and a block is closed with "}"
        // when the next line dedents. The tab-indented line keeps its tab unchanged.
        const QString script = "import time\n"
                               "x = 1\n"
                               "if x > 2 and not x > 5:\n"
                               "    x = 2\n"
                               "elif x < 0:\n"
                               "    x = 0\n"
                               "else:\n"
                               "    x = 5\n"
                               "\n"
                               "while x < 3:\n"
                               "\tx = x + 1\n";
        // The last block is never dedented, so one brace is added at the end.
        QCOMPARE(converted(script), QString("#include \"vantrel.h\"\n"
                                            "float x = 0;\n"
                                            "void user_main()\n"
                                            "{\n"
                                            "x = 1;\n"
                                            "if (x > 2 && ! x > 5)\n"
                                            "{\n"
                                            "        x = 2;\n"
                                            "}\n"
                                            "else if (x < 0)\n"
                                            "{\n"
                                            "        x = 0;\n"
                                            "}\n"
                                            "else\n"
                                            "{\n"
                                            "        x = 5;\n"
                                            "}\n"
                                            "while (x < 3)\n"
                                            "{\n"
                                            "\tx = x + 1;\n"
                                            "}\n"
                                            "\n}"));
    }

    void functionsComeBeforeMain()
    {
        // Function definitions are emitted ahead of user_main with their parameters left untyped.
        // s = 'hi' is declared as a 100-character buffer, while x = 1, taken into go's section,
        // gets no declaration and no place in user_main.
        const QString script = "def go(speed):\n"
                               "    motor(speed)\n"
                               "x = 1\n"
                               "s = 'hi'\n"
                               "def late():\n"
                               "    stop()\n";
        // The first line after a function closes it and stays with it; a
        // function still open at the end is dropped.
        QCOMPARE(converted(script), QString("#include \"vantrel.h\"\n"
                                            "char s[100] = {0};\n"
                                            "void go(speed)\n"
                                            "{\n"
                                            "        motor(speed);\n"
                                            "}\n"
                                            "x = 1;\n"
                                            "void user_main()\n"
                                            "{\n"
                                            "memcpy(s , \"hi\", sizeof(\"hi\"));\n"
                                            "}\n"));
    }

    // A format holding "=" reads as an assignment in the main code, whose
    // assignments are rewritten before prints; in a function it stays a print.
    void percentFormatWithAnEqualsSign()
    {
        const QString inFunction = converted("def show(x):\n"
                                             "    print(\"v=%d\" % x)\n"
                                             "y = 1\n");
        QVERIFY2(inFunction.contains("        Printf(\"v=%d\" , x);\n"), qPrintable(inFunction));

        const QString inMain = converted("x = 1\nprint(\"v=%d\" % x)\n");
        QVERIFY2(inMain.contains("memcpy(Printf(\"v, \"v=%d\", sizeof(\"v=%d\"));"),
                 qPrintable(inMain));
        QVERIFY(!inMain.contains("Printf(\"v=%d\" , x)"));
    }

    void checksInAPrivateFolderWithACleanModulePath()
    {
        QTemporaryDir record;
        // A non-ASCII comment shows the script reaches the interpreter unchanged as UTF-8 bytes.
        const QString script = "# 前进\nprint(1)\n";
        auto converter =
            std::make_unique<pythonToC>(script, writeFakeInterpreter(record, "exit 0"));
        QSignalSpy done(converter.get(), &pythonToC::endSignal);
        // Both variables are set before OnTo. The recorded "unset unset" therefore shows the
        // converter removes them from the interpreter's environment rather than passing them on.
        qputenv("PYTHONPATH", "/somewhere/else");
        qputenv("PYTHONHOME", "/another/python");
        converter->OnTo();
        qunsetenv("PYTHONPATH");
        qunsetenv("PYTHONHOME");
        // OnTo returns before the check finishes, so the result is awaited through endSignal,
        // whose first argument is the exit code.
        QVERIFY(done.wait(10000));
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.first().first().toInt(), 0);
        // After exit code 0 the text holds the converted C. The Python comment becomes a //
        // comment with a semicolon like any statement, and the literal in print(1) gets an empty
        // format.
        QCOMPARE(converter->text(), QString("#include \"vantrel.h\"\n"
                                            "void user_main()\n"
                                            "{\n"
                                            "// 前进;\n"
                                            "Printf(\"\", 1);\n"
                                            "}\n"));

        // The interpreter is asked to run the py_compile module on temp.py, a relative name that
        // resolves in its working folder.
        QCOMPARE(readFileBytes(record.filePath("arguments.txt")),
                 QByteArray("-m\npy_compile\ntemp.py\n"));
        QCOMPARE(readFileBytes(record.filePath("env.txt")), QByteArray("unset unset\n"));
        QCOMPARE(readFileBytes(record.filePath("script.txt")), script.toUtf8());
        const QString folder =
            QString::fromLocal8Bit(readFileBytes(record.filePath("folder.txt"))).trimmed();
        // The check runs in its own folder, neither the application folder nor one that leaves
        // temp.py beside the program.
        QVERIFY(folder != QCoreApplication::applicationDirPath());
        QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + "/temp.py"));
        QVERIFY(QFileInfo(folder).isDir());
        // Destroying the converter removes that folder, which the next check confirms.
        converter.reset();
        QVERIFY(!QFileInfo::exists(folder));
    }

    void aFailedCheckKeepsTheScriptAndTheComplaint()
    {
        QTemporaryDir record;
        const QString script = "x = (\n";
        // The interpreter writes a complaint to standard error and exits with 1.
        pythonToC converter(
            script, writeFakeInterpreter(record, "echo 'SyntaxError: never closed' >&2; exit 1"));
        QSignalSpy done(&converter, &pythonToC::endSignal);
        converter.OnTo();
        // At least two emissions are awaited, and every one of them must carry exit code 1.
        QTRY_VERIFY_WITH_TIMEOUT(done.count() >= 2, 10000);
        for (const QList<QVariant>& call : done)
            QCOMPARE(call.first().toInt(), 1);
        QCOMPARE(converter.exitCode(), 1);
        // On failure the text keeps the original script, while exitCode and errorText hold the
        // interpreter's status and its standard error.
        QCOMPARE(converter.errorText(), QString("SyntaxError: never closed\n"));
        QCOMPARE(converter.text(), script);
    }

    void aMissingInterpreterFailsClearly()
    {
        QTemporaryDir record;
        const QString missing = record.filePath("no-python-here");
        // Starting a path that does not exist must still emit endSignal with 1. Its error text
        // names the path, and the script stays unconverted.
        pythonToC converter("x = 1\n", missing);
        QSignalSpy done(&converter, &pythonToC::endSignal);
        converter.OnTo();
        QVERIFY(done.wait(10000));
        QCOMPARE(done.first().first().toInt(), 1);
        QVERIFY2(converter.errorText().contains(missing), qPrintable(converter.errorText()));
        QCOMPARE(converter.text(), QString("x = 1\n"));
    }

    void theSystemInterpreterChecksTheSyntax()
    {
        // A converter built without an interpreter argument picks its own. If that file is not
        // executable, the test is skipped rather than failed.
        if (!QFileInfo(pythonToC(QString{}).interpreter()).isExecutable())
            QSKIP("no Python interpreter on this machine");
        pythonToC broken("x = (\n");
        QSignalSpy brokenDone(&broken, &pythonToC::endSignal);
        broken.OnTo();
        // The wait needs both a nonzero exit code and at least one emission before the error text
        // is read.
        QTRY_VERIFY_WITH_TIMEOUT(broken.exitCode() != 0 && !brokenDone.isEmpty(), 10000);
        QVERIFY2(broken.errorText().contains("SyntaxError"), qPrintable(broken.errorText()));

        pythonToC fine("x = 1\n");
        QSignalSpy fineDone(&fine, &pythonToC::endSignal);
        fine.OnTo();
        QVERIFY(fineDone.wait(10000));
        // Only the code in the last emission decides success. The converted text must then declare
        // x as a float.
        QCOMPARE(fineDone.last().first().toInt(), 0);
        QVERIFY(fine.text().contains("float x = 0;"));
    }
};

QTEST_MAIN(TestPythonConverter)
#include "tst_pythonconverter.moc"
