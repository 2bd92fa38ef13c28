#include "blockcases.h"
#include "codeassembly.h"
#include "ktprogramscene.h"
#include "ktprogramview.h"
#include "programcanvas.h"
#include "programstate.h"
#include "supermodule.h"
#include "testblocks.h"
#include "variablekinds.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace blockcases;

namespace
{
const QString Compiler = QStringLiteral("arm-none-eabi-gcc");

// n levels of indentation.
QString indent(int n)
{
    return QString(6 * n, QLatin1Char(' '));
}

// A block that uses a program variable: naming it records the use.
class VariableBlock : public TestBlock
{
public:
    VariableBlock(int kind, int index) : m_kind(kind), m_index(index) {}
    QString getCode() const override
    {
        return variableName(m_kind, m_index) + QStringLiteral(" += 1;");
    }
    int m_kind;
    int m_index;
};
} // namespace

// The text of a program that uses every block kind, loops nested in loops
// included, compiles for the controller against the runtime's header.
class TestGeneratedProgramCompiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_view.reset(); }
    void everyBlockKindCompiles();
    void tasksSubProgramsAndVariablesCompile();

private:
    supermodule* add(int type, const Attributes& attributes = {});
    supermodule* add(supermodule* block);
    // Writes the text as user_main.c and checks it compiles without a word.
    void checkCompiles(const QString& text);
    std::unique_ptr<KTProgramView> m_view;
    QSet<int> m_usedTypes;
};

void TestGeneratedProgramCompiles::init()
{
    resetProgramGlobals();
    initVariableKinds();
    m_view = std::make_unique<KTProgramView>();
}

supermodule* TestGeneratedProgramCompiles::add(supermodule* block)
{
    block->createCollisionItems();
    m_view->programScene()->addItem(block);
    return block;
}

supermodule* TestGeneratedProgramCompiles::add(int type, const Attributes& attributes)
{
    supermodule* block = newBlock(type);
    if (!block)
        return nullptr;
    m_view->programScene()->addItem(block);
    if (!attributes.isEmpty())
        block->loadXml(moduleElement(attributes));
    m_usedTypes.insert(type);
    return block;
}

