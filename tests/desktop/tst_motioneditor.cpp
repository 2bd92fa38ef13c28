// The motion editor window: pages, steps, angles, the table editors, the
// file commands and the modified flag, with real widgets offscreen.

#include "duojidial.h"
#include "duojiwidget.h"
#include "editactionwindow.h"
#include "ktdial.h"
#include "motionangles.h"
#include "motionblock.h"
#include "motiondata.h"
#include "motioneditorhost.h"
#include "motioneditorprompts.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// Stands in for the project side of the editor. saveProject counts each call and reports
// saveWorks, so a test can make a save fail. returnToFlowchart appends the flag it receives, so
// the order of the reports can be checked.
class FakeHost : public MotionEditorHost
{
public:
    // The result saveProject reports. Tests set it to false to see that the editor keeps its edits
    // and its modified flag when the project is not saved.
    bool saveWorks = true;
    int saves = 0;
    // One entry per returnToFlowchart call, in call order. For example, closing an unmodified
    // editor and then a modified one gives {false, true}.
    QList<bool> returns;
    bool saveProject() override
    {
        ++saves;
        return saveWorks;
    }
    // These two do nothing; no test here looks at them.
    void downloadProgram() override {}
    void returnToFlowchart(bool motionModified) override { returns << motionModified; }
    void showAbout() override {}
};

// Replaces the dialogs with fixed replies. askSaveMotion always returns answer and counts how
// often it was asked. askOpenPath returns path, so OnOpenFile reads a file the test wrote, without
// a file dialog.
class FixedAnswers : public MotionEditorPrompts
{
public:
    SaveMotion answer = SaveMotion::No;
    QString path;
    // How often the save question was asked. The open-file test expects one question when the
    // motion was modified and none otherwise.
    int saveQuestions = 0;
    SaveMotion askSaveMotion(QWidget*) override
    {
        ++saveQuestions;
        return answer;
    }
    QString askOpenPath(QWidget*) override { return path; }
};
} // namespace

// Registers SaveMotion as a metatype so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(MotionEditorPrompts::SaveMotion)

class TestMotionEditor : public QObject
{
    Q_OBJECT

private:
    // The window is built over *m_data and keeps using it, so the data must outlive the window;
    // cleanup destroys them in that order.
    std::unique_ptr<MotionData> m_data;
    std::unique_ptr<editActionWindow> m_window;
    // A value member whose address is handed to the window. init assigns a fresh FakeHost so
    // counters and recorded returns start empty for every test while the address stays the same.
    FakeHost m_host;
    // Points into the object whose ownership init moves into the window, so it is valid only while
    // m_window lives, and is set again after each rebuild in init.
    FixedAnswers* m_answers = nullptr; // owned by the window

    // Widgets are looked up by object name on every call, so the helpers follow whatever window
    // m_window currently holds.
    QTableWidget* table(const char* name) { return m_window->findChild<QTableWidget*>(name); }
    // In the tests, the page table uses column 1 for the name, 2 for the next page and 3 for the
    // exit page. The step table uses column 0 for the "步骤N" label, 1 for execution time and 2 for
    // wait time, in seconds. Column 2 of the servo table holds the angle.
    QTableWidget* pages() { return table("tableWidget_page"); }
    QTableWidget* steps() { return table("tableWidget_action"); }
    QTableWidget* servos() { return table("tableWidget_motor"); }
    QPushButton* button(const char* name) { return m_window->findChild<QPushButton*>(name); }
    QLineEdit* angleField() { return m_window->findChild<QLineEdit*>("lineEdit_Angle"); }
    // Page numbers are 1-based here: page(1) is pages[0], and page(128) is pages[127].
    ActionPage& page(int n) { return m_data->block().pages[n - 1]; }
    // Collects the texts of column c from top to bottom; every row must have an item in that
    // column.
    QStringList column(QTableWidget* t, int c)
    {
        QStringList texts;
        for (int row = 0; row < t->rowCount(); ++row)
            texts << t->item(row, c)->text();
        return texts;
    }
    // Each time is in hundredths of a second and is written as seconds into the newly added last
    // row. For example, 10 becomes "0.1", which the window stores as executionTime 10.
    void addSteps(const QList<int>& times)
    {
        for (int time : times)
        {
            button("btn_add")->click();
            steps()->item(steps()->rowCount() - 1, 1)->setText(QString::number(time / 100.0));
        }
    }
    // Sends Ctrl plus the key to the window; the tests use Ctrl+C and Ctrl+V to copy and paste the
    // current step.
    void key(Qt::Key k) { QTest::keyClick(m_window.get(), k, Qt::ControlModifier); }
    // Fills the angle field and then runs the window's handler for a typed angle directly, as a
    // finished edit would.
    void typeAngle(const QString& text)
    {
        angleField()->setText(text);
        m_window->OnEditAngle();
    }

private slots:
    // QtTest runs init before every test function and every data row, so each test starts from
    // fresh data, a fresh window, a clean host and new prompts.
    void init()
    {
        m_data = std::make_unique<MotionData>();
        m_window = std::make_unique<editActionWindow>(*m_data);
        m_host = FakeHost();
        m_window->setHost(&m_host);
        // The answers object is created here and its address is kept. Ownership then moves into
        // the window through setPrompts.
        auto answers = std::make_unique<FixedAnswers>();
        m_answers = answers.get();
        m_window->setPrompts(std::move(answers));
    }
    // Destroys the window before the data it refers to. Also restores the C locale, which
    // numbersKeepThePointUnderAnyLocale changes.
    void cleanup()
    {
        m_window.reset();
        m_data.reset();
        QLocale::setDefault(QLocale::c());
    }

