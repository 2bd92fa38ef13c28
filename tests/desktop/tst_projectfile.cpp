/*
 * Tests how a block program is saved to and read from a project file. Files must have a fixed byte
 * layout and a check value that matches an independent oracle. Round trips must keep every block,
 * link, position and the program name. Edited, broken, oversized, too deeply nested or non-regular
 * files must leave the canvas, the module keys and the recent-file list untouched. `init` builds a
 * fresh hidden view before each test, and `cleanup` drops it. The temporary folder and the
 * program-name hook last for the whole run. The globals `moduleMap`, `nextModuleKey`,
 * `recentFiles` and `programHeadList` are read directly to check what loading did to them.
 */
#include "canvasdocking.h"
#include "documenttext.h"
#include "ktprogramscene.h"
#include "ktprogramview.h"
#include "messageboxcatcher.h"
#include "messagelog.h"
#include "modulesid.h"
#include "nestingscan.h"
#include "paletteblocks.h"
#include "programcanvas.h"
#include "programstate.h"
#include "projectfile.h"
#include "projecttext.h"
#include "recentfiles.h"
#include "supermodule.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <csignal>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The exact first line the writer emits. Hand-built texts start with it, and saved files are
// checked to begin with it.
const QByteArray Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
// Follows the declaration in every file, so the saved text starts with these two lines and then
// the root tag.
const QByteArray DocType = "<!DOCTYPE vantrel>\n";

// The check value from its definition, apart from the production code: the
// document without its XML declaration, with tagCheck's value 0, its UTF-8
// bytes summed as signed 8-bit values; the value is NOT (sum + 1).
quint32 oracleCheckValue(QByteArray text)
{
    // Windows line ends count the same as plain ones, which agrees with the loader accepting a
    // file whose line ends were changed to CRLF.
    text.replace("\r\n", "\n");
    // Drops the declaration line together with its newline. Text without a declaration is summed
    // whole.
    if (text.startsWith("<?xml"))
        text.remove(0, text.indexOf('\n') + 1);
    // Any lowercase-hex value of tagCheck, even an empty one, becomes 0, so the stored value never
    // feeds its own sum. A value with other characters is left as it is.
    const QString withZero = QString::fromUtf8(text).replace(
        QRegularExpression(QStringLiteral("<tagCheck value=\"[0-9a-f]*\"/>")),
        QStringLiteral("<tagCheck value=\"0\"/>"));
    // Signed on purpose: bytes at or above 0x80 lower the sum. For example, 0xC3 counts as -61.
    qint32 sum = 0;
    for (const char byte : withZero.toUtf8())
        sum += qint8(byte);
    // Empty text sums to 0, and NOT 1 gives 0xfffffffe.
    return ~quint32(sum + 1);
}

// Reads the first tagCheck value as hex. No tag, an empty value or a non-hex value all give 0.
quint32 storedCheckValue(const QByteArray& text)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("<tagCheck value=\"([0-9a-f]*)\"/>"))
            .match(QString::fromUtf8(text));
    // toUInt returns 0 when the text is not valid hex, so an unreadable value reads the same as a
    // missing one.
    return match.hasMatch() ? match.captured(1).toUInt(nullptr, 16) : 0;
}

// An unreadable or missing file gives an empty array. Tests compare that against the bytes they
// expected.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Truncates, so a shorter text replaces a longer one completely. The write must take every byte.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// One block as saved, without its key (keys are handed out anew on loading).
QString describeBlock(const supermodule* block)
{
    QDomDocument doc;
    QDomElement holder = doc.createElement(QStringLiteral("holder"));
    // The block's own saveXml appends exactly one element under the holder. The description
    // therefore covers whatever attributes its class writes, parameters included.
    block->saveXml(holder, doc);
    const QDomElement element = holder.firstChildElement();
    QStringList attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i)
    {
        const QDomAttr attribute = map.item(i).toAttr();
        // moduleKey is skipped because the loader assigns fresh keys, so the same program would
        // otherwise describe differently after a reload.
        if (attribute.name() != QLatin1String("moduleKey"))
            attributes << attribute.name() + QLatin1Char('=') + attribute.value();
    }
    // Sorted, so the order in which saveXml or a loader sets attributes makes no difference.
    attributes.sort();
    return attributes.join(QLatin1Char(','));
}

QString describeChain(const supermodule* head)
{
    // Builds, for example, "id=0,x=…" -> "id=301,… L[id=105,…]" for a start block followed by a
    // loop that holds one block.
    QStringList parts;
    for (const supermodule* block = head; block; block = block->m_next)
    {
        QString part = describeBlock(block);
        // Inner chains nest recursively, so loops within loops show as brackets within brackets.
        if (block->m_left)
            part += QStringLiteral(" L[") + describeChain(block->m_left) + QLatin1Char(']');
        if (block->m_right)
            part += QStringLiteral(" R[") + describeChain(block->m_right) + QLatin1Char(']');
        parts << part;
    }
    return parts.join(QStringLiteral(" -> "));
}

// Every chain of the canvas, in a fixed order.
QStringList describeCanvas(const KTProgramView& view)
{
    QStringList chains;
    // chainHeads includes loose chains and chains on other programs, not only the main one.
    for (const supermodule* head : view.chainHeads())
        chains << describeChain(head);
    // Sorted, so two canvases with the same chains compare equal whatever order chainHeads returns
    // them in.
    chains.sort();
    return chains;
}

// Links are two-way, every block but the two type-0 blocks of the view is in
// moduleMap under its own, unique key, and there is one start block.
void checkConsistent(const KTProgramView& view)
{
    int startBlocks = 0;
    QSet<int> keys;
    // canvasBlocks walks every block, including the start and feedback blocks, which are skipped
    // later only for the key checks.
    for (supermodule* block : canvasBlocks(view))
    {
        // Every child link must point back to its holder through m_parent. A loader that forgets
        // to set parents fails here.
        for (supermodule* link : {block->m_next, block->m_left, block->m_right})
        {
            if (link)
                QCOMPARE(link->m_parent, block);
        }
        if (block->m_parent)
        {
            QVERIFY(block->m_parent->m_next == block || block->m_parent->m_left == block ||
                    block->m_parent->m_right == block);
        }
        // These two type-0 blocks belong to the view itself. They have no library key, so the key
        // checks below do not apply to them.
        if (block == view.mainStartModule() || block == (supermodule*)view.feedbackModule())
            continue;
        // A block read as a start block from the file must have been merged into the view's own
        // start block, not kept as a second one.
        QVERIFY(block->m_id != MainProgramId);
        QVERIFY2(!keys.contains(block->m_moduleKey), "a key is used twice");
        keys.insert(block->m_moduleKey);
        // moduleMap must return the very same block for its key, not merely some block.
        QCOMPARE(moduleMap.value(block->m_moduleKey), block);
    }
    // Visible start blocks only. A start block on a hidden program or inside a chain would make
    // the count wrong.
    for (supermodule* block : canvasBlocks(view))
        startBlocks += block->m_id == MainProgramId && block->isVisible() ? 1 : 0;
    QCOMPARE(startBlocks, 1);
}

// Answers the next modal message box by pressing the button with the text.
void answerNextBox(const QString& buttonText)
{
    // Created on the heap because it must outlive this call. It fires while loadFile runs the
    // box's own modal event loop.
    auto* poll = new QTimer;
    // An interval of 0 fires on every pass of the event loop, so the box is found as soon as it
    // becomes the active modal widget.
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, buttonText]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No box yet: keep polling and try again on the next pass.
        if (!box)
            return;
        // Clicks every button with that text. A box without a matching button is still taken as
        // answered, and the poll stops.
        for (QAbstractButton* button : box->buttons())
        {
            if (button->text() == buttonText)
                button->click();
        }
        poll->stop();
        // deleteLater, because the timer is still inside its own timeout slot.
        poll->deleteLater();
    });
    poll->start();
}

// A module element as text.
QByteArray module(int type, const QByteArray& extra = QByteArray(),
                  const QByteArray& inner = QByteArray())
{
    // Every element gets the same position (10, 20), ownid 0 and moduleKey 5, so files built from
    // it hold duplicate keys. `extra` is pasted into the tag as it is and must start with a space.
    const QByteArray head = "<module x=\"10\" y=\"20\" id=\"" + QByteArray::number(type) +
                            "\" ownid=\"0\" moduleKey=\"5\"" + extra;
    // Self-closing when there is no inner text, for example `module(103)` gives `<module …
    // moduleKey="5"/>`.
    return inner.isEmpty() ? head + "/>" : head + ">" + inner + "</module>";
}

// A project text without tagCheck, so it loads unchecked.
QByteArray project(const QList<QByteArray>& baseNodes)
{
    // With no tagCheck element, the loader has nothing to compare against and reads the program
    // unchecked.
    QByteArray text = Declaration + DocType +
                      "<vantrel version=\"1.1.2\" company=\"TarvikRob\" app=\"vantrel.exe\">";
    // Each entry becomes one basenode. An empty entry gives an empty basenode.
    for (const QByteArray& base : baseNodes)
        text += "<basenode>" + base + "</basenode>";
    return text + "</vantrel>\n";
}

