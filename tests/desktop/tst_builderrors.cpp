/*
 * Checks which single line of captured make and ARM gcc error output firstBuildError picks for the
 * build dialog, and that it gives an empty string when there is none. firstErrorLine_data builds
 * one row per case, holding the raw output and the expected line, and firstErrorLine runs each row
 * through firstBuildError. The rows require that warnings, notes, source echoes, caret lines and
 * "In function" context lines are skipped, even when program names contain "error". The first make
 * "Stop" line, compiler error, or collect2 line is returned without its trailing newline.
 */
#include "builderrors.h"

#include <QtTest>

// The line the build dialog shows when make fails, over what make and the
// ARM gcc really wrote to their error output in the build area.
class TestBuildErrors : public QObject
{
    Q_OBJECT

private slots:
    // Supplies the rows; Qt calls it before firstErrorLine and runs that slot once per row.
    void firstErrorLine_data();
    void firstErrorLine();
};

// Several rows reuse the same warning block, so only the line after it can count as the error.
void TestBuildErrors::firstErrorLine_data()
{
    // The column names must match the names fetched in firstErrorLine.
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("shown");

    // A generated program compiles with a warning, then the area lacks a file.
    const QString uninitialised = QStringLiteral(
        "../../../example/user_main.c: In function 'user_main':\n"
        "../../../example/user_main.c:6:5: warning: 'x' is used uninitialized [-Wuninitialized]\n"
        "    6 |     set_motor(1, x);\n"
        "      |     ^~~~~~~~~~~~~~~\n"
        "../../../example/user_main.c:5:9: note: 'x' was declared here\n"
        "    5 |     int x;\n"
        "      |         ^\n");
    // The warning and note lines come first, so the expected result is make's "No rule" line and
    // not the earlier warning.
    QTest::newRow("runtime library missing")
        << uninitialised +
               QStringLiteral("make: *** No rule to make target '../../lib/libvantrel.a', "
                              "needed by 'objects/RunA.elf'.  Stop.\n")
        << QStringLiteral("make: *** No rule to make target '../../lib/libvantrel.a', needed by "
                          "'objects/RunA.elf'.  Stop.");
    // gcc in a locale with typographic quotes.
    QTest::newRow("runtime library missing, other quotes")
        << QStringLiteral("../../../example/user_main.c: In function ‘user_main’:\n"
                          "../../../example/user_main.c:6:5: warning: ‘x’ is used uninitialized "
                          "[-Wuninitialized]\n"
                          "make: *** No rule to make target '../../lib/libvantrel.a', needed by "
                          "'objects/RunA.elf'.  Stop.\n")
        << QStringLiteral("make: *** No rule to make target '../../lib/libvantrel.a', needed by "
                          "'objects/RunA.elf'.  Stop.");
    // A lone make line comes back as it is, minus its newline.
    QTest::newRow("linker script missing")
        << QStringLiteral("make: *** No rule to make target 'vantrel.ld', needed by "
                          "'objects/RunA.elf'.  Stop.\n")
        << QStringLiteral("make: *** No rule to make target 'vantrel.ld', needed by "
                          "'objects/RunA.elf'.  Stop.");
    // This is make's message when the build area has no makefile. It carries no target, and it
    // must still be returned.
    QTest::newRow("makefile missing")
        << QStringLiteral("make: *** No targets specified and no makefile found.  Stop.\n")
        << QStringLiteral("make: *** No targets specified and no makefile found.  Stop.");
    // The fatal-error line is returned with its header path. The "In file included" line before
    // it, and make's later "Error 1" line, are both passed over.
    QTest::newRow("header missing")
        << QStringLiteral("In file included from ../../main.c:12:\n"
                          "../../include/GUI.h:7:10: fatal error: vantrel.h: No such file or "
                          "directory\n"
                          "    7 | #include \"vantrel.h\"\n"
                          "      |          ^~~~~~~~~~~\n"
                          "compilation terminated.\n"
                          "make: *** [Makefile:60: objects/main.o] Error 1\n")
        << QStringLiteral("../../include/GUI.h:7:10: fatal error: vantrel.h: No such file or "
                          "directory");
    // Here the expected line drops the file path before "7:21". The caret, the suggested ";" and
    // the "~" lines after it are not taken.
    QTest::newRow("syntax error after its context line")
        << QStringLiteral("../../../example/user_main.c: In function 'user_main':\n"
                          "../../../example/user_main.c:7:21: error: expected ';' before '}' "
                          "token\n"
                          "    7 |     set_motor(2, 50)\n"
                          "      |                     ^\n"
                          "      |                     ;\n"
                          "    8 | }\n"
                          "      | ~                    \n"
                          "make: *** [Makefile:73: objects/user_main.o] Error 1\n")
        << QStringLiteral("7:21: error: expected ';' before '}' token");
    // "error" in names of the program: in context, warning, note and source lines.
    QTest::newRow("names that say error")
        << QStringLiteral(
               "../../../example/user_main.c: In function 'error_beep':\n"
               "../../../example/user_main.c:5:5: warning: 'errorCount' is used uninitialized "
               "[-Wuninitialized]\n"
               "    5 |     set_motor(1, errorCount);\n"
               "      |     ^~~~~~~~~~~~~~~~~~~~~~~~\n"
               "../../../example/user_main.c:4:9: note: 'errorCount' was declared here\n"
               "    4 |     int errorCount;\n"
               "      |         ^~~~~~~~~~\n"
               "make: *** No rule to make target '../../lib/libvantrel.a', needed by "
               "'objects/RunA.elf'.  Stop.\n")
        << QStringLiteral("make: *** No rule to make target '../../lib/libvantrel.a', needed by "
                          "'objects/RunA.elf'.  Stop.");
    // Neither the earlier warnings nor the linker's "undefined reference" line is returned. The
    // row expects the collect2 line, which comes before make's "Error 1".
    QTest::newRow("undefined function")
        << QStringLiteral(
               "../../../example/user_main.c: In function 'user_main':\n"
               "../../../example/user_main.c:5:5: warning: implicit declaration of function "
               "'set_motr'; did you mean 'set_motor'? [-Wimplicit-function-declaration]\n"
               "    5 |     set_motr(1, errorCount);\n"
               "      |     ^~~~~~~~\n"
               "      |     set_motor\n"
               "../../../example/user_main.c:5:5: warning: 'errorCount' is used uninitialized "
               "[-Wuninitialized]\n"
               "    5 |     set_motr(1, errorCount);\n"
               "      |     ^~~~~~~~~~~~~~~~~~~~~~~\n"
               "../../../example/user_main.c:4:9: note: 'errorCount' was declared here\n"
               "    4 |     int errorCount;\n"
               "      |         ^~~~~~~~~~\n"
               "/usr/lib/gcc/arm-none-eabi/12.2.1/../../../arm-none-eabi/bin/ld: "
               "objects/user_main.o: in function `user_main':\n"
               "/home/pupil/.cache/stavlo/build/1.1.2/gcc/example/build/gcc/../../../example/"
               "user_main.c:5: undefined reference to `set_motr'\n"
               "collect2: error: ld returned 1 exit status\n"
               "make: *** [Makefile:54: objects/RunA.elf] Error 1\n")
        << QStringLiteral("collect2: error: ld returned 1 exit status");
    // Warnings without any failure line must give an empty string, not the first warning.
    QTest::newRow("warnings only, nothing else") << uninitialised << QString();
    // Empty input gives an empty result.
    QTest::newRow("nothing") << QString() << QString();
}

// Qt runs this once for each row added by firstErrorLine_data.
void TestBuildErrors::firstErrorLine()
{
    QFETCH(QString, output);
    QFETCH(QString, shown);
    // QCOMPARE reports the row name and both strings when they differ.
    QCOMPARE(firstBuildError(output), shown);
}

// QTEST_MAIN supplies main, which creates the application object these tests need.
QTEST_MAIN(TestBuildErrors)
#include "tst_builderrors.moc"