    // Centidegrees are hundredths of a degree, and the text always has two decimals. The rows
    // between 0 and -1 degree, such as -50 ↔ "-0.50", need the sign kept even though the
    // whole-degree part is zero.
    void angleConversions_data()
    {
        QTest::addColumn<int>("centidegrees");
        QTest::addColumn<QString>("text");
        QTest::newRow("15.05") << 1505 << "15.05";
        QTest::newRow("15.50") << 1550 << "15.50";
        QTest::newRow("-0.50") << -50 << "-0.50";
        QTest::newRow("-1.50") << -150 << "-1.50";
        QTest::newRow("0") << 0 << "0.00";
        QTest::newRow("150") << 15000 << "150.00";
    }
    // Checks both directions, so each row is a round trip.
    void angleConversions()
    {
        QFETCH(int, centidegrees);
        QFETCH(QString, text);
        QCOMPARE(motionangles::angleText(centidegrees), text);
        QCOMPARE(motionangles::angleFromText(text), centidegrees);
    }

    // The expected pairs fit position = 512 + (-888 × centidegrees) / 30000, truncated toward
    // zero. For example, 15000 gives 512 - 444 = 68, and 100 gives 512 - 2.96 → 510. The reverse
    // also truncates: 510 gives 2 × 30000 / 888 = 67.6 → 67. The ends 0 and 1023 give more than
    // ±150 degrees; the values are not clamped.
    void anglesAndPositions()
    {
        using namespace motionangles;
        const QList<QPair<int, int>> toDegrees = {
            {68, 15000}, {956, -15000}, {0, 17297}, {1023, -17263}, {510, 67}};
        for (const auto& [position, centidegrees] : toDegrees)
            QCOMPARE(positionToCentidegrees(qint16(position)), centidegrees);
        const QList<QPair<int, int>> toPosition = {
            {15000, 68}, {-15000, 956}, {100, 510}, {67, 511}};
        for (const auto& [centidegrees, position] : toPosition)
            QCOMPARE(int(centidegreesToPosition(centidegrees)), position);
        // Text with no decimals or with one decimal is accepted ("7" is 700). Text that is not a
        // number, such as "1.2.3", gives 0.
        QCOMPARE(angleFromText("-0.5"), -50);
        QCOMPARE(angleFromText("7"), 700);
        QCOMPARE(angleFromText("1.2.3"), 0);
    }

    // The first add shows the step time held by MotionData before any reset (50, "0.50"). After
    // resetMotionData it shows 100 ("1.00"). A step freed by removal holds 1 ("0.01"). Eleven adds
    // leave 8 rows, so a page holds at most 8 steps. Pasting onto a full page adds nothing.
    void addingStepsShowsTheDefaultsOfTheBlock()
    {
        button("btn_add")->click();
        QCOMPARE(steps()->item(0, 1)->text(), QString("0.50")); // never reset
        m_window->resetMotionData();
        button("btn_add")->click();
        QCOMPARE(steps()->item(0, 1)->text(), QString("1.00"));
        QCOMPARE(page(1).steps[0].inUse, quint8(1));
        steps()->setCurrentCell(0, 0);
        button("btn_del")->click();
        QCOMPARE(steps()->rowCount(), 0);
        button("btn_add")->click();
        QCOMPARE(steps()->item(0, 1)->text(), QString("0.01"));
        for (int i = 0; i < 10; ++i)
            button("btn_add")->click();
        QCOMPARE(steps()->rowCount(), 8);
        QCOMPARE(column(steps(), 0).last(), QString("步骤8"));
        steps()->setCurrentCell(0, 0);
        key(Qt::Key_C);
        key(Qt::Key_V);
        QCOMPARE(steps()->rowCount(), 8);
    }

