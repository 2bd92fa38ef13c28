// What the program does around the update dialog: once the installer has
// started, closing every window ends the program, the motion editor on
// screen or not; only the unsaved-changes question may keep it.

#include "editactionwindow.h"
#include "mainwindow.h"
#include "motiondata.h"
#include "programcanvas.h"
#include "programstate.h"
#include "updatewiring.h"

#include <QTimer>
#include <QtTest>

namespace
{
using SaveChanges = MainWindowPrompts::SaveChanges;

// Answers the unsaved-changes question in place of the user.
class AnsweringPrompts : public MainWindowPrompts
{
public:
    explicit AnsweringPrompts(SaveChanges answer, int* questions)
        : m_answer(answer), m_questions(questions)
    {
    }

    SaveChanges askSaveChanges(QWidget*, bool) override
    {
        ++*m_questions;
        return m_answer;
    }

private:
    SaveChanges m_answer;
    int* m_questions;
};
} // namespace

Q_DECLARE_METATYPE(SaveChanges)

class TestUpdateWiring : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    int m_questions = 0;

    // The main window with the motion editor shown in its place, as its
    // command leaves them.
    void showMotionEditor(SaveChanges answer, bool motionModified)
    {
        resetProgramGlobals();
        m_questions = 0;
        m_window = std::make_unique<MainWindow>();
        m_window->setPrompts(std::make_unique<AnsweringPrompts>(answer, &m_questions));
        m_window->show();
        m_window->OnEditActions();
        m_window->motionData().setModified(motionModified);
        QVERIFY(m_window->actionEditor()->isVisible());
        QVERIFY(m_window->isHidden());
    }

private slots:
    void cleanup()
    {
        projectModified = false;
        m_window.reset();
    }

    void installerStartEndsTheProgram_data()
    {
        QTest::addColumn<bool>("motionModified");
        QTest::addColumn<SaveChanges>("answer");
        QTest::addColumn<int>("questions");
        QTest::newRow("nothing unsaved") << false << SaveChanges::Cancel << 0;
        QTest::newRow("motion edits, not saved") << true << SaveChanges::No << 1;
    }

    void installerStartEndsTheProgram()
    {
        QFETCH(bool, motionModified);
        QFETCH(SaveChanges, answer);
        QFETCH(int, questions);
        showMotionEditor(answer, motionModified);

        ConfigUpdateHost host(m_window.get());
        QTimer::singleShot(0, m_window.get(), [&host] { host.closeAllWindows(); });
        // Fires only when the program keeps running.
        QTimer stillRunning;
        stillRunning.setSingleShot(true);
        connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        stillRunning.start(30000);
        QCOMPARE(QApplication::exec(), 0);

        QVERIFY(!m_window->isVisible());
        QVERIFY(!m_window->actionEditor()->isVisible());
        QCOMPARE(m_questions, questions);
    }

    // "取消" keeps the program, back on the flowchart with the motion edits
    // still unsaved.
    void cancelledQuestionKeepsTheProgram()
    {
        showMotionEditor(SaveChanges::Cancel, true);
        ConfigUpdateHost host(m_window.get());
        host.closeAllWindows();
        QCOMPARE(m_questions, 1);
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_window->actionEditor()->isVisible());
        QVERIFY(projectModified);
    }
};

QTEST_MAIN(TestUpdateWiring)
#include "tst_updatewiring.moc"
