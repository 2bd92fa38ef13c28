// The main window's file commands with the unsaved-changes question, the
// saved file's shape, the title, the code panel and drops of project files.
// The dialogs are answered through the prompts seam.

#include "canvasevents.h"
#include "editactionwindow.h"
#include "ktprogramview.h"
#include "kttoolbar.h"
#include "mainwindow.h"
#include "messageboxcatcher.h"
#include "modulesid.h"
#include "motion_file.h"
#include "motionblock.h"
#include "motiondata.h"
#include "programimage.h"
#include "programcanvas.h"
#include "programstate.h"
#include "projectfile.h"
#include "supermodule.h"
#include "upgradedialog.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <QtTest>

namespace
{
using SaveChanges = MainWindowPrompts::SaveChanges;

// Answers in place of the user and records what was asked.
class ScriptedPrompts : public MainWindowPrompts
{
public:
    // Answers for the save-changes question, taken in order; once the queue is empty, each
    // question is answered Cancel.
    QList<SaveChanges> answers;
    // Paths returned by the save and open dialogs in turn; an empty queue gives an empty string,
    // as a cancelled dialog would.
    QStringList savePaths;
    QStringList openPaths;
    // One entry per save-changes question, holding whether it was asked on closing, so its length
    // counts the questions.
    QList<bool> questionsClosing;
    // Each notice is recorded as "title: text" and compared whole.
    QStringList notices;

    SaveChanges askSaveChanges(QWidget*, bool closing) override
    {
        questionsClosing << closing;
        return answers.isEmpty() ? SaveChanges::Cancel : answers.takeFirst();
    }
    QString askOpenPath(QWidget*) override
    {
        return openPaths.isEmpty() ? QString() : openPaths.takeFirst();
    }
    QString askSavePath(QWidget*, const QString&) override
    {
        return savePaths.isEmpty() ? QString() : savePaths.takeFirst();
    }
    void inform(QWidget*, const QString& title, const QString& text) override
    {
        notices << title + ": " + text;
    }
};

enum class Answer
{
    Yes,
    No,
    Cancel,
    // Answers Yes but queues a save path in a folder that does not exist, so the save itself
    // fails.
    YesButSaveFails,
};
} // namespace

Q_DECLARE_METATYPE(Answer)

class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so the other project's file, once written, serves every
    // test.
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Kept after init hands ownership to the window, and valid until cleanup resets m_window.
    ScriptedPrompts* m_prompts = nullptr; // owned by m_window

    KTProgramView& view() { return *m_window->programView(); }

    // A project on disk with two blocks behind the start block.
    QString otherProject()
    {
        const QString path = m_dir.filePath("other.stvx");
        // Written only on the first call, through a separate MainWindow whose saveFile stores the
        // chain "0 104 105".
        if (!QFile::exists(path))
        {
            MainWindow writer;
            supermodule* start = writer.programView()->mainStartModule();
            chainBlocks(start, {addLibraryBlock(*writer.programView(), 104),
                                addLibraryBlock(*writer.programView(), 105)});
            writer.programView()->saveFile(path);
        }
        return path;
    }

    void modifyProject()
    {
        chainBlocks(view().mainStartModule(), {addLibraryBlock(view(), 104)});
        // Sets the global flag and emits the canvas's change signal, so the window marks itself
        // modified as it would after a real edit.
        projectModified = true;
        // As the canvas tells of every change.
        emit view().moduleUpdateSignal();
    }

    // The chain's block ids in order from the start block, for example "0 104 105".
    QString chain() { return chainShape(view().mainStartModule()); }

    // The other project with motion data: page 1 "walk" goes on to page 2,
    // plays 3 times at rate 250 and has two different steps.
    QString motionProject(QByteArray* block)
    {
        MotionData motion;
        motion.reset();
        ActionPage& walk = motion.block().pages[0];
        setPageName(walk, QStringLiteral("walk"));
        walk.nextPage = 2;
        walk.repeatCount = 3;
        walk.executionRate = 250;
        walk.steps[0].inUse = 1;
        walk.steps[0].executionTime = 120;
        walk.steps[0].waitTime = 30;
        walk.steps[0].positions[1] = 468;
        walk.steps[1].inUse = 1;
        walk.steps[1].executionTime = 80;
        walk.steps[1].positions[3] = 600;
        const QString path = m_dir.filePath("walk.stvx");
        // Removes any earlier copy, since QFile::copy fails when the target exists. An empty path
        // means the copy or the append failed.
        QFile::remove(path);
        if (!QFile::copy(otherProject(), path) || !motion.appendTo(path))
            return QString();
        *block = motion.bytes();
        return path;
    }

    template <typename T> T* editorChild(const char* name)
    {
        // Looks the widget up in actionEditor(), which makes the editor on first use.
        return m_window->actionEditor()->findChild<T*>(QString::fromLatin1(name));
    }

    // Closing now asks, and "取消" keeps the window.
    void closingAsks()
    {
        m_prompts->answers << SaveChanges::Cancel;
        // close() returns false when the window stays open.
        QVERIFY(!m_window->close());
        QCOMPARE(m_prompts->questionsClosing, QList<bool>{true});
    }