    // Traces A B C D: copying A from row 0 and pasting with row 1 current inserts the copy after
    // row 1, giving A B A C D. The labels are renumbered and the current row stays 1.
    void copyPasteRemoveAndMove()
    {
        addSteps({10, 20, 30, 40}); // A B C D
        steps()->setCurrentCell(0, 0);
        key(Qt::Key_C);
        QCOMPARE(m_window->copiedStep().executionTime, quint16(10));
        steps()->setCurrentCell(1, 0);
        key(Qt::Key_V);
        QCOMPARE(column(steps(), 1), (QStringList{"0.1", "0.2", "0.1", "0.3", "0.4"}));
        QCOMPARE(column(steps(), 0), (QStringList{"步骤1", "步骤2", "步骤3", "步骤4", "步骤5"}));
        QCOMPARE(steps()->currentRow(), 1);
        QList<int> stored;
        for (int s = 0; s < 5; ++s)
            stored << page(1).steps[s].executionTime;
        QCOMPARE(stored, (QList<int>{10, 20, 10, 30, 40}));

        // Remove the pasted step: A B C D again, the fifth step freed.
        steps()->setCurrentCell(2, 0);
        // Removing row 2 moves C and D up. The slot left free at the end gets inUse 0 and
        // executionTime 1, as after a reset.
        button("btn_del")->click();
        QCOMPARE(column(steps(), 1), (QStringList{"0.1", "0.2", "0.3", "0.4"}));
        QCOMPARE(page(1).steps[2].executionTime, quint16(30));
        QCOMPARE(page(1).steps[4].inUse, quint8(0));
        QCOMPARE(page(1).steps[4].executionTime, quint16(1));

        // The first row does not go up, the last not down; a move swaps
        // the steps and their texts together.
        steps()->setCurrentCell(0, 0);
        // Up on the first row and down on the last row leave the order unchanged.
        button("btn_up")->click();
        steps()->setCurrentCell(3, 0);
        button("btn_down")->click();
        QCOMPARE(column(steps(), 1), (QStringList{"0.1", "0.2", "0.3", "0.4"}));
        steps()->setCurrentCell(0, 0);
        // Down on row 0 swaps rows 0 and 1 and the selection follows to row 1. The "步骤N" labels
        // stay in row order because they number positions, not steps.
        button("btn_down")->click();
        QCOMPARE(steps()->currentRow(), 1);
        QCOMPARE(column(steps(), 1), (QStringList{"0.2", "0.1", "0.3", "0.4"}));
        QCOMPARE(page(1).steps[0].executionTime, quint16(20));
        QCOMPARE(page(1).steps[1].executionTime, quint16(10));
        QCOMPARE(column(steps(), 0).first(), QString("步骤1"));
    }

    // "添加" after two different steps copies the second, whole.
    void anAddedStepRepeatsThePreviousOne()
    {
        // Adds a step, makes it current, writes its two times, then picks a servo's angle cell and
        // types an angle, so each step differs in times and in one position.
        auto addStep = [&](const char* execution, const char* wait, int servo, const char* angle) {
            button("btn_add")->click();
            const int row = steps()->rowCount() - 1;
            steps()->setCurrentCell(row, 0);
            steps()->item(row, 1)->setText(execution);
            steps()->item(row, 2)->setText(wait);
            servos()->setCurrentCell(servo, 2);
            typeAngle(angle);
        };
        addStep("0.3", "0.1", 2, "40");
        addStep("0.9", "0.4", 5, "-20");
        // Clears lock box 7 before the next add, which changes the mask of every step.
        m_window->lockBoxes()[7]->click();

        // Comparing raw bytes checks every field of the step at once, including positions and
        // mask, against the previous step.
        button("btn_add")->click();
        auto bytesOf = [](const ActionStep& step) {
            return QByteArray(reinterpret_cast<const char*>(&step), sizeof step);
        };
        QCOMPARE(bytesOf(page(1).steps[2]), bytesOf(page(1).steps[1]));
        QVERIFY(bytesOf(page(1).steps[1]) != bytesOf(page(1).steps[0]));
        // The wait text "0.4" was stored as 40. The new row shows the copied execution time in
        // two-decimal form, while its wait cell reads as the previous row's text.
        QCOMPARE(page(1).steps[2].waitTime, quint16(40));
        QCOMPARE(steps()->item(2, 1)->text(), QString("0.90"));
        QCOMPARE(steps()->item(2, 2)->text(), QString("0.4"));
    }

    // A step moves with both its times, in the block and in the table.
    void movingAStepTakesBothItsTimes()
    {
        // The wait times become 0.01, 0.02 and 0.03 seconds, stored as 1, 2 and 3.
        addSteps({10, 20, 30});
        for (int row = 0; row < 3; ++row)
            steps()->item(row, 2)->setText(QString::number((row + 1) / 100.0));
        steps()->setCurrentCell(2, 0);
        // Up on row 2 swaps rows 1 and 2 in both columns and in the block, and the selection
        // follows to row 1.
        button("btn_up")->click();
        QCOMPARE(steps()->currentRow(), 1);
        QCOMPARE(column(steps(), 1), (QStringList{"0.1", "0.3", "0.2"}));
        QCOMPARE(column(steps(), 2), (QStringList{"0.01", "0.03", "0.02"}));
        QList<int> execution, wait;
        for (int s = 0; s < 3; ++s)
        {
            execution << page(1).steps[s].executionTime;
            wait << page(1).steps[s].waitTime;
        }
        QCOMPARE(execution, (QList<int>{10, 30, 20}));
        QCOMPARE(wait, (QList<int>{1, 3, 2}));

        steps()->setCurrentCell(0, 0);
        // Down on row 0 swaps the first two steps again, moving the wait of 3 to the top.
        button("btn_down")->click();
        QCOMPARE(column(steps(), 2), (QStringList{"0.03", "0.01", "0.02"}));
        QCOMPARE(page(1).steps[0].waitTime, quint16(3));
        QCOMPARE(page(1).steps[1].waitTime, quint16(1));
    }

