/*
 * Checks how the program view turns chains of blocks into program text. It tests the static
 * re-indentation on its own, then whole programs built in a KTProgramView's scene from library
 * blocks and from TestBlock, VariableBlock and PythonBlock objects. Each test gets a fresh view
 * and reset globals from init. It links blocks with insertModule and insertLeftModule and fills
 * programHeadList and taskHeadList by hand. It then compares fullProgramCode, which holds every
 * sub-program, the main chain and the tasks, with programCode, which keeps only the shown program
 * plus, in C, the tasks.
 */
#include "codeassembly.h"
#include "ktprogramscene.h"
#include "ktprogramview.h"
#include "modulefactory.h"
#include "paletteblocks.h"
#include "programcanvas.h"
#include "programstate.h"
#include "testblocks.h"
#include "variablekinds.h"

#include <QtTest>

#include <memory>

namespace
{

// Starts every C text in these tests, even one with no start block at all; declarations of used
// variables come right after it.
const QString Include = QStringLiteral("#include \"vantrel.h\"\n");
// Opening of the main function as the assembly writes it for the start block, speed declarations
// included; blocks of the main chain follow at one level of indentation.
const QString MainHead =
    QStringLiteral("void user_main()\n"
                   "{\n"
                   "      int speed1 = 50,speed2 = 50,speed3 = 50, speed4 = 50;\n");
// What a ForwardModuleId block contributes, seen both at level 1 in the main body and at level 3
// inside two loops.
const QString Forward = QStringLiteral("set_motor(1, speed1);set_motor(2, -speed2);");
// One level of indentation is six blanks; a line at level n gets n copies of it.
const QString Indent = QStringLiteral("      ");

// A block that uses a program variable, as a block with a variable parameter
// would: naming the variable records its use.
class VariableBlock : public TestBlock
{
public:
    // kind and index go straight to variableName; the expected texts show kind 0x1 with index 1
    // naming gi_2, and kind 0x2 with index 0 naming gf_1.
    VariableBlock(int kind, int index) : m_kind(kind), m_index(index) {}
    // Gives one whole line, e.g. "gi_2 = gi_2 + 1;\n", and names the variable each time the text
    // is asked for.
    QString getCode() const override
    {
        const QString name = variableName(m_kind, m_index);
        return name + QStringLiteral(" = ") + name + QStringLiteral(" + 1;\n");
    }
    int m_kind;
    int m_index;
};

// A block with a Python text, which no block of the library has yet.
class PythonBlock : public TestBlock
{
public:
    // Only the Python text is set; the C text stays TestBlock's, so these blocks matter only for
    // the CodeModePython checks.
    explicit PythonBlock(const QString& python) : m_python(python) {}
    QString getPythonCode() const override { return m_python; }
    QString m_python;
};

} // namespace

// The program text: chains in order inside the user_main.c frame, the
// declarations of the variables used, and the re-indentation.
class TestCodeAssembly : public QObject
{
    Q_OBJECT

private:
    // Built by init and reset by cleanup, so each test works on a new view.
    std::unique_ptr<KTProgramView> m_view;

    // Start block of the main chain; blocks inserted after it form the body of user_main.
    supermodule* mainBlock() { return m_view->mainStartModule(); }

    // Gives the block its collision items and puts it in the view's scene, then returns it with
    // its own type so the call can nest inside insertModule.
    template <typename Block> Block* add(Block* block)
    {
        block->createCollisionItems();
        m_view->programScene()->addItem(block);
        return block;
    }
    supermodule* addType(int type) { return add(createModuleById(type)); }
    // TestBlock with a fixed text; the type defaults to ForwardModuleId, while head blocks pass
    // FirstSubProgramId or TaskHeadId.
    TestBlock* addCode(const QString& code, int type = ForwardModuleId)
    {
        return add(new TestBlock(code, type));
    }

private slots:
    // Runs once before all test functions, unlike init, which runs before each.
    void initTestCase()
    {
        buildPaletteTables();
        initVariableKinds();
    }

    void init()
    {
        // Globals are reset before the view is built, since tests append to programHeadList and
        // taskHeadList.
        resetProgramGlobals();
        m_view = std::make_unique<KTProgramView>();
    }

    void cleanup() { m_view.reset(); }

