// The toolbar: the program-name field, what its controls and shortcuts
// emit, Ctrl+Q through the window's close handling, the recent-files menu,
// the firmware notice and the "more" menu.

#include "buildsettings.h"
#include "config.h"
#include "editactionwindow.h"
#include "kttoolbar.h"
#include "mainwindow.h"
#include "motiondata.h"
#include "noticedate.h"
#include "programcanvas.h"
#include "programstate.h"
#include "projectfile.h"
#include "recentfiles.h"
#include "updatehost.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace
{
// Answers every unsaved-changes question the same way.
class FixedAnswer : public MainWindowPrompts
{
public:
    // Every call to askSaveChanges returns this answer.
    explicit FixedAnswer(SaveChanges answer) : m_answer(answer) {}
    // Counts the calls so a test can require exactly one question.
    int asked = 0;
    SaveChanges askSaveChanges(QWidget*, bool) override
    {
        ++asked;
        return m_answer;
    }

private:
    SaveChanges m_answer;
};

// Records the firmware copies instead of opening the build dialog.
class RecordingUpdateHost : public UpdateHost
{
public:
    // The stock firmware path from every copy request, in call order.
    QStringList copied;
    // Other settings read back empty and writes are dropped, so nothing of the host touches the
    // real configuration.
    QStringList ignoredVersions() const override { return {}; }
    void setIgnoredVersions(const QStringList&) override {}
    QString installerDeleted() const override { return {}; }
    void setInstallerDeleted(const QString&) override {}
    void showFirmwareReminder() override {}
    void copyFirmwareToController(const BuildSettings& settings) override
    {
        copied << settings.stockFirmwarePath;
    }
};

// Separators appear as "-", so a whole menu layout compares as one string list.
QStringList actionTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QString("-") : action->text());
    return texts;
}
} // namespace

class TestToolBar : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    // Rebuilt by init before each test and destroyed by cleanup, so no test sees another's window.
    std::unique_ptr<MainWindow> m_window;
    KTToolBar* bar() { return m_window->toolBar(); }

