// The text-code toolbar: where its controls sit and which pictures they show,
// what each control and menu entry emits, the view switches, the program-name
// field, Ctrl+Q through the window's close handling, and the about box hook.

#include "codeedittoolbar.h"

#include <QAction>
#include <QCloseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace
{
// A window that refuses to close, as one with unsaved work whose user cancels.
class RefusingWindow : public QWidget
{
public:
    // Counts every close request; none is ever accepted.
    int closeAsked = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closeAsked;
        event->ignore();
    }
};

// Collects what stands inside each url(...) of a style sheet, in order; e.g. "image:url(:/a.png)"
// gives ":/a.png".
QStringList pictureUrls(const QString& styleSheet)
{
    QStringList urls;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("url\\(([^)]*)\\)")).globalMatch(styleSheet);
    while (it.hasNext())
        urls << it.next().captured(1);
    return urls;
}

// First action of the menu whose text matches exactly, or nullptr if none does.
QAction* actionNamed(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}
} // namespace

class TestCodeEditorToolbar : public QObject
{
    Q_OBJECT

private slots:
    void buttonsSitInARowWithTheirTipsAndPictures()
    {
        codeedittoolbar bar;
        struct Row
        {
            QPushButton* button;
            int x;
            const char* tip;
            const char* picture;
        };
        // Buttons in one group touch and groups are 10 pixels apart: file at 10, view at 10+48=58,
        // find at 58+48+10=116; all are 48 by 34.
        const Row rows[] = {
            {bar.fileButton(), 10, "文件", ":/icon-wenjian-48x34.png"},
            {bar.viewButton(), 58, "视图", ":/icon-shitu-48x34.png"},
            {bar.findButton(), 116, "查找", ":/icon-chazhao-nol-48x34.png"},
            {bar.replaceButton(), 164, "替换", ":/icon-tihuan-48x34.png"},
            {bar.gotoButton(), 212, "跳转", ":/icon-tiaozhuan-48x34.png"},
            {bar.undoButton(), 270, "撤销", ":/icon-chexiao-48x34.png"},
            {bar.redoButton(), 318, "恢复", ":/icon-huifu-48x34.png"},
            {bar.downloadButton(), 376, "下载", ":/icon-xiazai-48x34.png"},
            {bar.toFlowButton(), 424, "切换到流程图", ":/icon-liuchengtuqiehuan-48x34.png"},
        };
        for (const Row& row : rows)
        {
            QCOMPARE(row.button->geometry(), QRect(row.x, 0, 48, 34));
            QCOMPARE(row.button->toolTip(), QString::fromUtf8(row.tip));
            const QStringList urls = pictureUrls(row.button->styleSheet());
            // Each button's style sheet names three pictures, the first being the one listed here,
            // and every one must exist in the resources.
            QCOMPARE(urls.size(), 3);
            QCOMPARE(urls.first(), QString::fromUtf8(row.picture));
            for (const QString& url : urls)
                QVERIFY2(QFile::exists(url), qPrintable(url));
        }
        // The caption 10 pixels after the last button, the field 6 after it.
        QCOMPARE(bar.nameLabel()->geometry(), QRect(482, 5, 50, 24));
        // Field x: 482+50+6=538.
        QCOMPARE(bar.nameEdit()->geometry(), QRect(538, 5, 140, 24));
        for (const QString& url : pictureUrls(bar.moreButton()->styleSheet()) +
                                      pictureUrls(bar.nameEdit()->styleSheet()))
            QVERIFY2(QFile::exists(url), qPrintable(url));
        // recentMenu has its title, but its action is attached to no widget.
        QCOMPARE(bar.recentMenu()->title(), QString("最近文档"));
        QVERIFY(bar.recentMenu()->menuAction()->associatedWidgets().isEmpty());
    }

    void moreButtonKeepsToTheRightEdge()
    {
        codeedittoolbar bar;
        bar.show();
        // After a resize the more button keeps 10 pixels from the right edge: 800-10-68=722 and
        // 1000-10-68=922.
        bar.resize(800, 34);
        QCOMPARE(bar.moreButton()->geometry(), QRect(722, 0, 68, 34));
        bar.resize(1000, 34);
        QCOMPARE(bar.moreButton()->x(), 922);
    }