    void indentCode_data();
    void indentCode();
    void examplePrintsByteForByte();
    void loopTextsJoinAndIndent();
    void subProgramsBeforeMainAndTasksAfter();
    void shownProgramAndTasks();
    void nothingShown();
    void declarationsOfUsedVariables();
    void pythonText();
    void unknownModeGivesNothing();
};

void TestCodeAssembly::indentCode_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");

    // Empty lines are dropped and every kept line ends with a line feed, so an empty or all-feeds
    // input gives an empty text.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("only line feeds") << "\n\n\n"
                                     << "";
    QTest::newRow("last line gets its line feed") << "a"
                                                  << "a\n";
    QTest::newRow("blank lines go") << "a\n\n\nb\n\n"
                                    << "a\nb\n";
    // Only empty lines go; a line of blanks stays as it is.
    QTest::newRow("blank-only line stays") << "a\n  \nb"
                                           << "a\n  \nb\n";
    // A line holding { is written at the current level and raises it afterwards; a line holding }
    // lowers it first, so f() and both braces stay at 0 and x; sits at 1.
    QTest::newRow("one level") << "f()\n{\nx;\n}\n"
                               << "f()\n{\n      x;\n}\n";
    QTest::newRow("three levels") << "{\n{\n{\nx;\n}\n}\n}"
                                  << "{\n      {\n            {\n                  x;\n"
                                     "            }\n      }\n}\n";
    // Braces count once per line, however many the line holds.
    QTest::newRow("two openings on one line") << "{{\nx;\n}}\ny;"
                                              << "{{\n      x;\n}}\ny;\n";
    // The } at the end of "z; }" lowers the level before its line is written, so that line goes
    // back to level 0.
    QTest::newRow("brace inside a line") << "if (a) {\nx;\nz; }\ny;"
                                         << "if (a) {\n      x;\nz; }\ny;\n";
    // "} else {" holds both: the level drops from 1 to 0 for the line itself and rises to 1 again
    // for y;.
    QTest::newRow("else line one level out") << "if (a)\n{\nx;\n} else {\ny;\n}\n"
                                             << "if (a)\n{\n      x;\n} else {\n      y;\n}\n";
    // A line's level follows the braces of the whole line, joined fragments
    // included.
    QTest::newRow("joined after a closing brace") << "{\n{\nx;}y;\n}"
                                                  << "{\n      {\n      x;}y;\n}\n";
    // Trace: two closings take the level to -2 and each { raises it by one, so only w;, after the
    // third {, reaches level 1; levels below 1 add no blanks.
    QTest::newRow("negative level, no indentation") << "}\n}\nx;\n{\ny;\n{\nz;\n{\nw;"
                                                    << "}\n}\nx;\n{\ny;\n{\nz;\n{\n      w;\n";
    // New indentation goes before the line's own blanks: two existing blanks plus one level give
    // eight.
    QTest::newRow("indentation already there is kept") << "{\n  x;\n}"
                                                       << "{\n        x;\n}\n";
}

void TestCodeAssembly::indentCode()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QString text = input;
    // indentCode is static and rewrites its argument in place.
    KTProgramView::indentCode(text);
    QCOMPARE(text, output);
}

void TestCodeAssembly::examplePrintsByteForByte()
{
    // With one forward block and both head lists empty, the full text and the shown-program text
    // are the same.
    mainBlock()->insertModule(addType(ForwardModuleId));
    const QString expected = QStringLiteral("#include \"vantrel.h\"\n"
                                            "void user_main()\n"
                                            "{\n"
                                            "      int speed1 = 50,speed2 = 50,speed3 = 50, "
                                            "speed4 = 50;\n"
                                            "      set_motor(1, speed1);set_motor(2, -speed2);\n"
                                            "}\n");
    QCOMPARE(m_view->fullProgramCode(CodeModeC), expected);
    QCOMPARE(m_view->programCode(CodeModeC), expected);
}