// A motion block with both markers 0, as the motion editor appends it.
QByteArray motionBlock()
{
    // MotionBlockSize bytes of 0xFF, except for the two marker bytes below. The block goes after
    // the XML text, not inside it.
    QByteArray block(projectfile::MotionBlockSize, char(0xFF));
    // The marker at offset 5, and the one four bytes from the end, are both set to 0.
    block[5] = 0;
    block[projectfile::MotionBlockSize - 4] = 0;
    return block;
}

} // namespace

// Each test gets a new view from init. The temporary folder and the program-name hook are set once
// in initTestCase.
class TestProjectFile : public QObject
{
    Q_OBJECT

private:
    // Rebuilt by init and dropped by cleanup. Some tests swap it for a fresh view in mid-test.
    std::unique_ptr<KTProgramView> m_view;
    // Holds every file the tests write, and the recent-file data folder. It is removed when the
    // test case ends.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Stands behind projectfile::programNameAccess. Saving reads the name from here, and loading
    // writes it back.
    QString m_programName;

    KTProgramView& view() { return *m_view; }
    // Every file name is resolved inside the temporary folder.
    QString path(const QString& name) const { return m_dir->filePath(name); }

    // Adds a library block of that type to the view's scene. The block starts unattached.
    supermodule* add(int type) { return addLibraryBlock(view(), type); }

    // Moves every numeric parameter away from its default, through the
    // class's own loader, so a round trip has something to keep.
    void changeParameters(supermodule* block)
    {
        // Blocks without a parameter element are left as they are.
        QDomElement params = block->paramElement();
        if (params.isNull())
            return;
        QDomDocument doc;
        QDomElement holder = doc.createElement(QStringLiteral("holder"));
        // Starts from the block's complete saved element, so loadXml gets every attribute it
        // expects and not only the changed ones.
        block->saveXml(holder, doc);
        QDomElement element = holder.firstChildElement();
        // The parameter names come from the parameter element, but the new values are written onto
        // the saved element, which is what loadXml reads.
        const QDomNamedNodeMap map = params.attributes();
        for (int i = 0; i < map.count(); ++i)
        {
            const QDomAttr attribute = map.item(i).toAttr();
            bool isInt = false;
            // Attributes that are not integers, such as text, keep their value.
            const int value = attribute.value().toInt(&isInt);
            if (isInt)
                element.setAttribute(attribute.name(), value == 0 ? 1 : value - 1);
        }
        // Goes through the block's own loader, so the values stay ones the class accepts.
        block->loadXml(element);
    }

    // main -> every plain kind -> loop { loop { loop { forward -> speed } } },
    // and a loose endless loop holding a wait and a sound; parameters changed.
    void buildEveryKindProgram()
    {
        // The containers are left out of the flat run because they are built nested below.
        const QList<int> containers = {ForModuleId, ForeverModuleId, LoopUntilInfraredModuleId,
                                       LoopUntilTouchModuleId};
        supermodule* main = view().mainStartModule();
        main->setPos(100, 300);
        // One block for every palette row except the start block and the containers, all appended
        // to the main chain.
        for (const PaletteBlock& row : paletteBlocks)
        {
            if (row.type == MainProgramId || containers.contains(row.type))
                continue;
            supermodule* block = add(row.type);
            changeParameters(block);
            main->appendModule(block);
        }
        // Three levels: For holds LoopUntilTouch, which holds LoopUntilInfrared, which holds
        // Forward -> Speed.
        supermodule* outer = add(ForModuleId);
        supermodule* middle = add(LoopUntilTouchModuleId);
        supermodule* inner = add(LoopUntilInfraredModuleId);
        changeParameters(outer);
        main->appendModule(outer);
        outer->insertLeftModule(middle);
        middle->insertLeftModule(inner);
        supermodule* forward = add(ForwardModuleId);
        inner->insertLeftModule(forward);
        forward->appendModule(add(SpeedModuleId));
        // Lays out the main chain after the inserts, so positions are settled before the program
        // is described or saved.
        main->relayout();

        // A loose chain with no start block in front of it, so the file holds more than one
        // basenode.
        supermodule* loose = add(ForeverModuleId);
        loose->setPos(400, 1200);
        supermodule* wait = add(WaitUntilTouchModuleId);
        loose->insertLeftModule(wait);
        wait->appendModule(add(PianoModuleId));
        // Settles the loose chain the way relayout settles the main one.
        loose->updateTree();
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<modulesId>("modulesId");
        // Fills paletteBlocks, which buildEveryKindProgram walks, before any test adds a block.
        buildPaletteTables();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Points the recent-file store at the temporary folder, so no test reads or writes a real
        // list.
        recentfiles::setDataFolder(m_dir->path());
        // The lambdas capture this, which is why cleanupTestCase clears them before the object
        // goes away.
        projectfile::programNameAccess = {[this]() { return m_programName; },
                                          [this](const QString& name) { m_programName = name; }};
    }

    // Leaves no hook pointing at a destroyed test object.
    void cleanupTestCase() { projectfile::programNameAccess = {}; }

    void init()
    {
        // Cleared before the view is made, so the view starts from an empty list.
        recentFiles.clear();
        m_programName = QStringLiteral("RunA");
        // Hidden at 800x600. Loading and saving do not need the window on screen.
        m_view = freshProgramView(QSize(800, 600), ViewShown::No);
        // The view has read the list the last test's view left behind.
        recentFiles.clear();
    }

    // The view is destroyed before the next init resets the globals it registered in.
    void cleanup() { m_view.reset(); }