void TestGeneratedProgramCompiles::checkCompiles(const QString& text)
{
    const QString repo = qEnvironmentVariable("STAVLO_SOURCE_DIR");
    QVERIFY2(!repo.isEmpty(), "STAVLO_SOURCE_DIR is not set");
    const QString compiler = QStandardPaths::findExecutable(Compiler);
    if (compiler.isEmpty())
        QSKIP("arm-none-eabi-gcc is not installed");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("user_main.c"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();

    QProcess gcc;
    gcc.setProcessChannelMode(QProcess::MergedChannels);
    gcc.start(compiler, {QStringLiteral("-mcpu=cortex-m3"), QStringLiteral("-mthumb"),
                         QStringLiteral("-fsyntax-only"), QStringLiteral("-Wall"),
                         QStringLiteral("-Werror=implicit-function-declaration"),
                         QStringLiteral("-I") + repo + QStringLiteral("/source"), path});
    QVERIFY(gcc.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(gcc.readAll());
    if (gcc.exitStatus() != QProcess::NormalExit || gcc.exitCode() != 0 || !output.isEmpty())
        qWarning().noquote() << text << "\n" << output;
    QCOMPARE(gcc.exitStatus(), QProcess::NormalExit);
    QCOMPARE(gcc.exitCode(), 0);
    // Not even a warning.
    QCOMPARE(output, QString());
}

void TestGeneratedProgramCompiles::everyBlockKindCompiles()
{
    supermodule* start = m_view->mainStartModule();
    QVERIFY(start);
    m_usedTypes.insert(start->m_id);

    // Every plain block once, one after the other, some away from their
    // defaults.
    const QVector<QPair<int, Attributes>> plain = {
        {100, {{"n", "2"}}},
        {101, {{"n", "0.5"}}},
        {102, {}},
        {103, {}},
        {104, {{"n", "1.25"}}},
        {105, {}},
        {106, {}},
        {107, {}},
        {109, {}},
        {110, {{"n", "3"}}}, // port D: every speed variable is used
        {111, {}},
        {112, {}},
        {113, {}},
        {117, {}},
        {118, {}},
        {119, {}},
        {120, {}},
        {800, {}},
        {801, {}},
        {802, {}},
        {803, {}},
        {804, {}},
        {900, {{"port", "3"}, {"n", "12"}}},
        {901, {{"port", "3"}}},
        {902, {{"port", "2"}, {"n", "9"}}},
        {903, {{"n", "12"}}},
        {904, {}},
        {905, {{"port", "2"}, {"n", "4"}}},
        {906, {{"port", "3"}, {"n", "25"}}},
        {308, {{"port", "2"}, {"bInfread", "0"}}},
        {309, {}},
    };
    supermodule* last = start;
    for (const auto& [type, attributes] : plain)
    {
        supermodule* block = add(type, attributes);
        QVERIFY2(block, qPrintable(QString::number(type)));
        last->insertModule(block);
        last = block;
    }

    // for { for { while(infrared) { forward } while(touch) { wait } } sign }
    supermodule* outer = add(301, {{"n", "3"}});
    last->insertModule(outer);
    supermodule* inner = add(301);
    outer->insertLeftModule(inner);
    supermodule* infrared = add(306);
    inner->insertLeftModule(infrared);
    infrared->insertLeftModule(add(103));
    supermodule* touch = add(307, {{"port", "1"}, {"bInfread", "0"}});
    infrared->insertModule(touch);
    touch->insertLeftModule(add(309));
    inner->insertModule(add(900));

    // An empty counted loop inside a sensor loop, then the endless loop last:
    // nothing can follow it.
    supermodule* around = add(306, {{"port", "5"}, {"bInfread", "1"}});
    outer->insertModule(around);
    around->insertLeftModule(add(301, {{"n", "0"}}));
    supermodule* endless = add(303);
    around->insertModule(endless);
    supermodule* body = add(307);
    endless->insertLeftModule(body);
    body->insertLeftModule(add(801));
    body->insertModule(add(903));

    QCOMPARE(m_usedTypes.size(), 36);
    for (const BlockKind& kind : blockKinds())
        QVERIFY2(m_usedTypes.contains(kind.type), qPrintable(QString::number(kind.type)));

    // The text as the download writes it.
    const QString text = m_view->fullProgramCode(CodeModeC);
    QVERIFY(text.startsWith(QStringLiteral("#include \"vantrel.h\"\nvoid user_main()\n{\n")));
    QVERIFY(text.endsWith(QStringLiteral("}\n")));
    // A line that closes two loops at once steps out only one level, so the
    // endless loop stands one level in.
    QVERIFY(text.contains(indent(2) + "while(1)\n" + indent(2) + "{\n" + indent(3) +
                          "while(switch_state(5) == 0)\n" + indent(3) + "{\n"));
    // Three loops deep: for, for, while(infrared), the forward block inside.
    QVERIFY(text.contains(indent(3) + "while(KT_AI(4) > 500)\n" + indent(3) + "{\n" + indent(4) +
                          "set_motor(1, speed1);set_motor(2, -speed2);\n"));

    checkCompiles(text);
}

void TestGeneratedProgramCompiles::tasksSubProgramsAndVariablesCompile()
{
    // No block class heads a sub-program or a task yet; stand-ins give the
    // fragment a sub-program head would open its function with.
    supermodule* sub = add(new TestBlock(QStringLiteral("void sub1()\n{\n"), FirstSubProgramId));
    sub->insertModule(add(new VariableBlock(0x2, 0)));
    supermodule* task = add(new TestBlock(QStringLiteral("ignored"), TaskHeadId));
    task->insertModule(add(ForModuleId));
    task->m_next->insertLeftModule(add(new VariableBlock(0x2000, 9)));
    supermodule* emptyTask = add(new TestBlock(QStringLiteral("ignored"), TaskHeadId));
    programHeadList << sub;
    taskHeadList << task << emptyTask;
    // Reads every speed variable the start block declares, so -Wall has
    // nothing to say.
    supermodule* motors = add(new TestBlock(QStringLiteral(
        "set_motor(1, speed1);set_motor(2, speed2);set_motor(3, speed3);set_motor(4, speed4);")));
    m_view->mainStartModule()->insertModule(motors);
    motors->insertModule(add(new VariableBlock(0x1, 0)));

    const QString text = m_view->fullProgramCode(CodeModeC);
    QVERIFY(text.contains(QStringLiteral("int gi_1 = 0;\nfloat gf_1 = 0;\nfloat time_10 = 0;\n")));
    QVERIFY(text.contains(QStringLiteral("void user_task2()\n{\n}\n")));
    QVERIFY(!text.contains(QStringLiteral("ignored")));
    checkCompiles(text);
}

QTEST_MAIN(TestGeneratedProgramCompiles)
#include "tst_generated_program_compiles.moc"