private slots:
    void initTestCase()
    {
        // Set before Config::init, so the configuration file is created under the temporary
        // directory.
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
        Config::init();
    }

    void init()
    {
        // Each test starts with an empty configuration and reset globals, both set before the
        // window that reads them is built.
        Config::clear();
        resetProgramGlobals();
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1200, 700);
        // Shown and made active because window shortcuts only fire for an active window, and the
        // shortcut tests send keys to it.
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanup()
    {
        // The flag is global, so a test that set it must not leave the next test starting with a
        // modified project.
        projectModified = false;
        m_window.reset();
    }

    // A new toolbar shows "RunA" as its program name.
    void programNameStartsAsRunA() { QCOMPARE(bar()->programName(), QString("RunA")); }

    // Accepted names have at most six letters or digits, and empty is accepted. A refused name
    // leaves the old one in place, so "ABCDEFG" with seven letters leaves "RunA".
    void setProgramName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("letters") << "RunB" << true;
        QTest::newRow("six letters and digits") << "abc123" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("seven") << "ABCDEFG" << false;
        QTest::newRow("make expansion") << "$(x)" << false;
        QTest::newRow("blank") << "a b" << false;
        QTest::newRow("path") << "../a" << false;
        QTest::newRow("Chinese") << "程序" << false;
        QTest::newRow("trailing line feed") << "abc\n" << false;
    }

    void setProgramName()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        bar()->setProgramName(name);
        QCOMPARE(bar()->programName(), taken ? name : QString("RunA"));
        // A project file's stored name goes the same way.
        bar()->setProgramName("Prev");
        // A name written through the project file's access goes through the same check, keeping
        // "Prev" when refused.
        projectfile::programNameAccess.write(name);
        QCOMPARE(bar()->programName(), taken ? name : QString("Prev"));
    }

    void typingIsFiltered()
    {
        QLineEdit* edit = bar()->nameEdit();
        edit->clear();
        // The edit drops '$', '-' and the space. Of "Ab1$- xyz9" it keeps A, b, 1, x, y and z, and
        // refuses the final 9 because six characters are already there.
        QTest::keyClicks(edit, "Ab1$- xyz9");
        QCOMPARE(edit->text(), QString("Ab1xyz"));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Clearing the edit by typing empties the program name itself, and an empty name is
        // allowed.
        QCOMPARE(bar()->programName(), QString());
    }

    void buttonsAndShortcutsEmit()
    {
        // The zoom signal's argument is 1 for zoom in, 0 for reset and -1 for zoom out, in the
        // order the buttons are clicked.
        QSignalSpy zoom(bar(), &KTToolBar::zoomSceneSignal);
        QSignalSpy download(bar(), &KTToolBar::downloadSignal);
        QTest::mouseClick(bar()->zoomInButton(), Qt::LeftButton);
        QTest::mouseClick(bar()->resetZoomButton(), Qt::LeftButton);
        QTest::mouseClick(bar()->zoomOutButton(), Qt::LeftButton);
        QList<int> scales;
        for (const QList<QVariant>& call : zoom)
            scales << call.first().toInt();
        QCOMPARE(scales, (QList<int>{1, 0, -1}));
        // A button's shortcut presses it; the click follows on a timer.
        QTest::keySequence(m_window.get(), QKeySequence::ZoomIn);
        // Right after the shortcut the button is only held down; its click follows later on a
        // timer.
        QVERIFY(bar()->zoomInButton()->isDown());
        QTest::keySequence(m_window.get(), QKeySequence::ZoomOut);
        QVERIFY(bar()->zoomOutButton()->isDown());

        // The window's download would run the real build; only the signal matters here.
        disconnect(bar(), &KTToolBar::downloadSignal, m_window.get(), nullptr);
        bar()->setProgramName("Bot1");
        QTest::mouseClick(bar()->downloadButton(), Qt::LeftButton);
        QCOMPARE(download.size(), 1);
        // The download signal carries the program name currently in the field.
        QCOMPARE(download.first().first().toString(), QString("Bot1"));
    }

    // The file menu is closed; its shortcuts still work.
    void fileShortcutsWorkWithTheMenuClosed_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QByteArray>("signal");
        // Signals are held in their SIGNAL() string form so one data column can name any of them
        // for QSignalSpy and disconnect. Save as uses Ctrl+A.
        QTest::newRow("new") << QKeySequence("Ctrl+N") << QByteArray(SIGNAL(newFileSignal()));
        QTest::newRow("open") << QKeySequence("Ctrl+O") << QByteArray(SIGNAL(openFileSignal()));
        QTest::newRow("save") << QKeySequence("Ctrl+S") << QByteArray(SIGNAL(saveSignal()));
        QTest::newRow("save as") << QKeySequence("Ctrl+A") << QByteArray(SIGNAL(saveAsSignal()));
    }

    void fileShortcutsWorkWithTheMenuClosed()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QByteArray, signal);
        QSignalSpy spy(bar(), signal.constData());
        // Disconnect the window so no real dialog opens.
        disconnect(bar(), signal.constData(), m_window.get(), nullptr);
        QVERIFY(!bar()->fileMenu()->isVisible());
        QTest::keySequence(m_window.get(), keys);
        QCOMPARE(spy.size(), 1);
    }

    void quitAsksAboutUnsavedChanges_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("cancel keeps the window")
            << int(MainWindowPrompts::SaveChanges::Cancel) << false;
        QTest::newRow("no closes it") << int(MainWindowPrompts::SaveChanges::No) << true;
    }

    void quitAsksAboutUnsavedChanges()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        // The window takes ownership of the prompts, so a raw pointer is kept to read the count
        // afterwards.
        auto prompts = std::make_unique<FixedAnswer>(MainWindowPrompts::SaveChanges(answer));
        FixedAnswer* asked = prompts.get();
        m_window->setPrompts(std::move(prompts));
        // Marks the project modified so closing has unsaved changes to ask about.
        projectModified = true;
        QTest::keySequence(m_window.get(), QKeySequence("Ctrl+Q"));
        // Exactly one question per Ctrl+Q. Cancel keeps the window visible, while No closes it
        // without saving.
        QCOMPARE(asked->asked, 1);
        QCOMPARE(m_window->isVisible(), !closes);
    }

    void recentMenuShowsElevenFileNames()
    {
        // recentFiles is global, so the list is saved here and restored at the end.
        const QStringList saved = recentFiles;
        recentFiles.clear();
        // Twelve entries are given, but the menu shows only the first eleven, each by file name
        // without its directory.
        for (int i = 1; i <= 12; ++i)
            recentFiles << QString("/projects/p%1/prog%1.stvx").arg(i);
        bar()->OnUpdateRecentMenuSignal();
        const QList<QAction*> entries = bar()->recentMenu()->actions();
        QCOMPARE(entries.size(), 11);
        QCOMPARE(entries.first()->text(), QString("prog1.stvx"));
        QCOMPARE(entries.last()->text(), QString("prog11.stvx"));

        QSignalSpy open(bar(), &KTToolBar::openRecentFileSignal);
        disconnect(bar(), &KTToolBar::openRecentFileSignal, m_window.get(), nullptr);
        entries.at(2)->trigger();
        // Triggering the third entry emits that entry's full path, not the shown name.
        QCOMPARE(open.first().first().toString(), QString("/projects/p3/prog3.stvx"));
        recentFiles = saved;
    }

    void firmwareNoticeShowsOnItsDayOnly_data()
    {
        const QDateTime now(QDate(2026, 12, 14), QTime(9, 0));
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("notices");
        // The notice shows only when the stored time falls on the same calendar day as now.
        // 23:59:59 the day before is only nine hours earlier yet shows nothing, while 08:00 today
        // shows it.
        QTest::newRow("today") << "2026-12-14T08:00:00" << 1;
        QTest::newRow("late yesterday") << "2026-12-13T23:59:59" << 0;
        QTest::newRow("a week ago") << "2026-12-07T09:00:00" << 0;
        QTest::newRow("missing") << QString() << 0;
        // Earlier versions stored the locale's text form.
        QTest::newRow("old form, today") << "Mon Dec 14 08:00:00 2026" << 1;
        QTest::newRow("old form, yesterday") << "Sun Dec 13 09:00:00 2026" << 0;
        QTest::newRow("old Chinese form, today") << "周一 12月 14 08:00:00 2026" << 1;
        // No date is not today: the notice would return at every start.
        QTest::newRow("not a date") << QString("soon") << 0;
    }

    void firmwareNoticeShowsOnItsDayOnly()
    {
        QFETCH(QString, stored);
        QFETCH(int, notices);
        Config::setString(configkeys::FirmwareUpdateTime, stored);
        KTToolBar fresh;
        // Removes whatever notice the new toolbar holds, so the count below reflects
        // checkFirmwareReminder alone.
        fresh.removeInfo();
        fresh.checkFirmwareReminder(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
        QCOMPARE(fresh.infoLayout()->count(), notices);
    }

    void firmwareNoticeIsStoredAndReplaced()
    {
        const QDateTime now(QDate(2026, 12, 14), QTime(9, 0));
        bar()->showFirmwareReminder(now);
        // Showing the notice twice leaves one notice, not two.
        bar()->showFirmwareReminder(now);
        QCOMPARE(bar()->infoLayout()->count(), 1);
        // The same text under every locale.
        QCOMPARE(Config::getString(configkeys::FirmwareUpdateTime), QString("2026-12-14T09:00:00"));
        Config::clear();
        // After clearing and reloading, the value comes back from the configuration file, so it
        // was written there and not only held in memory.
        Config::load();
        QCOMPARE(Config::getString(configkeys::FirmwareUpdateTime), QString("2026-12-14T09:00:00"));
    }

    // A stored day reads back whatever the locale; the old locale-named form
    // still reads where its names are known.
    void noticeDateReadsUnderAnyLocale_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("readUnder");
        QTest::addColumn<QDateTime>("day");
        const QDateTime morning(QDate(2026, 12, 4), QTime(9, 5, 7));
        // ISO text reads under any locale. The older named form reads under the locale whose names
        // it uses, and English and Chinese names read even under other locales. German names under
        // the C locale are not recognised and give an invalid QDateTime, as do non-dates and empty
        // text.
        QTest::newRow("ISO under German") << "2026-12-04T09:05:07"
                                          << "de_DE" << morning;
        QTest::newRow("ISO under Chinese") << "2026-12-04T09:05:07"
                                           << "zh_CN" << morning;
        QTest::newRow("old German under German") << "Fr. Dez. 4 09:05:07 2026"
                                                 << "de_DE" << morning;
        QTest::newRow("old French under French") << "ven. déc. 4 09:05:07 2026"
                                                 << "fr_FR" << morning;
        QTest::newRow("old Chinese under C") << "周五 12月 4 09:05:07 2026"
                                             << "C" << morning;
        QTest::newRow("old English under German") << "Fri Dec 4 09:05:07 2026"
                                                  << "de_DE" << morning;
        QTest::newRow("old German under C: unknown names") << "Fr. Dez. 4 09:05:07 2026"
                                                           << "C" << QDateTime();
        QTest::newRow("not a date") << "soon"
                                    << "de_DE" << QDateTime();
        QTest::newRow("empty") << ""
                               << "C" << QDateTime();
    }

    void noticeDateReadsUnderAnyLocale()
    {
        QFETCH(QString, stored);
        QFETCH(QString, readUnder);
        QFETCH(QDateTime, day);
        QCOMPARE(noticedate::fromText(stored, QLocale(readUnder)), day);
    }

    // "固件升级" and the notice's button both copy the stock firmware.
    void firmwareUpdateCopiesTheStockFirmware()
    {
        auto host = std::make_unique<RecordingUpdateHost>();
        RecordingUpdateHost* recorded = host.get();
        m_window->setUpdateHost(std::move(host));
        // Index 3 of the more menu is the firmware upgrade entry: the separator at index 2 is
        // counted.
        bar()->moreMenu()->actions().at(3)->trigger();
        bar()->showFirmwareReminder(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
        auto* notice = bar()->infoLayout()->itemAt(0)->widget();
        // The notice's button is found by its object name, "info_button".
        QTest::mouseClick(notice->findChild<QPushButton*>(QStringLiteral("info_button")),
                          Qt::LeftButton);
        // Both the menu entry and the notice button copied a path ending in /UPDATE.bin, giving
        // two copies in total.
        QCOMPARE(recorded->copied.size(), 2);
        for (const QString& path : recorded->copied)
            QVERIFY2(path.endsWith(QStringLiteral("/UPDATE.bin")), qPrintable(path));
    }

    // In English no control of the strip keeps its Chinese text.
    void englishStripKeepsNoChinese()
    {
        QTranslator english;
        QVERIFY(english.load(":/vantrel_en.qm"));
        // Installed before the toolbar is built, so the texts set in its constructor come out
        // translated.
        QCoreApplication::installTranslator(&english);
        Config::setString(configkeys::FirmwareUpdateTime, "2026-12-14T08:00:00");
        KTToolBar strip;
        // Shows the firmware notice, so the notice's texts are checked too.
        strip.checkFirmwareReminder(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
        QStringList texts{strip.nameLabel()->text()};
        for (const QPushButton* button : strip.findChildren<QPushButton*>())
            texts << button->toolTip() << button->text();
        for (const QLabel* label : strip.findChildren<QLabel*>())
            texts << label->text();
        for (QMenu* menu : {strip.fileMenu(), strip.moreMenu(), strip.recentMenu()})
            texts << menu->title() << actionTexts(menu);
        const QString fileTip = strip.fileButton()->toolTip();
        // The translator is removed before any check, so it is gone even if a check fails and
        // returns early.
        QCoreApplication::removeTranslator(&english);

        QCOMPARE(fileTip, QString("file"));
        // The CJK Unified Ideographs block, 4E00 to 9FFF.
        const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
        QVERIFY2(texts.filter(chinese).isEmpty(), qPrintable(texts.filter(chinese).join(", ")));
        // The English notice button reads " Update ", with a space on each side.
        QVERIFY(texts.contains(" Update "));
    }

    void moreMenuAndItsPlace()
    {
        QCOMPARE(
            actionTexts(bar()->moreMenu()),
            (QStringList{"选择控制器", "动作编辑", "-", "固件升级", "检测软件更新", "-", "关于"}));
        // The controller selection entry, first in the menu, is disabled.
        QVERIFY(!bar()->moreMenu()->actions().first()->isEnabled());
        // The motion editor's entry shows the editor in place of the main window.
        m_window->show();
        // The motion editor entry hides the main window and shows the editor in its place.
        bar()->moreMenu()->actions().at(1)->trigger();
        QVERIFY(m_window->hasActionEditor());
        QVERIFY(m_window->actionEditor()->isVisible());
        QVERIFY(m_window->isHidden());
        projectModified = false;
        // Motion data edited in the editor marks the project modified once the editor closes and
        // the main window returns.
        m_window->motionData().setModified(true);
        m_window->actionEditor()->close();
        QVERIFY(m_window->isVisible());
        QVERIFY(projectModified); // the motion edits are the project's now
        projectModified = false;
        QCOMPARE(actionTexts(bar()->fileMenu()),
                 (QStringList{"新建", "打开", "保存", "另存为", "-", "关闭"}));
        for (int width : {900, 1400})
        {
            m_window->resize(width, 700);
            QCoreApplication::processEvents();
            // At both widths the more button sits 78 pixels from the strip's right edge.
            QCOMPARE(bar()->moreButton()->x(), bar()->width() - 78);
        }
    }

    // 78 pixels from the right edge wherever the strip was laid out from:
    // the first show, a notice that comes and goes, a resize.
    void moreButtonStaysOffTheRightEdge()
    {
        // The distance from the strip's right edge to the more button's left edge.
        const auto place = [this] { return bar()->width() - bar()->moreButton()->x(); };
        QCOMPARE(place(), 78);
        // The more button sits at the top of the strip.
        QCOMPARE(bar()->moreButton()->y(), 0);

        bar()->showInfo("notice");
        QCoreApplication::processEvents();
        QCOMPARE(place(), 78);
        bar()->removeInfo();
        // Deletes any widget scheduled with deleteLater, such as a notice being removed, so the
        // layout is measured without it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCOMPARE(place(), 78);

        m_window->resize(1000, 700);
        QCoreApplication::processEvents();
        // A resize keeps the same 78-pixel distance.
        QCOMPARE(place(), 78);
    }
};

QTEST_MAIN(TestToolBar)
#include "tst_toolbar.moc"