private slots:
    void init()
    {
        // Globals are reset again after writing the other project, so the window under test starts
        // from the same state whether or not the file had to be written.
        resetProgramGlobals();
        otherProject();
        resetProgramGlobals();
        m_window = std::make_unique<MainWindow>();
        auto prompts = std::make_unique<ScriptedPrompts>();
        m_prompts = prompts.get();
        // The window owns the prompts from here on; m_prompts only observes them.
        m_window->setPrompts(std::move(prompts));
        m_window->show();
        // Removed so each row's check on saved.stvx sees only that row's save.
        QFile::remove(m_dir.filePath("saved.stvx"));
    }

    void cleanup()
    {
        m_window.reset();
        projectModified = false;
    }

    void unsavedChangesQuestion_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("goesOn");

        // Three commands crossed with four answers gives twelve rows.
        for (const QString command : {"open", "new", "close"})
        {
            QTest::addRow("%s, yes", qPrintable(command)) << command << Answer::Yes << true << true;
            QTest::addRow("%s, no", qPrintable(command)) << command << Answer::No << false << true;
            QTest::addRow("%s, cancel", qPrintable(command))
                << command << Answer::Cancel << false << false;
            QTest::addRow("%s, failed save", qPrintable(command))
                << command << Answer::YesButSaveFails << false << false;
        }
    }

    void unsavedChangesQuestion()
    {
        QFETCH(QString, command);
        QFETCH(Answer, answer);
        QFETCH(bool, saved);
        QFETCH(bool, goesOn);

        modifyProject();
        const QString before = chain();
        // YesButSaveFails still answers Yes; only its save path differs.
        m_prompts->answers << (answer == Answer::No       ? SaveChanges::No
                               : answer == Answer::Cancel ? SaveChanges::Cancel
                                                          : SaveChanges::Yes);
        // The save dialog gets a name without the suffix, or a folder that
        // does not exist.
        m_prompts->savePaths << (answer == Answer::YesButSaveFails
                                     ? m_dir.filePath("no/such/folder/x.stvx")
                                     : m_dir.filePath("saved"));
        // Queued for every row; it stays unused unless the open goes ahead.
        m_prompts->openPaths << otherProject();

        bool closed = false;
        if (command == "open")
            m_window->OnOpenFile();
        else if (command == "new")
            m_window->OnNewFile();
        else
            closed = m_window->close();

        // Exactly one question per command, with closing true only for close.
        QCOMPARE(m_prompts->questionsClosing, QList<bool>{command == "close"});
        // The save path "saved" has no suffix, so this only passes when the save adds .stvx.
        QCOMPARE(QFile::exists(m_dir.filePath("saved.stvx")), saved);
        QCOMPARE(m_prompts->notices.size(), answer == Answer::YesButSaveFails ? 1 : 0);
        if (answer == Answer::YesButSaveFails)
            QCOMPARE(m_prompts->notices.first(), QString("保存文件: 文件保存失败"));

        if (!goesOn)
        {
            // Nothing of the command happened and the changes are still marked.
            QCOMPARE(chain(), before);
            QVERIFY(projectModified);
            QVERIFY(m_window->isWindowModified());
            QCOMPARE(m_window->filePath(), QString());
            // The open path is still queued, so the open dialog never came.
            QCOMPARE(m_prompts->openPaths.size(), 1);
            QVERIFY(!closed);
            return;
        }
        if (command == "close")
        {
            QVERIFY(closed);
            return;
        }
        QVERIFY(!projectModified);
        QVERIFY(!m_window->isWindowModified());
        if (command == "open")
        {
            QCOMPARE(m_window->filePath(), otherProject());
            // The opened file's chain replaces the modified one.
            QCOMPARE(chain(), QString("0 104 105"));
        }
        else
        {
            QCOMPARE(m_window->filePath(), QString());
            QCOMPARE(chain(), QString("0"));
            // An untitled window keeps the [*] placeholder that marks changes.
            QVERIFY(m_window->windowTitle().endsWith("untitled[*]"));
        }
    }

    // The update dialog comes with the delayed check, hidden; the "more"
    // menu's check shows it and checks again, but not before it exists.
    void updateCheckIsDelayedAndOnDemand()
    {
        MainWindow window;
        // Asking before any delayed check has run makes no dialog.
        window.onAppUpgrade();
        QVERIFY(!window.upgradeDialog());
        window.startUpgradeCheck();
        UpgradeDialog* dialog = window.upgradeDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->parent(), &window);
        QVERIFY(!dialog->isVisible());
        emit window.toolBar()->appUpgradeSignal();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->notesLabel()->text(), QString::fromUtf8("正在检测新版本..."));
        window.startUpgradeCheck();
        // A second check reuses the dialog it already has.
        QCOMPARE(window.upgradeDialog(), dialog);
    }

    void unmodifiedProjectAsksNothing()
    {
        m_prompts->openPaths << otherProject();
        m_window->OnOpenFile();
        m_window->OnNewFile();
        QVERIFY(m_window->close());
        // Without changes, open, new and close ask no question.
        QVERIFY(m_prompts->questionsClosing.isEmpty());
    }

    void saveTwiceGivesTheXmlAndOneMotionBlock()
    {
        modifyProject();
        m_prompts->savePaths << m_dir.filePath("twice.stvx");
        // OnSaveFile returns 0 on success; the first save asks for a path.
        QCOMPARE(m_window->OnSaveFile(), 0);
        QFile file(m_dir.filePath("twice.stvx"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray first = file.readAll();
        file.close();

        QCOMPARE(m_window->OnSaveFile(), 0); // to the same path, no dialog
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray second = file.readAll();
        QCOMPARE(second, first);

        // The file is the XML followed by one motion block of MOTION_FILE_SIZE bytes. The single
        // closing root tag shows the second save rewrote the file rather than appending to it.
        const QByteArray xml = second.left(second.size() - MOTION_FILE_SIZE);
        QVERIFY(xml.trimmed().endsWith("</vantrel>"));
        QCOMPARE(xml.count("</vantrel>"), 1);
        QCOMPARE(second.mid(xml.size()), m_window->motionData().bytes());
        QDomDocument doc;
        QString error;
        QCOMPARE(projectfile::parseProject(second, &doc, &error), projectfile::ParseResult::Ok);
        // The downname attribute carries the program name, here the default.
        QCOMPARE(doc.documentElement().attribute("downname"), QString("RunA"));
    }

    void cancelledSaveChangesNothing()
    {
        modifyProject();
        const QString title = m_window->windowTitle();
        // No save path is queued, so the dialog comes back empty, the call returns 1, and the
        // title and modified mark stay.
        QCOMPARE(m_window->OnSaveFile(), 1);
        QCOMPARE(m_window->windowTitle(), title);
        QVERIFY(m_window->isWindowModified());
    }

    void saveAsRetitles()
    {
        modifyProject();
        m_window->setWindowModified(true);
        m_prompts->savePaths << m_dir.filePath("as");
        m_window->OnSaveAsFile();
        const QString path = m_dir.filePath("as.stvx");
        QVERIFY(QFile::exists(path));
        QCOMPARE(m_window->filePath(), path);
        // The title ends with the full saved path and the [*] placeholder.
        QCOMPARE(m_window->windowTitle(),
                 QString("塔维克拼块编程 v1.1.2 2020-12-17:  %1[*]").arg(path));
        QVERIFY(!m_window->isWindowModified());
    }

    void openFailuresAreReported_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("notice");
        // The rows cover the two failure notices: content that does not parse, and a check value
        // that does not match.
        QTest::newRow("not a project") << QByteArray("<broken") << "打开文件: 文件打开失败";
        QTest::newRow("wrong check value")
            << QByteArray("<!DOCTYPE vantrel>\n<vantrel><tagCheck value=\"1\"/></vantrel>\n")
            << "打开文件: 文件校验错误";
    }

    void openFailuresAreReported()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, notice);
        const QString path = m_dir.filePath("bad.stvx");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        modifyProject();
        // Cleared so the open asks no question, while the chain still differs and can show that a
        // failed open leaves it alone.
        projectModified = false;
        const QString before = chain();

        m_window->openFileByPath(path);
        QCOMPARE(m_prompts->notices, QStringList{notice});
        QCOMPARE(chain(), before);
        QCOMPARE(m_window->filePath(), QString());
    }

    void onlyProjectSuffixesOpen()
    {
        // Suffixes are matched with their case, so the upper-case copy is refused like the other
        // suffixes, and refusals give no notice.
        const QString upper = m_dir.filePath("OTHER.STVX");
        QFile::copy(otherProject(), upper);
        for (const QString& path : {upper, m_dir.filePath("x.tvc"), m_dir.filePath("x.tvpy")})
            m_window->openFileByPath(path);
        QCOMPARE(m_window->filePath(), QString());
        QVERIFY(m_prompts->notices.isEmpty());
        m_window->openFileByPath(otherProject());
        QCOMPARE(m_window->filePath(), otherProject());
    }

    void droppedProjectFileOpens()
    {
        QMimeData mime;
        // The first URL is not a project and is skipped; the project after it opens.
        mime.setUrls({QUrl::fromLocalFile(m_dir.filePath("notes.txt")),
                      QUrl::fromLocalFile(otherProject())});
        dragAndDrop(view(), &mime, QPoint(50, 50));
        QCOMPARE(m_window->filePath(), otherProject());
        QCOMPARE(chain(), QString("0 104 105"));
    }

    void codePanelShowsSwitchesAndHides()
    {
        modifyProject();
        QTextBrowser* panel = m_window->codeBrowser();
        QVERIFY(!panel->isVisible());
        // Asking for a type shows it, and asking for the shown type again hides the panel and sets
        // codeType to -1.
        m_window->OnShowCode(1);
        QVERIFY(panel->isVisible());
        QCOMPARE(m_window->codeType(), 1);
        QVERIFY(panel->toPlainText().contains("void user_main()"));
        QVERIFY(panel->toPlainText().contains("#include"));
        m_window->OnShowCode(2);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->toPlainText(), QString("import Vantrel\n"));
        m_window->OnShowCode(2);
        QVERIFY(!panel->isVisible());
        QCOMPARE(m_window->codeType(), -1);
    }

    void motionEditorMadeAfterAnOpenShowsTheProjectsMotion_data()
    {
        QTest::addColumn<bool>("byDialog");
        QTest::newRow("open command") << true;
        QTest::newRow("path from the command line") << false;
    }

    // The editor is made on first need, after the open loaded the motion.
    void motionEditorMadeAfterAnOpenShowsTheProjectsMotion()
    {
        QFETCH(bool, byDialog);
        QByteArray stored;
        const QString path = motionProject(&stored);
        QVERIFY(!path.isEmpty());
        // The editor does not exist before the open; when editorChild makes it, it must show the
        // motion that the open loaded.
        QVERIFY(!m_window->hasActionEditor());
        if (byDialog)
        {
            m_prompts->openPaths << path;
            m_window->OnOpenFile();
        }
        else
        {
            m_window->openFileByPath(path);
        }
        QCOMPARE(m_window->filePath(), path);

        auto* pages = editorChild<QTableWidget>("tableWidget_page");
        auto* steps = editorChild<QTableWidget>("tableWidget_action");
        auto* servos = editorChild<QTableWidget>("tableWidget_motor");
        QCOMPARE(pages->currentRow(), 0);
        QCOMPARE(pages->item(0, 1)->text(), QString("walk"));
        QCOMPARE(pages->item(0, 2)->text(), QString("2"));
        QCOMPARE(steps->rowCount(), 2);
        // Times are shown in hundredths: 120 becomes 1.2, 30 becomes 0.3 and 80 becomes 0.8, just
        // as rate 250 shows as 2.5.
        QCOMPARE(steps->item(0, 1)->text(), QString("1.2"));
        QCOMPARE(steps->item(0, 2)->text(), QString("0.3"));
        QCOMPARE(steps->item(1, 1)->text(), QString("0.8"));
        QCOMPARE(steps->currentRow(), 0);
        QCOMPARE(servos->item(1, 2)->text(), QString("14.86")); // position 468
        QCOMPARE(editorChild<QSpinBox>("spinBox_repeat")->value(), 3);
        QCOMPARE(editorChild<QDoubleSpinBox>("doubleSpinBox_rate")->value(), 2.5);
        // Filling the editor from a loaded file counts as no edit.
        QVERIFY(!m_window->actionEditor()->isModified());

        // Another page shown, then saved: the block is the one that was opened.
        pages->setCurrentCell(1, 1);
        // Saving after switching pages writes back exactly the motion bytes that were read.
        QCOMPARE(m_window->OnSaveFile(), 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().right(MOTION_FILE_SIZE), stored);

        // "添加" repeats the last step and leaves the stored ones alone.
        pages->setCurrentCell(0, 1);
        editorChild<QPushButton>("btn_add")->click();
        const ActionPage& walk = m_window->motionData().block().pages[0];
        QCOMPARE(steps->rowCount(), 3);
        QCOMPARE(walk.steps[1].executionTime, quint16(80));
        QCOMPARE(walk.steps[1].positions[3], qint16(600));
        // The new step is a byte-for-byte copy of step 1.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&walk.steps[2]), sizeof(ActionStep)),
                 QByteArray(reinterpret_cast<const char*>(&walk.steps[1]), sizeof(ActionStep)));
    }

    // Moving a chain and typing a program name both change what is saved:
    // the title shows the mark and closing asks.
    void draggingAChainIsMarked()
    {
        supermodule* start = view().mainStartModule();
        supermodule* a = addLibraryBlock(view(), 104);
        chainBlocks(start, {a});
        view().centerOn(start);
        projectModified = false;
        m_window->setWindowModified(false);

        // Dragging block a by its grip, 40 px right and 150 px down, detaches it from the start
        // block.
        dragWithMouse(view(), gripOf(view(), a), gripOf(view(), a) + QPoint(40, 150));
        QVERIFY(!start->m_next);
        QVERIFY(projectModified);
        QVERIFY(m_window->isWindowModified());
        closingAsks();
    }

    void typingAProgramNameIsMarked()
    {
        QLineEdit* name = m_window->toolBar()->nameEdit();
        QTest::keyClick(name, Qt::Key_End);
        QTest::keyClicks(name, "B");
        // End and then "B" append to the default name "RunA".
        QCOMPARE(m_window->toolBar()->programName(), QString("RunAB"));
        QVERIFY(projectModified);
        QVERIFY(m_window->isWindowModified());
        closingAsks();

        // A name read from a project is no edit.
        m_prompts->answers << SaveChanges::No;
        // The window is modified, so opening asks first; the answer No drops the edit.
        m_window->openFileByPath(otherProject());
        QVERIFY(!projectModified);
        QVERIFY(!m_window->isWindowModified());
    }

    // The canvas says why it refuses a program nested deeper than a file
    // holds; no second notice follows that reads like a disk error.
    void aRefusedSaveSaysOnlyWhy()
    {
        supermodule* holder = view().mainStartModule();
        // MaxBlockNesting + 1 loops are each placed inside the previous one's left branch, with a
        // forward block in the deepest, one level more than a file holds.
        for (int i = 0; i <= projectfile::MaxBlockNesting; ++i)
        {
            supermodule* loop = addLibraryBlock(view(), ForModuleId);
            if (i == 0)
                holder->appendModule(loop);
            else
                holder->insertLeftModule(loop);
            holder = loop;
        }
        holder->insertLeftModule(addLibraryBlock(view(), ForwardModuleId));
        projectModified = true;
        m_prompts->savePaths << m_dir.filePath("deep");

        MessageBoxCatcher catcher;
        catcher.arm();
        QCOMPARE(m_window->OnSaveFile(), 1);
        QVERIFY(catcher.seen);
        // The reason comes in a message box, not through the prompts, so notices stay empty.
        QCOMPARE(catcher.text, QString("程序嵌套超过256层，无法保存"));
        QCOMPARE(m_prompts->notices, QStringList());
        QVERIFY(!QFile::exists(m_dir.filePath("deep.stvx")));
        QVERIFY(projectModified);
    }

    void appendMotionDataCompletesTheImage()
    {
        const QString image = m_dir.filePath("RunA.bin");
        const QByteArray built(1000, '\x5a');
        {
            QFile file(image);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(built);
        }
        QVERIFY(m_window->appendMotionData(image));
        QFile file(image);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The image grows by 57536 bytes: the motion block sits right after the image, and the
        // file ends with the 64-byte motionFileTrailer.
        QCOMPARE(bytes.size(), built.size() + 57536);
        QCOMPARE(bytes.left(built.size()), built);
        QCOMPARE(bytes.mid(built.size(), int(MOTION_FILE_SIZE)), m_window->motionData().bytes());
        QCOMPARE(bytes.right(64), motionFileTrailer());
        // An image that is not there is not made up.
        QVERIFY(!m_window->appendMotionData(m_dir.filePath("none/RunA.bin")));
        // A failed append does not create the missing folder.
        QVERIFY(!QFile::exists(m_dir.filePath("none")));
    }

    void questionBoxButtonsAndEscape_data()
    {
        QTest::addColumn<bool>("closing");
        QTest::newRow("open or new") << false;
        QTest::newRow("closing") << true;
    }

    void questionBoxButtonsAndEscape()
    {
        QFETCH(bool, closing);
        const auto box = MainWindowPrompts::saveChangesQuestion(m_window.get(), closing);
        QCOMPARE(box->windowTitle(), QString("保存"));
        QCOMPARE(box->text(), QString("文件已修改，是否保存"));
        QStringList texts;
        for (QAbstractButton* button : box->buttons())
            texts << button->text();
        QCOMPARE(texts, (QStringList{"是", "否", "取消"}));
        // The first button, "是", is the default.
        QCOMPARE(static_cast<QAbstractButton*>(box->defaultButton()), box->buttons().first());

        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QTest::keyClick(box.get(), Qt::Key_Escape);
        // When closing, Escape counts as the last button and closes the box; otherwise no button
        // is clicked and the box stays open.
        QCOMPARE(box->clickedButton(), closing ? box->buttons().last() : nullptr);
        QCOMPARE(box->isVisible(), !closing);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