    // Until a step is chosen the pose controls take no edit: an angle they
    // showed would be stored nowhere and lost on the next choice.
    void poseControlsWaitForAStep()
    {
        // The main dial, the angle field, the five angle buttons and one servo picture's dial must
        // be enabled or disabled together with the servo table's editability.
        const QList<QWidget*> controls = {
            m_window->dial(),          angleField(),
            button("btn_min"),         button("btn_zero"),
            button("btn_max"),         button("btn_addAngle"),
            button("btn_reduceAngle"), m_window->servoWidgets()[3]->dial()};
        // Returns 1 when everything is open, 0 when everything is closed, and -1 for a mix, so a
        // partly enabled state fails both expectations.
        auto open = [&] {
            int enabled = 0;
            for (QWidget* control : controls)
                enabled += control->isEnabled() ? 1 : 0;
            const bool editable = servos()->editTriggers() != QAbstractItemView::NoEditTriggers;
            return enabled == controls.size() && editable ? 1
                   : enabled == 0 && !editable            ? 0
                                                          : -1; // some but not all
        };
        QCOMPARE(open(), 0); // an empty page

        button("btn_add")->click();
        button("btn_add")->click();
        // Adding steps does not make one current.
        QCOMPARE(steps()->currentRow(), -1);
        QCOMPARE(open(), 0);
        // With no current step, setting an angle changes neither the dial nor any stored position;
        // 512 is the unchanged centre.
        m_window->setCurrentAngle(3000);
        QCOMPARE(m_window->dial()->value(), 0);
        QCOMPARE(page(1).steps[0].positions[0], qint16(512));

        steps()->setCurrentCell(1, 0);
        QCOMPARE(open(), 1);
        // Now step 1 is current: 3000 gives 512 + (-888 × 3000) / 30000 = 512 - 88.8 → 424.
        m_window->dial()->setValue(3000);
        QCOMPARE(page(1).steps[1].positions[0], qint16(512 - 88));

        // Another page without steps, then back: its first step is current.
        pages()->setCurrentCell(1, 1);
        QCOMPARE(open(), 0);
        pages()->setCurrentCell(0, 1);
        QCOMPARE(steps()->currentRow(), 0);
        QCOMPARE(open(), 1);

        // The link coming back opens nothing while no step is current.
        steps()->setCurrentCell(0, 0);
        // Two removals empty the page. The step that moves up into row 0 becomes current, so the
        // second click removes it.
        button("btn_del")->click();
        button("btn_del")->click();
        QCOMPARE(steps()->rowCount(), 0);
        QCOMPARE(open(), 0);
        m_window->OnPlayEndSignal();
        QCOMPARE(open(), 0);
    }

    // The step at row 2 holds 30 degrees, stored as 424. After row 1 is removed it takes row 1 and
    // is shown: (512 - 424) × 30000 / 888 = 2972.97 → 2972, read as "29.72".
    void removingTheRowShowsTheStepThatTookItsPlace()
    {
        addSteps({10, 20, 30});
        steps()->setCurrentCell(2, 0);
        typeAngle("30");
        steps()->setCurrentCell(1, 0);
        button("btn_del")->click();
        QCOMPARE(steps()->currentRow(), 1);
        QCOMPARE(angleField()->text(), QString("29.72")); // 30 degrees stored as 424
        QCOMPARE(servos()->item(0, 2)->text(), QString("29.72"));
    }

