// The clipboard format, copy, paste and copy-and-paste, and what crafted or
// foreign clipboard contents do to a paste.

#include "blockconsistency.h"
#include "clipboard.h"
#include "clipboardchains.h"
#include "feedbackmodule.h"
#include "ktprogramscene.h"
#include "ktprogramview.h"
#include "modulesid.h"
#include "moduleundocommand.h"
#include "paletteblocks.h"
#include "programcanvas.h"
#include "programstate.h"
#include "projectfile.h"
#include "supermodule.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace
{
// The program's own clipboard format; every clipboard read and write below goes through it.
const QString Mime = QString::fromLatin1(ModulesMimeType);
} // namespace

// Qt Test case for the clipboard. init() clears the system clipboard and builds a fresh view;
// cleanup() drops the view.
class TestClipboard : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KTProgramView> m_view;
    KTProgramView& view() { return *m_view; }
    supermodule* start() { return view().mainStartModule(); }

private slots:
    void initTestCase() { buildPaletteTables(); }

    void init()
    {
        m_view = freshProgramView();
        QGuiApplication::clipboard()->clear();
    }

    void cleanup() { m_view.reset(); }

    void getDataTellsNothingFromNoBlocks()
    {
        // An empty clipboard gives an empty but non-null string. Text in another format only gives
        // a null string.
        QVERIFY(ClipBoard::getData(Mime).isEmpty());
        QVERIFY(!ClipBoard::getData(Mime).isNull());

        putOnClipboard(QStringLiteral("text/plain"), "hello");
        QVERIFY(ClipBoard::getData(Mime).isNull());

        // 15 bytes: "<vantrel/>" (10), a NUL and "tail"; everything from the NUL on is dropped.
        putOnClipboard(Mime, QByteArray("<vantrel/>\0tail", 15));
        QCOMPARE(ClipBoard::getData(Mime), QStringLiteral("<vantrel/>"));

        // Non-ASCII text survives the round trip and is stored as UTF-8 bytes.
        ClipBoard::setData(Mime, QStringLiteral("主程序 é"));
        QCOMPARE(ClipBoard::getData(Mime), QStringLiteral("主程序 é"));
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(Mime),
                 QStringLiteral("主程序 é").toUtf8());
    }

    void copyWritesThePickedChainInTheClipboardForm()
    {
        const QList<supermodule*> blocks = buildLoopProgram(view());
        view().setSelectModule(blocks.at(1));
        // Copying records the picked block as the pending copy and clears the selection.
        view().OnCopy();
        QCOMPARE(view().copyModule(), blocks.at(1));
        QVERIFY(!view().selectModule());

        const QString text = ClipBoard::getData(Mime);
        // The text starts with the DOCTYPE, has no XML declaration and no tagCheck, and holds one
        // basenode with the chain from the picked block to its end.
        QVERIFY(text.startsWith(
            QStringLiteral("<!DOCTYPE vantrel>\n<vantrel>\n <basenode>\n  <module ")));
        QVERIFY(!text.contains(QStringLiteral("<?xml")));
        QVERIFY(!text.contains(QStringLiteral("tagCheck")));
        QCOMPARE(text.count(QStringLiteral("<basenode>")), 1);
        QDomDocument doc;
        QVERIFY(doc.setContent(text));
        QVERIFY(doc.documentElement().attributes().isEmpty());
        const QDomElement loop = doc.documentElement().firstChildElement().firstChildElement();
        QCOMPARE(loop.attribute(QStringLiteral("id")), QStringLiteral("301"));
        QCOMPARE(loop.firstChildElement(QStringLiteral("left"))
                     .firstChildElement()
                     .attribute(QStringLiteral("id")),
                 QStringLiteral("100"));
        QCOMPARE(loop.nextSiblingElement().attribute(QStringLiteral("id")), QStringLiteral("105"));
    }

    void copyIgnoresTheStartBlockAndCopiesNothingWhenNothingIsPicked()
    {
        buildLoopProgram(view());
        putOnClipboard(QStringLiteral("text/plain"), "keep");
        view().setSelectModule(start());
        // With the start block picked, Ctrl+C leaves the foreign text untouched and records no
        // copy.
        QTest::keyClick(&view(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain")),
                 QByteArray("keep"));
        QVERIFY(!view().copyModule());

        view().setSelectModule(nullptr);
        view().OnCopy();
        // With nothing picked, the copy is an empty basenode. Pasting it maps no block but still
        // pushes one undo command whose head key is 0.
        QVERIFY(ClipBoard::getData(Mime).contains(QStringLiteral("<basenode/>")));
        const int mapped = moduleMap.size();
        view().pasteAt(100, 100);
        QCOMPARE(moduleMap.size(), mapped);
        QCOMPARE(view().undoStack()->count(), 1);
        QCOMPARE(lastPasteCommand(view())->headKey(), 0);
    }

    void copyAndPastePutsAFreshCopyBesideTheOriginal()
    {
        const QList<supermodule*> blocks = buildLoopProgram(view());
        QList<int> originalKeys;
        for (supermodule* block : blocks)
            originalKeys << block->m_moduleKey;
        view().setSelectModule(blocks.at(0));
        view().OnCopyAndPaste();
        VERIFY_NO_BLOCK_FAULTS(view());

        // The copy's head is found through the paste command's head key, since it is a new block
        // with a fresh key.
        supermodule* copy = moduleMap.value(lastPasteCommand(view())->headKey());
        QVERIFY(copy);
        QCOMPARE(chainShape(copy), chainShape(blocks.at(0)));
        QCOMPARE(chainShape(copy), QStringLiteral("104 301[100] 105"));
        // Placed 160 right and 160 below the original, with coordinates truncated to int; dimmed
        // to 0.5 as a loose chain.
        QCOMPARE(copy->pos(), QPointF(int(blocks.at(0)->x() + 160), int(blocks.at(0)->y() + 160)));
        QCOMPARE(copy->opacity(), 0.5);
        QVERIFY(projectModified);
        for (int key : lastPasteCommand(view())->pastedKeys())
            QVERIFY(!originalKeys.contains(key));
        // The original is untouched.
        QCOMPARE(start()->m_next, blocks.at(0));
        QCOMPARE(chainShape(start()), QStringLiteral("0 104 301[100] 105"));
    }

    // Each row gives clipboard text and the expected shape of the pasted chain; empty means
    // nothing was pasted.
    void pastingCraftedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pasted");
        const QString head = QStringLiteral("<!DOCTYPE vantrel><vantrel>");
        QTest::newRow("not XML") << QStringLiteral("<vantrel><basenode>") << QString();
        QTest::newRow("empty") << QString() << QString();
        // The root name is not checked, so a foreign root still pastes its blocks.
        QTest::newRow("foreign root")
            << QStringLiteral("<x><basenode><module id=\"103\"/></basenode></x>")
            << QStringLiteral("103");
        QTest::newRow("start block inside a chain")
            << head + "<basenode><module id=\"103\"/><module id=\"0\"/><module "
                      "id=\"105\"/></basenode></vantrel>"
            << QStringLiteral("103 105");
        QTest::newRow("start block heading a chain")
            << head + "<basenode><module id=\"0\"/><module id=\"105\"/></basenode></vantrel>"
            << QStringLiteral("105");
        // Modules with an unknown, missing or non-numeric id are skipped, and their neighbours are
        // joined.
        QTest::newRow("unknown and missing type ids")
            << head +
                   "<basenode><module id=\"103\"/><module id=\"9999\"/><module/><module id=\"x\"/>"
                   "<module id=\"105\"/></basenode></vantrel>"
            << QStringLiteral("103 105");
        QTest::newRow("unknown id inside a loop")
            << head + "<basenode><module id=\"301\"><left><module id=\"404\"/><module "
                      "id=\"100\"/></left>"
                      "</module></basenode></vantrel>"
            << QStringLiteral("301[100]");
        // 5000 nested, never-closed loops: the paste must build nothing.
        QString deep = head + "<basenode>";
        for (int i = 0; i < 5000; ++i)
            deep += "<module id=\"301\"><left>";
        QTest::newRow("nesting that would exhaust the stack") << deep << QString();
    }

    void pastingCraftedText()
    {
        QFETCH(QString, text);
        QFETCH(QString, pasted);
        buildLoopProgram(view());
        // Snapshot taken before pasting, so that the undo can be checked to restore the canvas
        // exactly.
        const QString before = canvasSignature(view());
        ClipBoard::setData(Mime, text);

        view().pasteAt(3000, 3000);
        VERIFY_NO_BLOCK_FAULTS(view());
        // Never a second start block.
        int startBlocks = 0;
        for (supermodule* block : canvasBlocks(view()))
        {
            if (block->m_id == MainProgramId && block != view().feedbackModule())
                ++startBlocks;
        }
        QCOMPARE(startBlocks, 1);
        // A null head (nothing pasted) compares as an empty shape.
        supermodule* head = moduleMap.value(lastPasteCommand(view())->headKey());
        QCOMPARE(head ? chainShape(head) : QString(), pasted);

        // Undoing the paste must leave a consistent canvas equal to the snapshot.
        view().undoStack()->undo();
        VERIFY_NO_BLOCK_FAULTS(view());
        QCOMPARE(canvasSignature(view()), before);
    }

    // The paste reader takes no more than a project file may hold.
    void pasteTextLongerThanAProjectBuildsNothing()
    {
        QString text = QStringLiteral("<!DOCTYPE vantrel><vantrel><basenode><module id=\"103\"/>"
                                      "</basenode></vantrel>");
        // Padded with spaces to one character over MaxProjectBytes. The text is ASCII, so
        // characters equal bytes, and trailing whitespace keeps it well-formed, so only the length
        // can make it fail.
        text += QString(projectfile::MaxProjectBytes + 1 - text.size(), QLatin1Char(' '));
        const int blocks = canvasBlocks(view()).size();
        // readChains returns nothing and adds no block to the scene.
        QVERIFY(clipboardchains::readChains(view().programScene(), text).isEmpty());
        QCOMPARE(canvasBlocks(view()).size(), blocks);
    }

    void copiedFramesShowAtTheCopyAndGoWithAForeignClipboardChange()
    {
        const QList<supermodule*> blocks = buildLoopProgram(view());
        view().setSelectModule(blocks.at(1));
        view().OnCopy();
        QVERIFY(blocks.at(1)->m_selectItem.isVisible());

        // Copying the same block a second time keeps its frame visible.
        view().setSelectModule(blocks.at(1));
        view().OnCopy();
        QVERIFY(blocks.at(1)->m_selectItem.isVisible());

        // Any clipboard change from outside hides the frames and drops the pending copy.
        QGuiApplication::clipboard()->setText(QStringLiteral("from another program"));
        QVERIFY(!blocks.at(1)->m_selectItem.isVisible());
        // A later, unrelated click on the canvas does not bring them back.
        view().resize(600, 400);
        // A click near the lower right of the resized view.
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, QPoint(590, 390));
        QVERIFY(!blocks.at(1)->m_selectItem.isVisible());
        QCOMPARE(view().copyModule(), nullptr);
    }

    void theMenuPastesWhereItOpenedAndCtrlVWhereTheCursorIs()
    {
        const QList<supermodule*> blocks = buildLoopProgram(view());
        view().setSelectModule(blocks.at(3));
        view().OnCopy();

        const QPoint menuAt(600, 500);
        QStringList enabled;
        // Queued before the press, this runs from the event loop while the context menu is open.
        // It records the enabled actions and closes the menu so the press returns.
        QTimer::singleShot(0, this, [&enabled]() {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
            {
                if (action->isEnabled())
                    enabled << action->text();
            }
            menu->close();
        });
        QTest::mousePress(view().viewport(), Qt::RightButton, Qt::NoModifier, menuAt);
        // Exactly two actions are enabled, in this order.
        QCOMPARE(enabled, (QStringList{QStringLiteral("黏贴"), QStringLiteral("取消复制")}));

        // Chosen later, with the cursor elsewhere.
        QCursor::setPos(view().viewport()->mapToGlobal(QPoint(50, 50)));
        // OnPaste uses the point where the menu opened, not where the cursor is now.
        view().OnPaste();
        const QPointF menuPoint = view().mapToScene(menuAt);
        supermodule* pasted = moduleMap.value(lastPasteCommand(view())->headKey());
        QVERIFY(pasted);
        // The pasted head lands at that point's scene position, truncated to int.
        QCOMPARE(pasted->pos(), QPointF(int(menuPoint.x()), int(menuPoint.y())));

        const QPoint cursorAt(300, 200);
        QCursor::setPos(view().viewport()->mapToGlobal(cursorAt));
        // Ctrl+V takes the cursor position, mapped from global to view to scene coordinates.
        QTest::keyClick(&view(), Qt::Key_V, Qt::ControlModifier);
        const QPointF cursorPoint = view().mapToScene(view().mapFromGlobal(QCursor::pos()));
        pasted = moduleMap.value(lastPasteCommand(view())->headKey());
        QVERIFY(pasted);
        QCOMPARE(pasted->pos(), QPointF(int(cursorPoint.x()), int(cursorPoint.y())));
        VERIFY_NO_BLOCK_FAULTS(view());
    }
};

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