void TestCodeAssembly::loopTextsJoinAndIndent()
{
    // main -> for { while(touch) { forward } } -> stop
    supermodule* loop = addType(ForModuleId);
    mainBlock()->insertModule(loop);
    supermodule* touch = addType(LoopUntilTouchModuleId);
    // insertLeftModule puts the touch loop in the for loop's body and the forward block in the
    // touch loop's body.
    loop->insertLeftModule(touch);
    touch->insertLeftModule(addType(ForwardModuleId));
    // insertModule on the loop chains stop after the loop, not inside it.
    loop->insertModule(addType(StopMovingModuleId));

    // The stop text joins the for loop's closing-brace line, which sits at level 1 because its }
    // is counted before the line is written.
    const QString expected = Include + MainHead + Indent + "for(int i = 0;i < 10; ++i)\n" + Indent +
                             "{\n" + Indent + Indent + "while(switch_state(5) == 0)\n" + Indent +
                             Indent + "{\n" + Indent + Indent + Indent + Forward + "\n" + Indent +
                             Indent + "}\n" + Indent +
                             "}set_motor(1,0);set_motor(2,0);set_motor(3,0);set_motor(4,0);\n"
                             "}\n";
    QCOMPARE(m_view->fullProgramCode(CodeModeC), expected);
}

void TestCodeAssembly::subProgramsBeforeMainAndTasksAfter()
{
    // No block class heads a sub-program or a task yet; stand-ins show the
    // order and the frame around them.
    TestBlock* sub1 = addCode("void sub1()\n{\n", FirstSubProgramId);
    sub1->insertModule(addCode("a();\n"));
    TestBlock* sub2 = addCode("void sub2()\n{\n", FirstSubProgramId + 1);
    // A task head's own text is never written; each task becomes a user_task function numbered
    // from 1 by its place in taskHeadList.
    TestBlock* task1 = addCode("notInTheText();\n", TaskHeadId);
    task1->insertModule(addCode("t1();"));
    // The head's m_next is t1's block, so t2 is chained after t1; t1 has no line feed, so both
    // land on one line.
    task1->m_next->insertModule(addCode("t2();\n"));
    TestBlock* task2 = addCode("notInTheText();\n", TaskHeadId);
    programHeadList << sub1 << sub2;
    taskHeadList << task1 << task2;
    mainBlock()->insertModule(addCode("m();\n"));

    const QString expected = Include + "void sub1()\n{\n" + Indent + "a();\n}\n" +
                             "void sub2()\n{\n}\n" + MainHead + Indent + "m();\n}\n" +
                             "void user_task1()\n{\n" + Indent + "t1();t2();\n}\n" +
                             "void user_task2()\n{\n}\n";
    QCOMPARE(m_view->fullProgramCode(CodeModeC), expected);
}

void TestCodeAssembly::shownProgramAndTasks()
{
    TestBlock* sub1 = addCode("void sub1()\n{\n", FirstSubProgramId);
    sub1->insertModule(addCode("a();\n"));
    TestBlock* sub2 = addCode("void sub2()\n{\n", FirstSubProgramId + 1);
    TestBlock* task = addCode("notInTheText();\n", TaskHeadId);
    task->insertModule(addCode("t();"));
    programHeadList << sub1 << sub2;
    taskHeadList << task;
    mainBlock()->insertModule(addCode("m();\n"));
    const QString tasks = "void user_task1()\n{\n" + Indent + "t();\n}\n";

    // With the main block visible, programCode keeps main and the tasks and leaves out both
    // sub-programs.
    QCOMPARE(m_view->programCode(CodeModeC), Include + MainHead + Indent + "m();\n}\n" + tasks);

    // The first visible head is the shown program; the assembly closes it.
    mainBlock()->setTreeVisible(false);
    sub1->setTreeVisible(false);
    // Main and sub1 hidden: sub2's function stands alone before the tasks.
    QCOMPARE(m_view->programCode(CodeModeC), Include + "void sub2()\n{\n}\n" + tasks);
    sub1->setTreeVisible(true);
    QCOMPARE(m_view->programCode(CodeModeC),
             Include + "void sub1()\n{\n" + Indent + "a();\n}\n" + tasks);
}

void TestCodeAssembly::nothingShown()
{
    TestBlock* task = addCode("notInTheText();\n", TaskHeadId);
    task->insertModule(addCode("t();"));
    taskHeadList << task;
    mainBlock()->insertModule(addCode("m();\n"));
    mainBlock()->setTreeVisible(false);

    // The lone closing brace leaves the level at -1, so the task's body is
    // not indented.
    QCOMPARE(m_view->programCode(CodeModeC), Include + "}\nvoid user_task1()\n{\nt();\n}\n");

    // Without a start block at all, still a frame and no crash.
    QCOMPARE(codeassembly::fullProgramCode({}, {}, CodeModeC), Include + "}\n");
    QCOMPARE(codeassembly::programCode(nullptr, {}, CodeModeC), Include + "}\n");
}