    // Each row traces the formula: for example, "1.5" is 150, and 512 - 4.44 → 508. "-0.5" is -50,
    // and 512 + 1.48 → 513.
    void typedAnglesReachTheCurrentStep_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("position");
        QTest::newRow("1.5") << "1.5" << 508;
        QTest::newRow("1.05") << "1.05" << 509;
        QTest::newRow("-0.5") << "-0.5" << 513;
        QTest::newRow("150") << "150" << 68;
    }
    // Choosing the angle cell of servo row 2 makes servo 2 current, so the typed angle goes to
    // positions[2] of step 0 and marks the motion modified.
    void typedAnglesReachTheCurrentStep()
    {
        QFETCH(QString, typed);
        QFETCH(int, position);
        button("btn_add")->click();
        steps()->setCurrentCell(0, 0);
        servos()->setCurrentCell(2, 2);
        typeAngle(typed);
        QCOMPARE(int(page(1).steps[0].positions[2]), position);
        QCOMPARE(m_window->currentServo(), 2);
        QVERIFY(m_window->isModified());
    }

    void angleCellsAndButtons()
    {
        // Position 510 is written into the block directly, before the step exists; adding the step
        // keeps it.
        page(1).steps[0].positions[0] = 510;
        button("btn_add")->click();
        steps()->setCurrentCell(0, 1);
        // Nothing opened: nothing changes.
        m_window->loadMotionFile(QString(), editActionWindow::MotionSource::UserImport);
        QCOMPARE(page(1).steps[0].positions[0], qint16(510));
        // Showing a step again: the angle of 510 reads 0.67.
        m_window->OnPageWidgetSelChged(0, 1, -1, -1);
        QCOMPARE(servos()->item(0, 2)->text(), QString("0.67"));

        // Typing into a servo's angle cell stores the position (150 degrees → 68), makes that
        // servo current and keeps the centidegrees under Qt::UserRole.
        servos()->item(4, 2)->setText("150");
        QCOMPARE(int(page(1).steps[0].positions[4]), 68);
        QCOMPARE(m_window->currentServo(), 4);
        QCOMPARE(servos()->item(4, 2)->data(Qt::UserRole).toInt(), 15000);

        // The add button moves by 100 and refuses a step that would pass 15000 rather than
        // clamping it: 14950 stays at 14950, while 14900 reaches 15000.
        m_window->setCurrentAngle(14950);
        button("btn_addAngle")->click();
        QCOMPARE(m_window->dial()->value(), 14950);
        m_window->setCurrentAngle(14900);
        button("btn_addAngle")->click();
        QCOMPARE(m_window->dial()->value(), 15000);
        // After min, the reduce button cannot go below -15000, which is stored as 956.
        button("btn_min")->click();
        button("btn_reduceAngle")->click();
        QCOMPARE(m_window->dial()->value(), -15000);
        QCOMPARE(int(page(1).steps[0].positions[4]), 956);
        // Zero stores the centre position 512. Max shows "150.00", and only the current servo's
        // picture is highlighted.
        button("btn_zero")->click();
        QCOMPARE(int(page(1).steps[0].positions[4]), 512);
        button("btn_max")->click();
        QCOMPARE(angleField()->text(), QString("150.00"));
        QVERIFY(m_window->servoWidgets()[4]->isHighlighted());
        QVERIFY(!m_window->servoWidgets()[0]->isHighlighted());
    }

    void theDialEditsTheServoShownInTheField()
    {
        // Showing a step turns every servo picture's dial; the dial must
        // still edit servo 1, whose row and angle the window shows.
        page(1).steps[0].positions[19] = 600;
        // Showing step 0 turns every servo picture's dial, including servo 19's dial at 600.
        button("btn_add")->click();
        m_window->OnPageWidgetSelChged(0, 1, -1, -1);
        QCOMPARE(m_window->currentServo(), 0);
        // Gives 512 + (-888000 / 30000 → -29) = 483 for servo 0, while servo 19 keeps 600.
        m_window->dial()->setValue(1000);
        QCOMPARE(int(page(1).steps[0].positions[0]), 512 + (-888 * 1000) / 30000);
        QCOMPARE(int(page(1).steps[0].positions[19]), 600);
    }

    void lockBoxesChangeTheMaskOfEveryStep()
    {
        // Clearing the third box clears bit 2 in the mask of every step on every page, so each
        // mask becomes 0xFFFFFFFB.
        QCheckBox* third = m_window->lockBoxes()[2];
        third->click();
        for (const ActionPage& p : m_data->block().pages)
            for (const ActionStep& s : p.steps)
                QCOMPARE(s.servoMask, 0xFFFFFFFBu);
        // Only a press on header column 0 toggles the boxes. The first press checks all of them
        // (mask all ones) because one was unchecked, and the next press unchecks all of them (mask
        // 0).
        emit servos()->horizontalHeader()->sectionPressed(1); // not the lock column
        QCOMPARE(page(128).steps[7].servoMask, 0xFFFFFFFBu);
        emit servos()->horizontalHeader()->sectionPressed(0);
        QVERIFY(third->isChecked());
        QCOMPARE(page(128).steps[7].servoMask, 0xFFFFFFFFu);
        emit servos()->horizontalHeader()->sectionPressed(0);
        QVERIFY(!m_window->lockBoxes()[0]->isChecked());
        QCOMPARE(page(1).steps[0].servoMask, 0u);
        QCOMPARE(page(77).steps[3].servoMask, 0u);
    }

    void timesAndPageFieldsAreStored()
    {
        button("btn_add")->click();
        // "0.7" seconds is stored as 70 hundredths. Text that is not a number, such as "x", stores
        // 0.
        steps()->item(0, 1)->setText("0.7");
        QCOMPARE(page(1).steps[0].executionTime, quint16(70));
        steps()->item(0, 2)->setText("x");
        QCOMPARE(page(1).steps[0].waitTime, quint16(0));
        // Leaving page 1 and coming back redraws its steps from the block, which still holds 70.
        pages()->setCurrentCell(1, 1);
        pages()->setCurrentCell(0, 1);
        QCOMPARE(steps()->item(0, 1)->text(), QString("0.7"));
        QCOMPARE(page(1).steps[0].executionTime, quint16(70));

        // A 20-letter name is kept whole, but of 10 CJK characters only the first 8 are stored.
        pages()->item(2, 1)->setText(QString(20, QLatin1Char('a')));
        QCOMPARE(pageName(page(3)), QString(20, QLatin1Char('a')));
        pages()->item(3, 1)->setText(QString(10, QChar(0x4E00)));
        QCOMPARE(pageName(page(4)), QString(8, QChar(0x4E00)));
        pages()->item(3, 2)->setText("5");
        // Next and exit page numbers are stored as typed, up to 128, and only on the page whose
        // row was edited.
        pages()->item(3, 3)->setText("128");
        QCOMPARE(page(4).nextPage, quint8(5));
        QCOMPARE(page(4).exitPage, quint8(128));
        QCOMPARE(page(5).nextPage, quint8(0));

        // The repeat box writes into the page that is shown, which is page 1 here.
        m_window->findChild<QSpinBox*>("spinBox_repeat")->setValue(7);
        QCOMPARE(page(1).repeatCount, quint8(7));
    }

    void editorsAcceptOnlyWhatFits()
    {
        // Editors are created as the views would create them: from the column's delegate if it has
        // one, otherwise from the table's delegate. They are parented to the local widget and
        // deleted with it.
        QStyleOptionViewItem option;
        QWidget parent;
        auto editor = [&](QTableWidget* t, int row, int c) {
            return (t->itemDelegateForColumn(c) ? t->itemDelegateForColumn(c) : t->itemDelegate())
                ->createEditor(&parent, option, t->model()->index(row, c));
        };
        // Asks the editor's validator about the whole text; only Acceptable counts, not
        // Intermediate.
        auto accepts = [](QWidget* edit, QString text) {
            int at = 0;
            return qobject_cast<QLineEdit*>(edit)->validator()->validate(text, at) ==
                   QValidator::Acceptable;
        };
        // Names accept 20 Latin letters or 10 CJK characters, but not a mix of the two and not an
        // empty name.
        QWidget* name = editor(pages(), 0, 1);
        QVERIFY(accepts(name, QString(20, QLatin1Char('b'))));
        QVERIFY(accepts(name, QString(10, QChar(0x4E00))));
        QVERIFY(!accepts(name, QString("ab") + QChar(0x4E00)));
        QVERIFY(!accepts(name, QString()));
        QWidget* next = editor(pages(), 0, 2);
        QVERIFY(accepts(next, "128"));
        QVERIFY(!accepts(next, "129"));
        // Angles accept -150 to 150 degrees; 150.5 is out of range.
        QWidget* angle = editor(servos(), 0, 2);
        QVERIFY(accepts(angle, "150"));
        QVERIFY(accepts(angle, "-149.99"));
        QVERIFY(!accepts(angle, "150.5"));

        button("btn_add")->click();
        auto* execution = qobject_cast<QDoubleSpinBox*>(editor(steps(), 0, 1));
        auto* wait = qobject_cast<QDoubleSpinBox*>(editor(steps(), 0, 2));
        // Execution time runs from 0.01 to 20 seconds, and wait time from 0 to 20 seconds.
        QCOMPARE(execution->minimum(), 0.01);
        QCOMPARE(wait->minimum(), 0.0);
        QCOMPARE(execution->maximum(), 20.0);
        QCOMPARE(wait->maximum(), 20.0);
    }

    void numbersKeepThePointUnderAnyLocale()
    {
        // German uses a decimal comma. The window is rebuilt after the locale changes so that its
        // editors are made under the new default; the assignment destroys the old window.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_window = std::make_unique<editActionWindow>(*m_data);
        button("btn_add")->click();
        const QModelIndex cell = steps()->model()->index(0, 1);
        QStyleOptionViewItem option;
        QAbstractItemDelegate* timeDelegate = steps()->itemDelegateForColumn(1);
        std::unique_ptr<QWidget> editor(timeDelegate->createEditor(steps(), option, cell));
        // Commits 1.5 through the delegate exactly as a finished edit would. Both the cell and the
        // angle field must still use a point, and the stored time is 150.
        qobject_cast<QDoubleSpinBox*>(editor.get())->setValue(1.5);
        timeDelegate->setModelData(editor.get(), steps()->model(), cell);
        QCOMPARE(steps()->item(0, 1)->text(), QString("1.50"));
        QCOMPARE(page(1).steps[0].executionTime, quint16(150));
        steps()->setCurrentCell(0, 0);
        m_window->setCurrentAngle(150);
        QCOMPARE(angleField()->text(), QString("1.50"));
    }

    void loadFillsTheTablesAndShowsPageOne()
    {
        // Builds a second motion in memory and writes it to a file: page 1 is named "wave", and
        // its first step holds servo 1 at 468, which reads back as 44 × 30000 / 888 = 1486 →
        // "14.86".
        MotionData other;
        other.reset();
        setPageName(other.block().pages[0], "wave");
        other.block().pages[0].nextPage = 2;
        other.block().pages[0].repeatCount = 3;
        other.block().pages[0].steps[0].inUse = 1;
        other.block().pages[0].steps[0].positions[1] = 468;
        QTemporaryDir folder;
        const QString path = folder.filePath("p.stvx");
        QVERIFY(other.appendTo(path));

        // Page row 5 is current before the open, and opening moves the selection back to page 1.
        pages()->setCurrentCell(5, 1);
        m_answers->path = path;
        m_window->OnOpenFile();
        QCOMPARE(pages()->currentRow(), 0);
        QCOMPARE(pages()->item(0, 1)->text(), QString("wave"));
        QCOMPARE(pages()->item(0, 2)->text(), QString("2"));
        QCOMPARE(steps()->rowCount(), 1);
        QCOMPARE(m_window->findChild<QSpinBox*>("spinBox_repeat")->value(), 3);
        QCOMPARE(servos()->item(1, 2)->text(), QString("14.86"));
        QCOMPARE(page(6).repeatCount, quint8(1)); // page 6 kept what it held
        // An import is an edit the project has yet to save; a project just
        // opened is not.
        QVERIFY(m_window->isModified());
        // Leaving right after an import reports the motion as modified.
        m_window->OnToFlowSignal();
        QCOMPARE(m_host.returns, QList<bool>{true});
        // Loading the same file as an opened project clears the flag instead.
        m_window->loadMotionFile(path, editActionWindow::MotionSource::OpenedProject);
        QVERIFY(!m_window->isModified());
    }

    // Each row covers one path through OnOpenFile: whether the motion was modified, the reply to
    // the save question, whether the project save succeeds, and whether the file holds a motion.
    // The last two columns are whether the question is asked and whether the loaded data replaces
    // the edits.
    void openingAFileReplacesUnsavedEditsOnlyAfterASaveOrAnExplicitNo_data()
    {
        using Answer = MotionEditorPrompts::SaveMotion;
        QTest::addColumn<bool>("modified");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("saveWorks");
        QTest::addColumn<bool>("fileHasMotion");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("loads");
        // With nothing modified, no question is asked, so even a Cancel reply never takes effect
        // and the file loads.
        QTest::newRow("unchanged: no question")
            << false << Answer::Cancel << true << true << false << true;
        QTest::newRow("cancel") << true << Answer::Cancel << true << true << true << false;
        QTest::newRow("save fails") << true << Answer::Yes << false << true << true << false;
        QTest::newRow("saved") << true << Answer::Yes << true << true << true << true;
        QTest::newRow("no") << true << Answer::No << true << true << true << true;
        // When the file holds no motion, loading still replaces the edits, leaving page 9 with
        // nextPage 0.
        QTest::newRow("no, file without motion")
            << true << Answer::No << true << false << true << true;
        QTest::newRow("cancel, file without motion")
            << true << Answer::Cancel << true << false << true << false;
    }
    void openingAFileReplacesUnsavedEditsOnlyAfterASaveOrAnExplicitNo()
    {
        QFETCH(bool, modified);
        QFETCH(MotionEditorPrompts::SaveMotion, answer);
        QFETCH(bool, saveWorks);
        QFETCH(bool, fileHasMotion);
        QFETCH(bool, asks);
        QFETCH(bool, loads);
        QTemporaryDir folder;
        // The file either holds a saved motion in which page 9 has nextPage 7, or is a bare
        // project with no motion.
        const QString path = folder.filePath("p.stvx");
        if (fileHasMotion)
        {
            MotionData other;
            other.reset();
            other.block().pages[8].nextPage = 7;
            QVERIFY(other.appendTo(path));
        }
        else
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<project/>");
        }

        // Marks the current motion, so page 9 ends with 3 if the edits were kept, 7 if the file's
        // motion loaded, or 0 if a file without motion replaced them.
        page(9).nextPage = 3;
        m_data->setModified(modified);
        m_answers->answer = answer;
        m_answers->path = path;
        m_host.saveWorks = saveWorks;
        m_window->OnOpenFile();
        QCOMPARE(m_answers->saveQuestions, asks ? 1 : 0);
        QCOMPARE(int(page(9).nextPage), loads ? (fileHasMotion ? 7 : 0) : 3);
        // Whatever replaced the edits is itself unsaved.
        QVERIFY(m_window->isModified());
    }

    void resetShowsTheResetPage()
    {
        page(1).repeatCount = 5;
        m_window->OnPageWidgetSelChged(0, 1, -1, -1);
        QCOMPARE(m_window->findChild<QSpinBox*>("spinBox_repeat")->value(), 5);
        m_window->resetMotionData();
        QCOMPARE(m_window->findChild<QSpinBox*>("spinBox_repeat")->value(), 1);
        pages()->setCurrentCell(1, 1);
        QCOMPARE(page(1).repeatCount, quint8(1));
        QCOMPARE(servos()->item(0, 2)->text(), QString("0.00"));
        QVERIFY(!m_window->lockBoxes()[0]->isChecked());
        QCOMPARE(page(1).steps[0].servoMask, 0xFFFFFFFFu); // a reset leaves the masks
    }

    void newResetsOnlyAfterASaveOrAnExplicitNo()
    {
        // Cases run one after another on the same window, and each one first sets the marker and
        // the modified flag again.
        struct Case
        {
            MotionEditorPrompts::SaveMotion answer;
            bool saveWorks;
            bool resets;
        };
        using Answer = MotionEditorPrompts::SaveMotion;
        // Cancel keeps the edits, and so does Yes when the save fails. Yes with a working save
        // resets, and No resets without saving, even though a save would fail.
        const QList<Case> cases = {{Answer::Cancel, true, false},
                                   {Answer::Yes, false, false},
                                   {Answer::Yes, true, true},
                                   {Answer::No, false, true}};
        for (const Case& c : cases)
        {
            page(9).nextPage = 3;
            m_data->setModified(true);
            m_answers->answer = c.answer;
            m_host.saveWorks = c.saveWorks;
            m_window->OnNewFile();
            QCOMPARE(page(9).nextPage == 0, c.resets);
            QCOMPARE(m_window->isModified(), !c.resets);
        }
        // With no host set, OnNewFile leaves the motion as it was, even though the reply is Yes.
        m_window->setHost(nullptr);
        m_answers->answer = Answer::Yes;
        page(9).nextPage = 3;
        m_window->OnNewFile();
        QCOMPARE(page(9).nextPage, quint8(3)); // no project to save into
    }

    void saveClearsTheFlagOnlyWhenTheProjectWasSaved()
    {
        // The flag clears only after the host reports a successful save; a failed save leaves it
        // set.
        m_data->setModified(true);
        m_host.saveWorks = false;
        m_window->OnSaveFile();
        QVERIFY(m_window->isModified());
        m_host.saveWorks = true;
        m_window->OnSaveFile();
        QVERIFY(!m_window->isModified());
    }

    void everyEditMarksTheMotionModified()
    {
        // Entries run in order against one page. The add before the loop gives the time and wait
        // edits a row 0, and the add entry leaves a second step for remove. Page row 4 is page 5.
        const QList<QPair<const char*, std::function<void()>>> edits = {
            {"add", [&] { button("btn_add")->click(); }},
            {"time", [&] { steps()->item(0, 1)->setText("3"); }},
            {"wait", [&] { steps()->item(0, 2)->setText("2"); }},
            {"remove",
             [&] {
                 steps()->setCurrentCell(0, 0);
                 button("btn_del")->click();
             }},
            {"name", [&] { pages()->item(4, 1)->setText("hop"); }},
            {"next page", [&] { pages()->item(4, 2)->setText("9"); }},
            {"exit page", [&] { pages()->item(4, 3)->setText("9"); }},
            {"repeat", [&] { m_window->findChild<QSpinBox*>("spinBox_repeat")->setValue(4); }},
            {"lock", [&] { m_window->lockBoxes()[5]->click(); }},
        };
        button("btn_add")->click();
        for (const auto& [name, edit] : edits)
        {
            // Clearing the flag before each edit makes every entry prove on its own that it sets
            // the flag, and the name identifies the one that fails.
            m_data->setModified(false);
            edit();
            QVERIFY2(m_window->isModified(), name);
        }
        // Showing pages rewrites their cells with what they hold: no edit.
        m_data->setModified(false);
        // Switching pages rewrites table cells through the same change signals that edits use, yet
        // this must not count as an edit.
        pages()->setCurrentCell(4, 1);
        pages()->setCurrentCell(0, 1);
        QVERIFY(!m_window->isModified());
    }

    void leavingTheEditorHandsItsFlagToTheProject()
    {
        // The first close reports false to the host because nothing was edited.
        m_window->show();
        m_window->close();
        QVERIFY(m_window->isHidden());
        m_data->setModified(true);
        m_window->show();
        // The window must be active for the key press to reach it; F4 with no modifier leaves the
        // editor, and this time true is reported.
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(m_window.get(), Qt::Key_F4);
        QVERIFY(m_window->isHidden());
        QCOMPARE(m_host.returns, (QList<bool>{false, true}));
    }
};

// Generates main for the test class. The moc file is included because a Q_OBJECT class is defined
// in this source file.
QTEST_MAIN(TestMotionEditor)
#include "tst_motioneditor.moc"