    void buttonsAndFileMenuEmit()
    {
        codeedittoolbar bar;
        QSignalSpy search(&bar, &codeedittoolbar::searchSignal);
        QSignalSpy replace(&bar, &codeedittoolbar::replaceSignal);
        QSignalSpy jump(&bar, &codeedittoolbar::gotoSignal);
        QSignalSpy undoRedo(&bar, &codeedittoolbar::undoOrredoSignal);
        QSignalSpy download(&bar, &codeedittoolbar::downloadSignal);
        QSignalSpy toFlow(&bar, &codeedittoolbar::toFlowSignal);
        QSignalSpy newFile(&bar, &codeedittoolbar::newFileSignal);
        QSignalSpy open(&bar, &codeedittoolbar::openFileSignal);
        QSignalSpy save(&bar, &codeedittoolbar::saveSignal);
        QSignalSpy saveAs(&bar, &codeedittoolbar::saveAsSignal);
        QSignalSpy find(&bar, &codeedittoolbar::findSignal);

        // Each button emits its own signal once; undo and redo share one signal that carries false
        // for undo and true for redo.
        bar.findButton()->click();
        bar.replaceButton()->click();
        bar.gotoButton()->click();
        bar.undoButton()->click();
        bar.redoButton()->click();
        // downloadSignal carries the program-name field's text as it is at the click.
        bar.nameEdit()->setText("Car7");
        bar.downloadButton()->click();
        bar.toFlowButton()->click();
        QCOMPARE(search.count(), 1);
        QCOMPARE(replace.count(), 1);
        QCOMPARE(jump.count(), 1);
        QCOMPARE(undoRedo.count(), 2);
        QCOMPARE(undoRedo.at(0).at(0).toBool(), false);
        QCOMPARE(undoRedo.at(1).at(0).toBool(), true);
        QCOMPARE(download.count(), 1);
        QCOMPARE(download.at(0).at(0).toString(), QString("Car7"));
        QCOMPARE(toFlow.count(), 1);

        // Each file-menu entry is found by its exact text, checked for its shortcut and triggered
        // once.
        const struct
        {
            const char* text;
            QKeySequence shortcut;
            QSignalSpy* spy;
        } entries[] = {
            {"新建", QKeySequence("Ctrl+N"), &newFile},
            {"打开", QKeySequence("Ctrl+O"), &open},
            {"保存", QKeySequence("Ctrl+S"), &save},
            {"另存为", QKeySequence("Ctrl+A"), &saveAs},
        };
        for (const auto& entry : entries)
        {
            QAction* action = actionNamed(bar.fileMenu(), QString::fromUtf8(entry.text));
            QVERIFY(action);
            QCOMPARE(action->shortcut(), entry.shortcut);
            action->trigger();
            QCOMPARE(entry.spy->count(), 1);
        }
        // The close entry has Ctrl+Q but no spied signal; the fifth entry is a separator.
        QCOMPARE(actionNamed(bar.fileMenu(), "关闭")->shortcut(), QKeySequence("Ctrl+Q"));
        QCOMPARE(bar.fileMenu()->actions().at(4)->isSeparator(), true);
        QCOMPARE(find.count(), 0); // nothing raises it

        QCOMPARE(bar.findButton()->shortcut(), QKeySequence("Ctrl+F"));
        QCOMPARE(bar.replaceButton()->shortcut(), QKeySequence("Ctrl+H"));
        QCOMPARE(bar.undoButton()->shortcut(), QKeySequence("Ctrl+Z"));
        QCOMPARE(bar.redoButton()->shortcut(), QKeySequence("Ctrl+Y"));
        QCOMPARE(bar.toFlowButton()->shortcut(), QKeySequence(Qt::Key_F4));
    }