    void checkValueFollowsItsDefinition_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("hex");
        // Nothing to sum: NOT (0 + 1) = 0xfffffffe.
        QTest::newRow("empty") << QByteArray() << "fffffffe";
        // 97 + 98 + 99 = 294, plus 1 gives 295 = 0x127, and NOT gives 0xfffffed8.
        QTest::newRow("abc") << QByteArray("abc") << "fffffed8";
        // 0xC3 and 0xA9 count as -61 and -87. The sum is -148, plus 1 gives -147, and NOT gives
        // 146 = 0x92.
        QTest::newRow("e acute, bytes above 0x7f count negative") << QByteArray("\xC3\xA9") << "92";
        // 40,000,000 × -128 = -5,120,000,000, which is -825,032,704 modulo 2^32. Adding 1 and
        // taking NOT gives 825,032,702 = 0x312cfffe.
        QTest::newRow("the sum wraps around 32 bits")
            << QByteArray(40000000, char(0x80)) << "312cfffe";
    }

    void checkValueFollowsItsDefinition()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, hex);
        // Lowercase hex without leading zeros, the same form the writer puts in tagCheck.
        QCOMPARE(QString::number(projectfile::checkValue(bytes), 16), hex);
        // The view's own copy of the function must give the same value as the project module's.
        QCOMPARE(KTProgramView::checkValue(bytes), projectfile::checkValue(bytes));
    }

    void savedFileHasTheLayoutAndPassesTheOracle()
    {
        buildEveryKindProgram();
        // A name outside ASCII shows whether the name is written as UTF-8.
        m_programName = QStringLiteral("机器人7");
        QVERIFY(view().saveFile(path("layout.stvx")));

        const QByteArray text = readAll(path("layout.stvx"));
        // Declaration, doctype and root tag in that order, with nothing before them.
        QVERIFY(text.startsWith(Declaration + DocType + "<vantrel "));
        // The name is written as raw UTF-8 bytes, not as character references.
        QVERIFY(text.contains("downname=\"机器人7\""));
        // Four-space indentation, with each basenode and module on its own line.
        QVERIFY(text.contains("\n    <basenode>\n        <module "));
        // tagCheck is the last child of the root, its value written in lowercase hex without
        // padding, and the file ends with one newline.
        QVERIFY(text.endsWith("    <tagCheck value=\"" +
                              QByteArray::number(storedCheckValue(text), 16) +
                              "\"/>\n</vantrel>\n"));
        // The writer's value must equal the value computed straight from the definition.
        QCOMPARE(storedCheckValue(text), oracleCheckValue(text));
    }

    void roundTripKeepsEveryKindAndNestedLoops()
    {
        buildEveryKindProgram();
        m_programName = QStringLiteral("机器人7");
        const QStringList before = describeCanvas(view());
        // There must be at least one inner chain, so nesting really takes part in the round trip.
        QVERIFY(before.join(QString()).contains(QStringLiteral(" L[")));
        QVERIFY(view().saveFile(path("every.stvx")));

        // Cleared, so a matching name afterwards can only have come from the file.
        m_programName.clear();
        // Into a fresh view, and into the same view over its own program.
        for (int pass = 0; pass < 2; ++pass)
        {
            // Pass 0 reads into a brand-new view. Pass 1 reads into the same view over its own
            // program, so the old blocks must be replaced, not added to.
            if (pass == 0)
            {
                m_view.reset();
                resetProgramGlobals();
                // The globals are reset first, so the new view does not see blocks registered by
                // the old one.
                m_view = std::make_unique<KTProgramView>();
            }
            // 0 means the file loaded.
            QCOMPARE(view().loadFile(path("every.stvx")), 0);
            QCOMPARE(describeCanvas(view()), before);
            QCOMPARE(m_programName, QStringLiteral("机器人7"));
            checkConsistent(view());
            // Only the start block heads a program after loading. Loose chains are not program
            // heads.
            QCOMPARE(programHeadList, QList<supermodule*>{view().mainStartModule()});
            // A load leaves nothing on the undo stack.
            QCOMPARE(view().undoStack()->count(), 0);
        }
        // Three loops deep under the main program.
        const supermodule* loop = view().mainStartModule();
        // Finds the first For loop on the main chain, which is the outer one of the three-deep
        // nest.
        while (loop && loop->m_id != ForModuleId)
            loop = loop->m_next;
        QVERIFY(loop);
        QVERIFY(loop->m_left && loop->m_left->m_left && loop->m_left->m_left->m_left);
        QCOMPARE(loop->m_left->m_left->m_left->m_id, int(ForwardModuleId));
        // Keys restart at 1 and are the blocks' own.
        QCOMPARE(nextModuleKey, canvasBlocks(view()).size() - 2 + 1);

        // Saving what was loaded gives the same file, but for the keys.
        QVERIFY(view().saveFile(path("again.stvx")));
        // Keys differ after loading because they are handed out again from 1, one per library
        // block, and the check value follows the text. Both are taken out so that the rest must
        // match exactly.
        const auto withoutKeys = [](const QByteArray& text) {
            return QString::fromUtf8(text)
                .remove(QRegularExpression(QStringLiteral(" moduleKey=\"\\d+\"")))
                .remove(QRegularExpression(QStringLiteral("<tagCheck[^>]*>")));
        };
        QCOMPARE(withoutKeys(readAll(path("again.stvx"))),
                 withoutKeys(readAll(path("every.stvx"))));
        // The file written from a loaded program must still pass the oracle.
        QCOMPARE(storedCheckValue(readAll(path("again.stvx"))),
                 oracleCheckValue(readAll(path("again.stvx"))));
    }

    void secondInnerChainRoundTrips()
    {
        supermodule* loop = add(ForModuleId);
        view().mainStartModule()->appendModule(loop);
        supermodule* second = add(ForwardModuleId);
        // The inner chain on the right side of the loop, which buildEveryKindProgram never fills.
        loop->insertRightModule(second);
        view().mainStartModule()->relayout();
        const QStringList before = describeCanvas(view());
        QVERIFY(view().saveFile(path("right.stvx")));
        // The right chain has its own element in the file.
        QVERIFY(readAll(path("right.stvx")).contains("<right>"));
        QCOMPARE(view().loadFile(path("right.stvx")), 0);
        QCOMPARE(describeCanvas(view()), before);
    }

    void tamperedFilesAreRefused_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<int>("result");

        // Result codes: 0 loaded, 1 unreadable, 2 check value mismatch. An edit to a value that
        // the check covers gives 2.
        QTest::newRow("loop count edited") << " n=\"(\\d+)\""
                                           << " n=\"99\"" << 2;
        QTest::newRow("position edited") << " x=\"100\""
                                         << " x=\"101\"" << 2;
        QTest::newRow("program name edited") << "downname=\"RunA\""
                                             << "downname=\"RunB\"" << 2;
        QTest::newRow("check value edited") << "tagCheck value=\"[0-9a-f]+\""
                                            << "tagCheck value=\"1234\"" << 2;
        QTest::newRow("check value unreadable") << "tagCheck value=\"[0-9a-f]+\""
                                                << "tagCheck value=\"xyz\"" << 2;
        // With the tag gone, the file loads unchecked, as hand-written projects do.
        QTest::newRow("tagCheck removed") << "\\s*<tagCheck [^>]*/>"
                                          << "" << 0;
        // Whitespace, quoting, the declaration and line ends may change freely. The loader checks
        // the document as it serialises it again, not the raw bytes.
        QTest::newRow("re-indented with tabs") << "\n    "
                                               << "\n\t" << 0;
        QTest::newRow("all on one line") << "\n\\s*"
                                         << "" << 0;
        QTest::newRow("single quotes") << "app=\"vantrel.exe\""
                                       << "app='vantrel.exe'" << 0;
        QTest::newRow("declaration and doctype gone") << "^<\\?xml[^>]*>\n<!DOCTYPE vantrel>\n"
                                                      << "" << 0;
        QTest::newRow("windows line ends") << "\n"
                                           << "\r\n"
                                           << 0;
        // Without the closing '>', the text no longer parses, which gives 1 rather than 2.
        QTest::newRow("not XML") << "</vantrel>"
                                 << "</vantrel" << 1;
    }

    void tamperedFilesAreRefused()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        QFETCH(int, result);

        // A loop with an inner Forward, so the "n" loop-count pattern has something to match.
        supermodule* loop = add(ForModuleId);
        view().mainStartModule()->setPos(100, 300);
        view().mainStartModule()->appendModule(loop);
        loop->insertLeftModule(add(ForwardModuleId));
        view().mainStartModule()->relayout();
        QVERIFY(view().saveFile(path("tamper.stvx")));

        QString text = QString::fromUtf8(readAll(path("tamper.stvx")));
        // Replaces every match, not only the first.
        const QString tampered = QString(text).replace(QRegularExpression(pattern), replacement);
        // Guards against a pattern that matches nothing, which would test an untouched file.
        QVERIFY2(tampered != text, "the pattern did not match");
        writeAll(path("tamper.stvx"), tampered.toUtf8());

        const QStringList before = describeCanvas(view());
        // The inner chain is removed after saving, so a successful load visibly brings it back and
        // a refused one visibly does not.
        loop->deleteTree(loop->m_left);
        loop->m_left = nullptr;
        const QStringList changed = describeCanvas(view());
        QCOMPARE(view().loadFile(path("tamper.stvx")), result);
        // A refused load must leave the changed canvas exactly as it was.
        QCOMPARE(describeCanvas(view()), result == 0 ? before : changed);
    }

    void attributeOrderDoesNotCount()
    {
        buildEveryKindProgram();
        const QStringList before = describeCanvas(view());
        QVERIFY(view().saveFile(path("order.stvx")));
        QString text = QString::fromUtf8(readAll(path("order.stvx")));
        // Matches tags that have at least one attribute. Group 3 keeps the self-closing slash.
        const QRegularExpression tag(QStringLiteral("<(\\w+) ([^>]*?)(/?)>"));
        // Double-quoted attributes only, which is the only form the writer produces.
        const QRegularExpression attribute(QStringLiteral("\\w+=\"[^\"]*\""));
        QString reordered;
        int done = 0;
        for (auto tags = tag.globalMatch(text); tags.hasNext();)
        {
            const QRegularExpressionMatch match = tags.next();
            QStringList attributes;
            for (auto it = attribute.globalMatch(match.captured(2)); it.hasNext();)
                attributes.prepend(it.next().captured());
            // Copies the text between tags unchanged and rebuilds each tag with its attributes
            // reversed.
            reordered += text.mid(done, match.capturedStart() - done) + QLatin1Char('<') +
                         match.captured(1) + QLatin1Char(' ') + attributes.join(QLatin1Char(' ')) +
                         match.captured(3) + QLatin1Char('>');
            done = match.capturedEnd();
        }
        // Everything after the last tag, including the final newline.
        reordered += text.mid(done);
        // At least one tag had two or more attributes, so something was really reordered.
        QVERIFY(reordered != text);
        writeAll(path("order.stvx"), reordered.toUtf8());
        // The file still passes its check, so attribute order is not part of what is checked.
        QCOMPARE(view().loadFile(path("order.stvx")), 0);
        QCOMPARE(describeCanvas(view()), before);
    }

    // Each process hashes with its own seed; the DOM's attribute order used
    // to follow it.
    void theSameProgramSavesToTheSameBytesWhateverTheHashSeed()
    {
        buildEveryKindProgram();
        QByteArray first;
        for (int run = 0; run < 5; ++run)
        {
            // Run 0 uses the fixed seed 0. Later runs turn random seeding back on, and every run
            // must give the same bytes.
            qSetGlobalQHashSeed(run == 0 ? 0 : -1);
            const QString file = path(QStringLiteral("seed%1.stvx").arg(run));
            QVERIFY(view().saveFile(file));
            const QByteArray text = readAll(file);
            if (run == 0)
                first = text;
            QCOMPARE(text, first);
        }
        // The process is left with random seeding, so later tests do not run on seed 0.
        qSetGlobalQHashSeed(-1);
        // The root attributes come in a fixed order, with the program name last.
        QVERIFY(first.contains("<vantrel version=\"1.1.2\" company=\"TarvikRob\" "
                               "app=\"vantrel.exe\" downname=\"RunA\">"));
        // Every module tag starts with x, y, id, ownid and moduleKey in this order.
        const QRegularExpression moduleTag(
            QStringLiteral("<module x=\"[^\"]*\" y=\"[^\"]*\" id=\"[^\"]*\" ownid=\"[^\"]*\" "
                           "moduleKey=\"[^\"]*\""));
        // Counts module tags with that leading order against all module tags. Any exception makes
        // the counts differ.
        QCOMPARE(QString::fromUtf8(first).count(moduleTag), first.count("<module "));
        // Parameter attributes have a fixed order too: servoId is always followed by angle.
        QVERIFY(first.contains(" servoId=\"") && first.contains(" angle=\""));
        QVERIFY(QRegularExpression(QStringLiteral(" servoId=\"[^\"]*\" angle=\""))
                    .match(QString::fromUtf8(first))
                    .hasMatch());
        QCOMPARE(storedCheckValue(first), oracleCheckValue(first));
    }

    // The file a representative program saves to, byte for byte: attribute
    // order, escaping, the order of the chains (a hidden one among them),
    // number forms and the check value are all part of the format.
    void savedBytesArePinned()
    {
        const QString source = qEnvironmentVariable("STAVLO_SOURCE_DIR");
        // The pinned file is found through the source folder that ctest passes in.
        if (source.isEmpty())
            QSKIP("STAVLO_SOURCE_DIR is not set (run through ctest)");
        buildEveryKindProgram();
        // A second loose loop at a negative, fractional position that holds only a right chain, to
        // pin the number forms and the right element.
        supermodule* second = add(ForModuleId);
        second->setPos(-60.25, 1700.5);
        second->insertRightModule(add(ForwardModuleId));
        second->updateTree();
        supermodule* other = add(TurnleftModuleId);
        // A chain on the first subprogram, which goes hidden once the view switches back to the
        // main program.
        other->m_ownId = FirstSubProgramId;
        other->setPos(2000.125, 0.1);
        supermodule* behind = add(SpeedModuleId);
        behind->m_ownId = FirstSubProgramId;
        other->appendModule(behind);
        other->updateTree();
        // Switches to the main program, which hides the subprogram chain while it is still saved.
        view().OnSwitchProgram(modulesId(MainProgramId));
        QVERIFY(!other->isVisible());
        // Ampersand, angle bracket, quote, the CDATA end sequence, tab, newline, CJK and
        // apostrophe: every escaping case in one name.
        m_programName = QStringLiteral("R&<\"]]>\t\n机'");

        QVERIFY(view().saveFile(path("pinned.stvx")));
        const QByteArray saved = readAll(path("pinned.stvx"));
        const QByteArray pinned =
            readAll(source + QStringLiteral("/tests/desktop/data/pinned_project.stvx"));
        QVERIFY(!pinned.isEmpty());
        // Byte for byte: any change in order, escaping or number form fails here.
        QCOMPARE(saved, pinned);
        QCOMPARE(storedCheckValue(saved), oracleCheckValue(saved));
        // The pinned text must also read back.
        QCOMPARE(view().loadFile(path("pinned.stvx")), 0);
    }

    // Loops nested `containers` deep, each holding the next; the innermost
    // holds a forward block.
    supermodule* nestLoops(supermodule* behind, int containers)
    {
        // For example, containers = 3 gives For > For > For > Forward, each item held in the left
        // chain of the one before.
        supermodule* outer = add(ForModuleId);
        behind->appendModule(outer);
        supermodule* holder = outer;
        // Starts at 1 because the outermost loop is already made.
        for (int i = 1; i < containers; ++i)
        {
            supermodule* loop = add(ForModuleId);
            holder->insertLeftModule(loop);
            holder = loop;
        }
        holder->insertLeftModule(add(ForwardModuleId));
        // Returns the innermost loop, not the Forward inside it.
        return holder;
    }

    void everyProgramTheEditorBuildsReopensUnchanged()
    {
        // Exactly at the limit, which nestingDepth must report as the limit.
        nestLoops(view().mainStartModule(), projectfile::MaxBlockNesting);
        QCOMPARE(projectfile::nestingDepth(view().mainStartModule()), projectfile::MaxBlockNesting);
        const QStringList before = describeCanvas(view());
        QVERIFY(view().saveFile(path("deepest.stvx")));
        {
            // Nothing of a program this deep is left out, nor said to be.
            const MessageLog log;
            // The log only collects messages while it is in scope, so the check covers just this
            // load.
            QCOMPARE(view().loadFile(path("deepest.stvx")), 0);
            // A warning saying "left out" would mean the reader cut blocks, even if the comparison
            // below happened to pass.
            QCOMPARE(log.matching(QtWarningMsg, "left out"), QStringList());
        }
        QCOMPARE(describeCanvas(view()), before);
        checkConsistent(view());

        // One level more does not dock, neither into the innermost loop nor
        // behind the forward block inside it.
        supermodule* innermost = view().mainStartModule();
        // Follows left chains first and next links otherwise, ending at the Forward inside the
        // innermost loop.
        while (innermost->m_next || innermost->m_left)
            innermost = innermost->m_left ? innermost->m_left : innermost->m_next;
        QCOMPARE(innermost->m_id, ForwardModuleId);
        // The Forward heads the loop's left chain, so its parent is the innermost loop.
        supermodule* loop = innermost->m_parent;
        supermodule* extra = add(ForModuleId);
        // A loop that holds a block, which would take the program one level past the limit.
        extra->insertLeftModule(add(ForwardModuleId));
        // Refused when docking into the innermost loop's left chain.
        QVERIFY(!dockKeepsNesting(extra, DropCandidate{loop, DropCandidate::KindLeft, 0}));
        QVERIFY(!dockAtCandidate(extra, DropCandidate{innermost, DropCandidate::KindNext, 0}));
        // A refused dock leaves the block unattached.
        QVERIFY(!extra->m_parent);
        // An empty loop does dock behind the Forward: with nothing inside it, it does not deepen
        // the program past the limit.
        supermodule* empty = add(ForModuleId);
        QVERIFY(dockAtCandidate(empty, DropCandidate{innermost, DropCandidate::KindNext, 0}));
        QCOMPARE(empty->m_parent, innermost);
    }

    void aProgramNestedTooDeepIsNotSaved()
    {
        nestLoops(view().mainStartModule(), projectfile::MaxBlockNesting + 1);
        // Catches the next message box and keeps its text.
        MessageBoxCatcher catcher;
        catcher.arm();
        QVERIFY(!view().saveFile(path("toodeep.stvx")));
        // The message names the limit.
        QVERIFY(catcher.text.contains(QString::number(projectfile::MaxBlockNesting)));
        // Refused before any file is created, so no half-written file is left behind.
        QVERIFY(!QFile::exists(path("toodeep.stvx")));
        // Autosave refuses the same program and writes nothing either.
        QVERIFY(!view().saveAutosave(path("toodeep.stvx")));
        QVERIFY(!QFile::exists(path("toodeep.stvx")));
    }

    void failedLoadsLeaveTheCanvasAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("result");
        QByteArray deep;
        // MaxElementDepth nested elements. The project wrapper adds the root and a basenode, so
        // the whole is two levels past the limit.
        for (int i = 0; i < projectfile::MaxElementDepth; ++i)
            deep.prepend("<a>").append("</a>");
        QTest::newRow("empty file") << QByteArray() << 1;
        QTest::newRow("binary") << QByteArray(100, char(0xFF)) << 1;
        // Too deep counts as unreadable (1), not as a check failure.
        QTest::newRow("nested past the limit") << project({deep}) << 1;
        // A start block and block 103 with a tagCheck value that cannot match, which gives 2.
        QTest::newRow("check value wrong")
            << QByteArray(project({module(0) + module(103)}))
                   .replace("</vantrel>", "<tagCheck value=\"7\"/></vantrel>")
            << 2;
    }

    void failedLoadsLeaveTheCanvasAlone()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        buildEveryKindProgram();
        const QStringList before = describeCanvas(view());
        // A failed load must hand out no keys, so the counter must not move.
        const int keys = nextModuleKey;
        writeAll(path("bad.stvx"), content);
        // Counts menu refresh requests. A failed load must send none.
        QSignalSpy recent(&view(), &KTProgramView::updateRecentMenuSignal);
        QCOMPARE(view().loadFile(path("bad.stvx")), result);
        QCOMPARE(describeCanvas(view()), before);
        QCOMPARE(nextModuleKey, keys);
        QCOMPARE(recent.count(), 0);
        // init cleared the list, so anything in it now came from this load.
        QVERIFY(recentFiles.isEmpty());
    }

    // Only regular files, or links to them, within the size cap are read: a
    // pipe would hold the window until someone writes, a device would never
    // end. A refusal is the ordinary open failure.
    void onlyRegularFilesAreRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("result");
        QTest::newRow("link to a project") << "link" << 0;
        QTest::newRow("pipe") << "pipe" << 1;
        QTest::newRow("link to a device") << "device" << 1;
        QTest::newRow("folder") << "folder" << 1;
        QTest::newRow("over the size cap") << "large" << 1;
    }

    void onlyRegularFilesAreRead()
    {
        QFETCH(QString, kind);
        QFETCH(int, result);
        buildEveryKindProgram();
        const QStringList before = describeCanvas(view());
        const QByteArray valid = project({module(0) + module(103)});
        const QString target = path(kind + ".stvx");
        // The byte form of the path for the POSIX calls below.
        const QByteArray name = QFile::encodeName(target);
        // Started only for a pipe. Opening a pipe for writing blocks until a reader opens it.
        std::thread writer; // a pipe's writer, which waits for a reader
        if (kind == "link")
        {
            writeAll(path("real.stvx"), valid);
            // A symbolic link to a regular file is followed and loads normally.
            QVERIFY(QFile::link(path("real.stvx"), target));
        }
        else if (kind == "pipe")
        {
            // Permission 0600 is owner-only. The call must succeed before the writer thread
            // starts.
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
            writer = std::thread([name, valid] {
                const int fd = ::open(name.constData(), O_WRONLY);
                // If the open fails, the thread ends without writing.
                if (fd < 0)
                    return;
                const ssize_t written = ::write(fd, valid.constData(), size_t(valid.size()));
                Q_UNUSED(written);
                ::close(fd);
            });
        }
        else if (kind == "device")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), target));
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(target));
        else
            writeAll(target,
                     valid + QByteArray(projectfile::MaxProjectBytes + 1 - valid.size(), ' '));

        // Besides the link and the pipe, the cases are: a link to /dev/zero, a folder, and a file
        // one byte over MaxProjectBytes made of valid text padded with spaces. Every case except
        // the link must be refused.
        const int loaded = view().loadFile(target);
        // The loader refused the pipe without opening it for reading, so the writer is still
        // blocked in open.
        if (writer.joinable())
        {
            // A non-blocking reader releases the writer's open, so the thread can finish and join.
            const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
            writer.join();
            ::close(reader);
        }
        // Removed before the comparisons, which return early on failure.
        QFile::remove(target);
        QCOMPARE(loaded, result);
        // Only a refused load leaves the canvas as it was. The link case replaces it with the
        // linked project.
        if (result != 0)
            QCOMPARE(describeCanvas(view()), before);
    }

    // The cap itself is still read.
    void theSizeCapIsInclusive()
    {
        const QString target = path("sparse.stvx");
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Grows the file to exactly the cap, filled with zero bytes, without writing them.
        QVERIFY(file.resize(projectfile::MaxProjectBytes));
        QByteArray bytes;
        // readProjectBytes reads the whole file when its size equals the cap.
        QVERIFY(projectfile::readProjectBytes(target, &bytes));
        QCOMPARE(bytes.size(), projectfile::MaxProjectBytes);
        bytes.clear();
        // One byte more and the same call refuses.
        QVERIFY(file.resize(projectfile::MaxProjectBytes + 1));
        QVERIFY(!projectfile::readProjectBytes(target, &bytes));
        file.remove();
    }

    void missingFileAsksWhetherToDropIt()
    {
        buildEveryKindProgram();
        const QStringList before = describeCanvas(view());
        const QString missing = path("gone.stvx");
        // The missing file is the second entry, after an unrelated one.
        recentFiles = QStringList{QStringLiteral("/a.stvx"), missing};
        QSignalSpy recent(&view(), &KTProgramView::updateRecentMenuSignal);

        // Declines the question: the load returns 1, the list stays the same, and no refresh is
        // sent.
        answerNextBox(QStringLiteral("否"));
        QCOMPARE(view().loadFile(missing), 1);
        QCOMPARE(recentFiles.size(), 2);
        QCOMPARE(recent.count(), 0);

        // Accepts the question: the load returns 3, the missing path is dropped, and the menu is
        // refreshed once.
        answerNextBox(QStringLiteral("是"));
        QCOMPARE(view().loadFile(missing), 3);
        // Only the missing entry goes. The other one stays in place.
        QCOMPARE(recentFiles, QStringList{QStringLiteral("/a.stvx")});
        QCOMPARE(recent.count(), 1);
        QCOMPARE(describeCanvas(view()), before);
    }

    void motionBlockAfterTheXml_data()
    {
        QTest::addColumn<QByteArray>("tail");
        // A real motion block, as the motion editor appends it after the text.
        QTest::newRow("motion block") << motionBlock();
        // Shortened, the text does not parse; whole, it does.
        QTest::newRow("long XML only")
            << QByteArray("<!--" + QByteArray(projectfile::MotionBlockSize, 'c') + "-->\n");
        // Whitespace exactly one block long. It is part of the XML text, so it parses whether it
        // is taken as part of the document or not.
        QTest::newRow("exactly one block of padding")
            << QByteArray(projectfile::MotionBlockSize - 1, ' ') + '\n';
    }

    void motionBlockAfterTheXml()
    {
        QFETCH(QByteArray, tail);
        view().mainStartModule()->appendModule(add(ForwardModuleId));
        view().mainStartModule()->relayout();
        const QStringList before = describeCanvas(view());
        // saveFile writes the tail after the XML text.
        QVERIFY(view().saveFile(path("motion.stvx"), tail));
        const QByteArray bytes = readAll(path("motion.stvx"));
        // The tail is stored as it is, at the very end of the file.
        QVERIFY(bytes.endsWith(tail));
        // The check value covers only the XML text, not the bytes after it.
        QCOMPARE(storedCheckValue(bytes), oracleCheckValue(bytes.left(bytes.size() - tail.size())));

        // Removes the saved Forward, so a successful load has to bring it back.
        view().mainStartModule()->deleteTree(view().mainStartModule()->m_next);
        view().mainStartModule()->m_next = nullptr;
        // The trailing bytes must not stop the XML from loading.
        QCOMPARE(view().loadFile(path("motion.stvx")), 0);
        QCOMPARE(describeCanvas(view()), before);
    }

    void crashingSaveLeavesTheOldFile()
    {
        const QString target = path("kept.stvx");
        const QByteArray old = "old project";
        writeAll(target, old);
        buildEveryKindProgram();

        // Writes beyond a few bytes fail, as on a full disk.
        struct rlimit saved
        {
        };
        // Saved so the limit can be put back.
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct rlimit tiny = saved;
        // The soft limit is lowered to 64 bytes, so any longer write fails.
        tiny.rlim_cur = 64;
        // Ignoring SIGXFSZ makes an over-limit write fail with an error instead of ending the
        // process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
        QSignalSpy recent(&view(), &KTProgramView::updateRecentMenuSignal);
        // The save must report failure.
        const bool written = view().saveFile(target);
        // Restored before any check, because a failing check returns early and would leave the
        // limit in place for later tests.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!written);
        // The target still holds its old bytes.
        QCOMPARE(readAll(target), old);
        QCOMPARE(recent.count(), 0);
        QVERIFY(recentFiles.isEmpty());
        // A folder that does not exist also makes the save fail.
        QVERIFY(!view().saveFile(path("no/such/folder/x.stvx")));
    }

    void saveAndLoadUpdateTheRecentList()
    {
        // The spy counts the view's requests to rebuild the recent-file menu.
        QSignalSpy recent(&view(), &KTProgramView::updateRecentMenuSignal);
        recentFiles = QStringList{QStringLiteral("/b.stvx")};
        // Saving puts the path at the front of the list and sends one refresh.
        QVERIFY(view().saveFile(path("r.stvx")));
        QCOMPARE(recentFiles, (QStringList{path("r.stvx"), QStringLiteral("/b.stvx")}));
        QCOMPARE(recent.count(), 1);

        // An autosave neither touches the list nor sends a refresh.
        QVERIFY(view().saveAutosave(path("auto.stvx")));
        QCOMPARE(recentFiles.size(), 2);
        QCOMPARE(recent.count(), 1);
        // Loading the autosave file does put it at the front and sends a refresh.
        QCOMPARE(view().loadFile(path("auto.stvx")), 0);
        QCOMPARE(recentFiles.first(), path("auto.stvx"));
        QCOMPARE(recent.count(), 2);
    }

    // Files that only a hand or a fuzzer writes: what they yield.
    void readerCopesWithOddChains_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Each chain is written as block type ids separated by spaces, with a left chain in
        // brackets. Right chains are not shown.
        QTest::addColumn<QStringList>("chains"); // type ids per chain, sorted
        QTest::addColumn<QPointF>("startPos");

        // 9999 and 401 are skipped, and 103 is linked straight to 104 across the gap.
        QTest::newRow("unknown ids are skipped, the chain stays joined")
            << project({module(0) + module(9999) + module(103) + module(401) + module(104)})
            << QStringList{"0 103 104"} << QPointF(10, 20);
        // The start block in the middle is dropped. The view's start block keeps its old place,
        // and the chain stays headed by 103.
        QTest::newRow("a start block inside a chain is not a second one")
            << project({module(103) + module(0) + module(104)}) << QStringList{"0", "103 104"}
            << QPointF();
        // A start block inside a loop is dropped, so the loop holds only 103.
        QTest::newRow("a start block inside a loop is not a second one")
            << project(
                   {module(0) + module(301, "", "<left>" + module(0) + module(103) + "</left>")})
            << QStringList{"0 301[103]"} << QPointF(10, 20);
        // The second start chain's position, x = 70, ends up on the start block, and its blocks
        // are appended after the first chain's.
        QTest::newRow("two saved start chains merge into the one start block")
            << project({module(0) + module(103),
                        QByteArray(module(0)).replace("x=\"10\"", "x=\"70\"") + module(104)})
            << QStringList{"0 103 104"} << QPointF(70, 20);
        // The unknown head is skipped, so the start block heads the chain and takes the file's
        // position.
        QTest::newRow("unknown head before the start block")
            << project({module(12345) + module(0) + module(103)}) << QStringList{"0 103"}
            << QPointF(10, 20);
        // An empty basenode, one holding only an unknown id, and one holding only a bare left
        // element each add nothing.
        QTest::newRow("empty and unknown-only basenodes add nothing")
            << project({QByteArray(), module(777), "<left/>"}) << QStringList{"0"} << QPointF();
        // No id reads as id 0, the start block, at the tag's own position (5, 6).
        QTest::newRow("missing id reads as the start block")
            << project({"<module x=\"5\" y=\"6\"/>" + module(103)}) << QStringList{"0 103"}
            << QPointF(5, 6);
        // A loose loop, not behind a start block. Its inner unknown block is skipped, and 105 is
        // kept.
        QTest::newRow("loose chain with an inner chain")
            << project({module(301, " n=\"3\"", "<left>" + module(999) + module(105) + "</left>")})
            << QStringList{"0", "301[105]"} << QPointF();
    }

    void readerCopesWithOddChains()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, chains);
        QFETCH(QPointF, startPos);
        // Rows that give no start position expect the start block to stay here.
        const QPointF oldStart = view().mainStartModule()->pos();
        writeAll(path("odd.stvx"), content);
        QCOMPARE(view().loadFile(path("odd.stvx")), 0);
        checkConsistent(view());

        // Only next and left links are followed, matching the form of the expected strings.
        std::function<QString(const supermodule*)> types = [&](const supermodule* head) {
            QStringList parts;
            for (const supermodule* block = head; block; block = block->m_next)
                parts << QString::number(block->m_id) +
                             (block->m_left ? "[" + types(block->m_left) + "]" : QString());
            return parts.join(QLatin1Char(' '));
        };
        QStringList got;
        // chainHeads gives the start block's chain and the loose chains.
        for (const supermodule* head : view().chainHeads())
            got << types(head);
        // Sorted, like the expected list, so the order of the heads does not matter.
        got.sort();
        QCOMPARE(got, chains);
        // A null QPointF marks the rows where the file gives the start block no position.
        QCOMPARE(view().mainStartModule()->pos(), startPos.isNull() ? oldStart : startPos);
    }

    void duplicateKeysInTheFileGetOwnKeys()
    {
        // module() gives every element moduleKey 5, so all four share one key.
        const QByteArray content = project({module(0) + module(103) + module(104) + module(105)});
        QVERIFY(content.count("moduleKey=\"5\"") == 4);
        writeAll(path("keys.stvx"), content);
        QCOMPARE(view().loadFile(path("keys.stvx")), 0);
        checkConsistent(view());
        // The three library blocks get keys 1, 2 and 3. The start block gets none, so the next key
        // is 4.
        QCOMPARE(nextModuleKey, 4);
    }

    // The paste road reads chains without the file's depth scan.
    void chainReaderCutsDeepNesting()
    {
        QDomDocument doc;
        QDomElement top = doc.createElement(QStringLiteral("basenode"));
        doc.appendChild(top);
        QDomElement holder = top;
        // MaxBlockNesting + 20 loops, each one inside the left element of the one before.
        for (int i = 0; i < projectfile::MaxBlockNesting + 20; ++i)
        {
            QDomElement loop = doc.createElement(QStringLiteral("module"));
            loop.setAttribute(QStringLiteral("id"), ForModuleId);
            holder.appendChild(loop);
            // The next loop goes inside this left element.
            holder = doc.createElement(QStringLiteral("left"));
            loop.appendChild(holder);
        }
        const MessageLog log;
        // Read through the view directly, so the whole-file depth scan is not applied.
        supermodule* head = view().readChain(top.firstChildElement());
        QVERIFY(head);
        // One warning for the whole cut, not one for each block dropped.
        QCOMPARE(log.matching(QtWarningMsg, "left out").size(), 1);
        int depth = 0;
        // Follows only the left links, which is where the nest lies.
        for (const supermodule* block = head; block; block = block->m_left)
            ++depth;
        // MaxBlockNesting + 1 loops are kept, and the 19 below them are dropped.
        QCOMPARE(depth, projectfile::MaxBlockNesting + 1);
        // Dropped blocks are never registered. moduleMap holds the kept loops and the start block.
        QCOMPARE(moduleMap.size(), depth + 1); // and the start block
    }

    // The fuzz corpus was written by a small script apart from this program:
    // its checked files must agree with the reader on the check value.
    void corpusFilesFromAnotherWriter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("result");
        // The corpus files were written by a separate script, so the check value here comes from
        // an independent writer.
        QTest::newRow("simple") << "valid_simple.stvx" << 0;
        QTest::newRow("nested loops, Chinese name") << "valid_nested.stvx" << 0;
        // Edited after the value was computed, so it must give 2.
        QTest::newRow("edited after checking") << "bad_check.stvx" << 2;
        // A file that declares GBK still loads.
        QTest::newRow("GBK declared") << "gbk.stvx" << 0;
    }

    void corpusFilesFromAnotherWriter()
    {
        QFETCH(QString, name);
        QFETCH(int, result);
        const QString source = qEnvironmentVariable("STAVLO_SOURCE_DIR");
        if (source.isEmpty())
            QSKIP("STAVLO_SOURCE_DIR is not set (run through ctest)");
        // Files are read from the source tree, not copied.
        QCOMPARE(view().loadFile(source + QStringLiteral("/tests/fuzz/corpus/project/") + name),
                 result);
        // Even the loaded corpus files must leave the canvas consistent.
        checkConsistent(view());
    }

    // The quick byte scan must see every element the parser would build:
    // for text that parses, its depth is the stream reader's; where bytes
    // cannot tell (other encodings, declared entities), it says so.
    void nestingScanAgreesWithAStreamReader_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("known");
        // `known` is whether the byte scan can vouch for its depth. Only known rows are compared
        // with the stream reader.
        QTest::newRow("plain") << QByteArray("<a><b><c/></b><b/></a>") << true;
        QTest::newRow("declaration, doctype, BOM")
            << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                          "<!DOCTYPE vantrel>\n<a><b/></a>")
            << true;
        QTest::newRow("markup characters in values")
            << QByteArray("<a x=\"/>\" y='>'><b z=\"a>b\"><c/></b></a>") << true;
        QTest::newRow("markup in comments, CDATA and instructions")
            << QByteArray("<a><!-- <b><b> --><![CDATA[<b><b>]]><?pi <b><b>?><b>x > y</b></a>")
            << true;
        QTest::newRow("end tags with blanks") << QByteArray("<a ><b></b ></a >") << true;
        QTest::newRow("system literal holding '>'")
            << QByteArray("<!DOCTYPE a SYSTEM \"x>y\"><a><b/></a>") << true;
        // An entity declared in the document can add elements that raw bytes do not show.
        QTest::newRow("entities declared in the document")
            << QByteArray("<!DOCTYPE a [<!ENTITY e \"<b><b/></b>\">]><a>&e;</a>") << false;
        // Bytes in another encoding cannot be scanned as if they were UTF-8.
        QTest::newRow("another encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"GBK\"?><a/>") << false;
        // The length is passed explicitly because the literal holds zero bytes, which would
        // otherwise end it early.
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE<\0a\0/\0>\0", 10) << false;
    }

    void nestingScanAgreesWithAStreamReader()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, known);
        // A limit of 100 is above every depth here, so the depth is reported, not cut.
        const projectfile::Nesting nesting = projectfile::scanNesting(xml, 100);
        QCOMPARE(nesting.known, known);
        if (!known)
            return;
        // The stream reader's own deepest level is the reference value.
        QXmlStreamReader reader(xml);
        int depth = 0;
        int deepest = 0;
        while (!reader.atEnd())
        {
            const QXmlStreamReader::TokenType token = reader.readNext();
            // Counts only elements. Comments, CDATA and instructions leave the depth alone.
            if (token == QXmlStreamReader::StartElement)
                deepest = std::max(deepest, ++depth);
            else if (token == QXmlStreamReader::EndElement)
                --depth;
        }
        // A row marked known must be well-formed, or its depth would mean nothing.
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QCOMPARE(nesting.depth, deepest);
    }

    // Broken text: the scan never sees less nesting than the parser builds
    // before it gives up, and a deep file still goes with a line number.
    void nestingScanOfBrokenText()
    {
        // MaxElementDepth + 1 open tags, each on its own line, never closed.
        const QByteArray deep = QByteArray("<a>\n").repeated(projectfile::MaxElementDepth + 1);
        // The deep run alone, after an unclosed comment, after an unterminated attribute value,
        // and after stray end tags.
        for (const QByteArray& xml :
             {deep, QByteArray("<!-- open <a><a>") + deep, QByteArray("<a b=\"x><a>") + deep,
              QByteArray("</a></a></a>") + deep})
        {
            const projectfile::Nesting nesting =
                projectfile::scanNesting(xml, projectfile::MaxElementDepth);
            // Broken text still gives a known depth. It never claims less nesting than the parser
            // builds.
            QVERIFY(nesting.known);
            QDomDocument doc;
            QString error;
            const bool parsed = projectfile::parseXml(xml, &doc, &error);
            // None of them is well-formed.
            QVERIFY(!parsed);
            // When the scan sees the limit crossed, the parser's error says so and gives a line.
            if (nesting.depth > projectfile::MaxElementDepth)
                QVERIFY(error.contains(QStringLiteral("deeper")) && error.contains("line"));
        }
        // The tag that crosses the limit is the (MaxElementDepth + 1)th, on line MaxElementDepth +
        // 1.
        QCOMPARE(projectfile::scanNesting(deep, projectfile::MaxElementDepth).line,
                 projectfile::MaxElementDepth + 1);
    }

    // The file's text is the XML module's own serialisation with each
    // element's attributes put in the fixed order, whatever the values hold;
    // the check value counts the same bytes.
    void fileTextIsTheModulesTextInFixedOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("RunA");
        QTest::newRow("markup") << QStringLiteral("<&\"'>]]>");
        QTest::newRow("line breaks and tabs") << QStringLiteral("a\tb\nc\rd");
        QTest::newRow("Chinese") << QStringLiteral("机器人");
        QTest::newRow("beyond the basic plane") << QString::fromUtf8("\xF0\x9F\x98\x80x");
        QTest::newRow("lone surrogates") << QString(QChar(0xD800)) + QChar(0xDC00) + QChar('a');
        QTest::newRow("control character") << QStringLiteral("\x01z");
        QTest::newRow("empty") << QString();
    }

    void fileTextIsTheModulesTextInFixedOrder()
    {
        QFETCH(QString, name);
        m_programName = name;
        buildEveryKindProgram();
        // The same document that saving writes, built from the current chains and program name.
        const QDomDocument doc = projectfile::buildDocument(view().chainHeads());
        // The writer's text, with attributes in fixed order and the declaration on top.
        const QByteArray ours = projectfile::fileText(doc);
        QDomDocument copy = doc.cloneNode(true).toDocument();
        // The reference: the XML module's own four-space serialisation of an untouched copy, with
        // the same declaration in front.
        const QByteArray module = Declaration + copy.toByteArray(4);

        const QList<QByteArray> ourLines = ours.split('\n');
        const QList<QByteArray> moduleLines = module.split('\n');
        // The same number of lines, so the comparison can go line by line.
        QCOMPARE(ourLines.size(), moduleLines.size());
        // Double-quoted attributes, each with its leading space.
        const QRegularExpression attribute(QStringLiteral(" [^ =\"]+=\"[^\"]*\""));
        const auto attributesOf = [&attribute](const QByteArray& line) {
            QStringList found;
            for (auto it = attribute.globalMatch(QString::fromUtf8(line)); it.hasNext();)
                found << it.next().captured();
            return found;
        };
        for (int i = 0; i < ourLines.size(); ++i)
        {
            QStringList a = attributesOf(ourLines.at(i));
            QStringList b = attributesOf(moduleLines.at(i));
            // With attributes taken out, what remains (indentation, tags, escaped text) must be
            // the same on both sides.
            QString bare = QString::fromUtf8(ourLines.at(i));
            for (const QString& piece : a)
                bare.remove(piece);
            QString moduleBare = QString::fromUtf8(moduleLines.at(i));
            for (const QString& piece : b)
                moduleBare.remove(piece);
            QCOMPARE(bare, moduleBare);
            // The stable sort keeps any existing order among attributes of equal rank and name.
            QStringList ranked = a;
            std::stable_sort(ranked.begin(), ranked.end(), [](const QString& x, const QString& y) {
                const QString nx = x.mid(1, x.indexOf('=') - 1);
                const QString ny = y.mid(1, y.indexOf('=') - 1);
                // attributeRank fixes the order. Equal ranks fall back to name order.
                const int rx = projectfile::attributeRank(nx);
                const int ry = projectfile::attributeRank(ny);
                return rx != ry ? rx < ry : nx < ny;
            });
            // The writer's own order must already be sorted.
            QCOMPARE(a, ranked);
            a.sort();
            b.sort();
            // The same set of attributes on both sides, only reordered.
            QCOMPARE(a, b);
        }
        // A copy with the check value set to 0, as in its definition.
        QDomDocument zero = doc.cloneNode(true).toDocument();
        zero.elementsByTagName(projectfile::CheckTag)
            .item(0)
            .toElement()
            .setAttribute(projectfile::CheckValueAttribute, QStringLiteral("0"));
        // The document's value equals the sum over its own four-space text, with no declaration.
        QCOMPARE(projectfile::documentCheckValue(zero),
                 projectfile::checkValue(zero.toByteArray(4)));
    }

    // Read documents that are not elements alone (text, comments, CDATA,
    // entities) are counted by the XML module's own text.
    void checkValueOfUnusualDocuments_data()
    {
        QTest::addColumn<QByteArray>("xml");
        // Character references and a non-ASCII byte in attribute values.
        QTest::newRow("elements only") << QByteArray(
            "<!DOCTYPE vantrel><vantrel a=\"&#9;&lt;\" b=\"\xC3\xA9\"><x y=\"1\"/></vantrel>");
        QTest::newRow("text") << QByteArray("<!DOCTYPE vantrel><vantrel>t<x/></vantrel>");
        QTest::newRow("comment") << QByteArray("<!DOCTYPE vantrel><vantrel><!--c--><x/></vantrel>");
        QTest::newRow("CDATA") << QByteArray("<!DOCTYPE vantrel><vantrel><![CDATA[<]]></vantrel>");
        // A different doctype name is counted as if it were the usual one.
        QTest::newRow("other doctype") << QByteArray("<!DOCTYPE other><vantrel><x/></vantrel>");
    }

    void checkValueOfUnusualDocuments()
    {
        QFETCH(QByteArray, xml);
        QDomDocument doc;
        QVERIFY(doc.setContent(xml));
        // The canonical form keeps the read root element, with its text, comments and CDATA, under
        // the project's own doctype.
        QDomDocument canonical(projectfile::DocTypeName);
        canonical.appendChild(canonical.importNode(doc.documentElement(), true));
        // The check value of the read document equals the value of that canonical text.
        QCOMPARE(projectfile::documentCheckValue(doc),
                 projectfile::checkValue(canonical.toByteArray(4)));
    }

    // Loading hands each block's element over as the block stands; a reader
    // that keeps them (the clipboard's) leaves its document whole.
    void readingReleasesTheBlocksElements()
    {
        buildEveryKindProgram();
        const QByteArray text =
            projectfile::fileText(projectfile::buildDocument(view().chainHeads()));
        QDomDocument doc;
        // No error text is requested.
        QCOMPARE(projectfile::parseProject(text, &doc, nullptr), projectfile::ParseResult::Ok);
        const int modules = doc.elementsByTagName(projectfile::ModuleTag).count();
        // Enough modules that a change in the count is clear.
        QVERIFY(modules > 30);
        const QStringList before = describeCanvas(view());

        // A deep copy, so reading from it cannot touch the document loaded below.
        QDomDocument kept = doc.cloneNode(true).toDocument();
        const QDomElement first =
            kept.documentElement().firstChildElement(projectfile::BaseNodeTag).firstChildElement();
        // The clipboard's reader is given the copy's first chain.
        projectfile::ChainReader(view().programScene()).readChain(first);
        // That reader leaves every module element in place.
        QCOMPARE(kept.elementsByTagName(projectfile::ModuleTag).count(), modules);

        // loadDocument consumes the elements as it turns them into blocks.
        view().loadDocument(doc);
        QCOMPARE(describeCanvas(view()), before);
        // Only the start block's own element stays: no block was made of it.
        QCOMPARE(doc.elementsByTagName(projectfile::ModuleTag).count(), 1);
    }

    // Text in the writer's shape is read without a document; it must come
    // out exactly as the document's road makes it: blocks, links, keys,
    // positions, the order of the chains, the program name, and the check.
    void plainTextReadsAsItsDocument_data()
    {
        QTest::addColumn<QByteArray>("edit"); // how the saved text is changed
        QTest::addColumn<bool>("plain");
        // `plain` means the text still has the writer's shape, so checkPlainProject accepts it.
        QTest::newRow("as saved") << QByteArray() << true;
        QTest::newRow("tabs and line ends") << QByteArray("blanks") << true;
        QTest::newRow("attributes reversed") << QByteArray("reverse") << true;
        QTest::newRow("no declaration") << QByteArray("bare") << true;
        QTest::newRow("unknown ids and start blocks inside chains")
            << QByteArray("odd ids") << true;
        // An extra empty basenode and an extra start chain in front of the saved ones.
        QTest::newRow("second start chain, empty base node") << QByteArray("starts") << true;
        // Each of the last four edits leaves parseable XML that is not in the writer's shape.
        QTest::newRow("comment inside") << QByteArray("comment") << false;
        QTest::newRow("right before left") << QByteArray("right first") << false;
        QTest::newRow("raw tab in a value") << QByteArray("raw tab") << false;
        QTest::newRow("text inside") << QByteArray("text") << false;
    }

    void plainTextReadsAsItsDocument()
    {
        QFETCH(QByteArray, edit);
        QFETCH(bool, plain);
        buildEveryKindProgram();
        // A loop with both a left and a right chain, at a negative, fractional position.
        supermodule* loop = add(ForModuleId);
        loop->setPos(-60.25, 1700.5);
        loop->insertLeftModule(add(ForwardModuleId));
        loop->insertRightModule(add(SpeedModuleId));
        loop->updateTree();
        m_programName = QStringLiteral("R&<\"\t机");
        // Built directly, without saving, so no file is involved.
        QString text = QString::fromUtf8(
            projectfile::fileText(projectfile::buildDocument(view().chainHeads())));
        // Edits other than blanks and order change the check value: the
        // check goes, so that both roads read the program.
        if (!edit.isEmpty() && edit != "blanks" && edit != "reverse")
            text.remove(QRegularExpression(QStringLiteral("\\s*<tagCheck [^>]*/>")));
        // Tabs for indentation, then CRLF line ends, in that order, so the tabs follow "\n" before
        // it becomes "\r\n".
        if (edit == "blanks")
            text.replace(QStringLiteral("\n    "), QStringLiteral("\n\t"))
                .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        // Swaps x and y on every module tag.
        if (edit == "reverse")
            text.replace(
                QRegularExpression(QStringLiteral("<module (x=\"[^\"]*\") (y=\"[^\"]*\")")),
                QStringLiteral("<module \\2 \\1"));
        // Drops the declaration and the doctype, starting at the root tag.
        if (edit == "bare")
            text.remove(0, text.indexOf(QStringLiteral("<vantrel")));
        // Ids 103 and 309 become the unknown 77, and 105 becomes a start block inside a chain.
        if (edit == "odd ids")
        {
            text.replace(QRegularExpression(QStringLiteral(" id=\"(103|309)\"")),
                         QStringLiteral(" id=\"77\""));
            text.replace(QStringLiteral(" id=\"105\""), QStringLiteral(" id=\"0\""));
        }
        // Adds an empty basenode and a chain of an unknown block, a start block at (5, 6) and
        // block 100 with n = 2, in front of the first saved basenode.
        if (edit == "starts")
        {
            text.replace(QStringLiteral("<basenode>"),
                         QStringLiteral("<basenode/><basenode><module id=\"999\"/>"
                                        "<module x=\"5\" y=\"6\" id=\"0\"/>"
                                        "<module x=\"1\" y=\"2\" id=\"100\" n=\"2\"/></basenode>"
                                        "<basenode>"));
        }
        // A comment, a right chain before the left one, a raw tab inside a value, and loose text
        // each break the writer's shape.
        if (edit == "comment")
            text.replace(QStringLiteral("<basenode>"), QStringLiteral("<basenode><!-- c -->"));
        if (edit == "right first")
            text.replace(QStringLiteral("<left>"), QStringLiteral("<right/><left>"));
        if (edit == "raw tab")
            text.replace(QStringLiteral(" ownid=\"0\""), QStringLiteral(" ownid=\"0\t\""));
        if (edit == "text")
            text.replace(QStringLiteral("<basenode>"), QStringLiteral("<basenode>x"));
        const QByteArray bytes = text.toUtf8();

        QDomDocument doc;
        const projectfile::ParseResult parsed = projectfile::parseProject(bytes, &doc, nullptr);
        // Every edit still parses as a document.
        QCOMPARE(parsed, projectfile::ParseResult::Ok);
        // Ok and NotPlain must say the same thing as the `plain` column.
        const projectfile::PlainCheck check = projectfile::checkPlainProject(bytes);
        QCOMPARE(check == projectfile::PlainCheck::Ok, plain);
        QCOMPARE(check == projectfile::PlainCheck::NotPlain, !plain);
        if (!plain)
            return;

        // Compares the rebuilt file text, the restored name, and each block's key next to the key
        // moduleMap holds it under.
        const auto snapshot = [this]() {
            QStringList keys;
            for (const supermodule* block : canvasBlocks(view()))
                keys << QString::number(block->m_moduleKey) + QLatin1Char(':') +
                            QString::number(moduleMap.key(const_cast<supermodule*>(block)));
            return QStringList{QString::fromUtf8(projectfile::fileText(
                                   projectfile::buildDocument(view().chainHeads()))),
                               m_programName, keys.join(QLatin1Char(' '))};
        };
        // Cleared before each road, so both must restore the name themselves.
        m_programName.clear();
        view().loadDocument(doc);
        const QStringList byDocument = snapshot();
        checkConsistent(view());
        m_programName.clear();
        // Read the plain road into the same view. Its result must match the document road exactly.
        view().loadPlainText(bytes);
        QCOMPARE(snapshot(), byDocument);
        checkConsistent(view());
    }

    // The check of plain text agrees with the document's, changed or not,
    // and the file's motion block after the text does not count; what the
    // XML module refuses is never read as plain text.
    void plainTextCheckAgreesWithTheDocuments_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        // "^" matches the empty start of the text, so the file stays untouched.
        QTest::newRow("untouched") << "^"
                                   << "";
        QTest::newRow("loop count edited") << " n=\"(\\d+)\""
                                           << " n=\"99\"";
        QTest::newRow("program name edited") << "downname=\"RunA\""
                                             << "downname=\"RunB\"";
        QTest::newRow("check value unreadable") << "tagCheck value=\"[0-9a-f]+\""
                                                << "tagCheck value=\"xyz\"";
        // Leaves a bare <tagCheck/>, without a value.
        QTest::newRow("check value missing") << "tagCheck value=\"[0-9a-f]+\""
                                             << "tagCheck";
        // A second tagCheck after the first one.
        QTest::newRow("second check after it") << "</vantrel>"
                                               << "<tagCheck value=\"1\"/></vantrel>";
        // Single quotes change no value but leave the writer's shape.
        QTest::newRow("single quotes") << "app=\"vantrel.exe\""
                                       << "app='vantrel.exe'";
        // A stream reader takes this name, the XML module does not.
        QTest::newRow("name the module refuses") << " x=\""
                                                 << " $=\"";
    }

    void plainTextCheckAgreesWithTheDocuments()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        buildEveryKindProgram();
        QVERIFY(view().saveFile(path("plain.stvx")));
        QString text = QString::fromUtf8(readAll(path("plain.stvx")));
        text.replace(QRegularExpression(pattern), replacement);
        // The motion block follows the text, as a real file would have it.
        const QByteArray bytes = text.toUtf8() + motionBlock();

        QDomDocument doc;
        const projectfile::ParseResult parsed = projectfile::parseProject(bytes, &doc, nullptr);
        // openProject must reach the same result as the document road.
        const projectfile::ProjectSource source = projectfile::openProject(bytes);
        QCOMPARE(source.result, parsed);
        // A successful open always comes with the text to read.
        if (parsed == projectfile::ParseResult::Ok)
            QVERIFY(!source.plainText.isNull());
        writeAll(path("plain.stvx"), bytes);
        // Maps the parse result to loadFile's codes: Ok is 0, CheckFailed is 2, and anything else
        // is 1.
        const int result = parsed == projectfile::ParseResult::Ok            ? 0
                           : parsed == projectfile::ParseResult::CheckFailed ? 2
                                                                             : 1;
        // The whole load, motion block included, must agree.
        QCOMPARE(view().loadFile(path("plain.stvx")), result);
    }

    void parseRefusesDeepXmlButTakesTheLimit()
    {
        // For example, depth 2 gives "<a><a></a></a>".
        auto nested = [](int depth) {
            QByteArray text;
            for (int i = 0; i < depth; ++i)
                text += "<a>";
            for (int i = 0; i < depth; ++i)
                text += "</a>";
            return text;
        };
        QDomDocument doc;
        QString error;
        // Exactly the limit parses.
        QVERIFY(projectfile::parseXml(nested(projectfile::MaxElementDepth), &doc, &error));
        // One level more is refused, with an error that says "deeper".
        QVERIFY(!projectfile::parseXml(nested(projectfile::MaxElementDepth + 1), &doc, &error));
        QVERIFY(error.contains(QStringLiteral("deeper")));
    }
};

// QTEST_MAIN creates the QApplication that the view and the message boxes need.
QTEST_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