void TestCodeAssembly::declarationsOfUsedVariables()
{
    TestBlock* task = addCode("notInTheText();\n", TaskHeadId);
    taskHeadList << task;
    // Three uses but two variables: the task uses gf_1 and the main chain uses gi_2 twice.
    task->insertModule(add(new VariableBlock(0x2, 0)));
    mainBlock()->insertModule(add(new VariableBlock(0x1, 1)));
    mainBlock()->m_next->insertModule(add(new VariableBlock(0x1, 1)));

    // Declared once each, in kind-id order, between the include line and the
    // first function, though the task's use came last.
    const QString expected = Include + "int gi_2 = 0;\nfloat gf_1 = 0;\n" + MainHead + Indent +
                             "gi_2 = gi_2 + 1;\n" + Indent + "gi_2 = gi_2 + 1;\n}\n" +
                             "void user_task1()\n{\n" + Indent + "gf_1 = gf_1 + 1;\n}\n";
    QCOMPARE(m_view->fullProgramCode(CodeModeC), expected);
    // Every generation counts afresh.
    QCOMPARE(m_view->fullProgramCode(CodeModeC), expected);
    QCOMPARE(m_view->programCode(CodeModeC), expected);

    // A variable no longer used is no longer declared.
    supermodule* taskBlock = task->m_next;
    // The head's m_next is its only body block; unlinking and deleting it leaves gf_1 unused.
    task->removeChildModule(taskBlock);
    delete taskBlock;
    QVERIFY(!m_view->fullProgramCode(CodeModeC).contains(QStringLiteral("gf_1")));
}

void TestCodeAssembly::pythonText()
{
    // The library's blocks have no Python text: only the header remains.
    mainBlock()->insertModule(addType(ForwardModuleId));
    // Only the import line comes out: the forward block adds nothing in Python mode.
    QCOMPARE(m_view->fullProgramCode(CodeModePython), QStringLiteral("import Vantrel\n"));
    QCOMPARE(m_view->programCode(CodeModePython), QStringLiteral("import Vantrel\n"));

    // Braces become line breaks after the indentation, blank lines go, and
    // sub-programs come before the main chain; tasks are left out.
    supermodule* loop = add(new PythonBlock("while True:{\nmove()\n}\n"));
    // The loop is chained after the forward block, which is the start block's m_next.
    mainBlock()->m_next->insertModule(loop);
    // stop's text starts with a line of two blanks; unlike in indentCode's C result, that line is
    // gone from the expected Python text.
    loop->insertModule(add(new PythonBlock("  \nstop()\n")));
    auto* sub = add(new PythonBlock("def sub1():{\npass\n}\n"));
    // With this id and its place in programHeadList the block is a sub-program head whose own text
    // is written, unlike a task head's.
    sub->m_id = FirstSubProgramId;
    programHeadList << sub;
    // Task head with an empty text; its body's inTask() reaches neither Python text.
    TestBlock* task = addCode("", TaskHeadId);
    task->insertModule(add(new PythonBlock("inTask()\n")));
    taskHeadList << task;

    // Trace: "while True:{" raises the level, move() gets six blanks, then { and } are removed and
    // the lines left empty go.
    QCOMPARE(m_view->fullProgramCode(CodeModePython), QStringLiteral("import Vantrel\n"
                                                                     "def sub1():\n"
                                                                     "      pass\n"
                                                                     "while True:\n"
                                                                     "      move()\n"
                                                                     "stop()\n"));
    // As in C, programCode leaves out the sub-program and keeps the shown main chain.
    QCOMPARE(m_view->programCode(CodeModePython), QStringLiteral("import Vantrel\n"
                                                                 "while True:\n"
                                                                 "      move()\n"
                                                                 "stop()\n"));
}

void TestCodeAssembly::unknownModeGivesNothing()
{
    mainBlock()->insertModule(addType(ForwardModuleId));
    // For these modes both calls give an empty QString, not even a header line.
    for (int mode : {0, 3, -1})
    {
        QCOMPARE(m_view->fullProgramCode(mode), QString());
        QCOMPARE(m_view->programCode(mode), QString());
    }
}

QTEST_MAIN(TestCodeAssembly)
#include "tst_codeassembly.moc"