    void viewSwitchesFlipTheirCheckMarks()
    {
        codeedittoolbar bar;
        QSignalSpy view(&bar, &codeedittoolbar::chgViewSignal);
        // Both view switches start checked.
        QVERIFY(bar.compileViewAction()->isChecked());
        QVERIFY(bar.codeTreeViewAction()->isChecked());

        // OnCompileView flips the check mark on each call and emits 2 every time, whatever the new
        // state.
        bar.OnCompileView();
        QVERIFY(!bar.compileViewAction()->isChecked());
        bar.OnCompileView();
        QVERIFY(bar.compileViewAction()->isChecked());
        QCOMPARE(view.count(), 2);
        QCOMPARE(view.at(0).at(0).toInt(), 2);
        QCOMPARE(view.at(1).at(0).toInt(), 2);

        // Chosen from the menu, Qt's own toggle and the slot's agree.
        bar.codeTreeViewAction()->trigger();
        // Triggering the checkable action flips it once, not twice, and emits 1.
        QVERIFY(!bar.codeTreeViewAction()->isChecked());
        QCOMPARE(view.last().at(0).toInt(), 1);
        bar.codeTreeViewAction()->trigger();
        QVERIFY(bar.codeTreeViewAction()->isChecked());
        // The code-tree switch leaves the compile switch as it was.
        QVERIFY(bar.compileViewAction()->isChecked());

        QVERIFY(bar.codeTreeViewAction()->isVisible());
        // A true third constructor argument hides the code-tree switch and keeps the compile
        // switch.
        codeedittoolbar withoutTree(nullptr, Qt::WindowFlags(), true);
        QVERIFY(!withoutTree.codeTreeViewAction()->isVisible());
        QVERIFY(withoutTree.compileViewAction()->isVisible());
    }

    void programNameTakesSixLettersOrDigits()
    {
        codeedittoolbar bar;
        // Starts as RunA; typing keeps at most six letters or digits: abc123X loses the X, and
        // a-b_c.d e keeps abcde.
        QCOMPARE(bar.nameEdit()->text(), QString("RunA"));
        bar.nameEdit()->clear();
        QTest::keyClicks(bar.nameEdit(), "abc123X");
        QCOMPARE(bar.nameEdit()->text(), QString("abc123"));
        bar.nameEdit()->clear();
        QTest::keyClicks(bar.nameEdit(), "a-b_c.d e");
        QCOMPARE(bar.nameEdit()->text(), QString("abcde"));
    }

    void quitGoesThroughTheWindowsCloseHandling()
    {
        RefusingWindow window;
        auto* bar = new codeedittoolbar(&window);
        window.show();
        window.activateWindow();
        // Key shortcuts only reach an active window, so the test waits for activation first.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Ctrl+Q asks the window to close; the refusal leaves it visible.
        QTest::keySequence(&window, QKeySequence("Ctrl+Q"));
        QCOMPARE(window.closeAsked, 1);
        QVERIFY(window.isVisible());
        // The menu entry takes the same path, so the count reaches 2.
        actionNamed(bar->fileMenu(), "关闭")->trigger();
        QCOMPARE(window.closeAsked, 2);
    }

    void aboutOpensTheBoxItWasGiven()
    {
        codeedittoolbar bar;
        // With no box handed over, the call returns without effect.
        bar.OnAbout(); // nothing handed over yet: nothing happens
        QWidget* parent = nullptr;
        // The callable is kept and later called with the toolbar as parent.
        bar.setAboutBox([&parent](QWidget* p) { parent = p; });
        actionNamed(bar.moreMenu(), "关于")->trigger();
        QCOMPARE(parent, &bar);
    }

    void englishCatalogue()
    {
        QTranslator english;
        // The catalogue stays installed while the toolbar is built and its texts are read.
        QVERIFY(english.load(":/vantrel_en.qm"));
        QCoreApplication::installTranslator(&english);
        codeedittoolbar bar;
        QCOMPARE(bar.fileButton()->toolTip(), QString("file"));
        QCOMPARE(bar.toFlowButton()->toolTip(), QString("Switch to flow chart"));
        QCOMPARE(bar.nameLabel()->text(), QString("Program name:"));
        QCOMPARE(bar.codeTreeViewAction()->text(), QString("Programming window"));
        QCOMPARE(bar.moreMenu()->actions().first()->text(), QString("Info"));
        QCOMPARE(bar.fileMenu()->actions().first()->text(), QString("new"));
        QCOMPARE(bar.fileMenu()->actions().last()->text(), QString("close"));
        QCoreApplication::removeTranslator(&english);
    }
};

QTEST_MAIN(TestCodeEditorToolbar)
#include "tst_codeeditortoolbar.moc"
