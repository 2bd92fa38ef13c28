// Blocks dragged from the palette onto the canvas: docking on each connector
// kind with the insertion gap, leaving, and drags the canvas must refuse.

#include "canvasevents.h"
#include "feedbackmodule.h"
#include "ktprogramscene.h"
#include "ktprogramview.h"
#include "modulefactory.h"
#include "paletteblocks.h"
#include "palettedragdata.h"
#include "palettedrop.h"
#include "programcanvas.h"
#include "programstate.h"
#include "supermodule.h"

#include <QDataStream>
#include <QGraphicsSceneDragDropEvent>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace
{

// A plain block with a "Left" and a "Right" connector at its sides; no block
// of the library has a "Right" one, yet the canvas docks there too.
class SideBlock : public supermodule
{
public:
    // The block reports the Forward block's id while carrying extra connectors, so the canvas
    // treats it like a plain library block.
    SideBlock() : supermodule(ForwardModuleId, QString(), QString(), QStringLiteral("side")) {}
    void createCollisionItems() override
    {
        // The base connectors are made first, then the side ones. The Right-connector test calls
        // this itself before it enters the block on the canvas.
        supermodule::createCollisionItems();
        createSideCollisionItems();
    }
    QString getCode() const override { return QString(); }
    QString getPythonCode() const override { return QString(); }
    void loadXml(const QDomElement&) override {}
    void saveXml(QDomElement&, QDomDocument&) const override {}
    // A copy is a fresh default SideBlock, since the class adds no state of its own.
    supermodule* clone() const override { return new SideBlock; }
    QDomElement paramElement() const override { return QDomElement(); }
};

// Builds a throwaway block of the given type only to read its bounding size. This lets a drop
// point be computed for a block that does not exist yet; the unique_ptr deletes the probe on
// return. The type must be one the factory can create.
QSizeF blockSize(int type)
{
    std::unique_ptr<supermodule> probe(createModuleById(type));
    return probe->boundingRect().size();
}

} // namespace

// Each slot works on the same global program state (moduleMap, projectModified, programHeadList)
// through a view rebuilt for every test.
class TestCanvasDrop : public QObject
{
    Q_OBJECT

private:
    // Created in init and destroyed in cleanup, so no test sees blocks left by another.
    std::unique_ptr<KTProgramView> m_view;
    KTProgramView& view() { return *m_view; }
    supermodule* mainBlock() { return view().mainStartModule(); }

private slots:
    // Runs once, before init builds the first view.
    void initTestCase() { buildPaletteTables(); }

    void init()
    {
        m_view = freshProgramView();
        // The view is centred right of the start block, which is where the chains built by these
        // tests extend.
        m_view->centerOn(mainBlock()->scenePos() + QPointF(400, 0));
    }

    void cleanup() { m_view.reset(); }

    // Each row uses one of the three connector kinds the canvas can dock a dropped block on.
    void dropDocksOnEveryConnectorKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("Next of the start block") << int(NextConnectorKind);
        QTest::newRow("Left of a loop") << int(LeftConnectorKind);
        QTest::newRow("Right of a side block") << int(RightConnectorKind);
    }

    void dropDocksOnEveryConnectorKind()
    {
        QFETCH(int, kind);
        // For Next, the start block is the target. For Left, a For loop is chained after the start
        // block. For Right, a SideBlock stands 400 units below the start block, unlinked.
        supermodule* target = mainBlock();
        if (kind == LeftConnectorKind)
        {
            target = addLibraryBlock(view(), ForModuleId);
            chainBlocks(mainBlock(), {target});
        }
        else if (kind == RightConnectorKind)
        {
            auto* side = new SideBlock;
            side->createCollisionItems();
            target = enterBlock(view(), side, mainBlock()->scenePos() + QPointF(0, 400));
        }

        // Counted first, so that exactly one new entry can be checked after the drop.
        const int keysBefore = moduleMap.size();
        QSignalSpy updates(&view(), &KTProgramView::moduleUpdateSignal);
        QSignalSpy mouse(&view(), &KTProgramView::mouseSignal);
        const auto mime = paletteDragMime(MoveWaitModuleId);
        // The point depends on the dragged block's size as well as on the connector, so the size
        // comes from a probe of the same type.
        const QPoint at = dropPointOnConnector(view(), blockSize(MoveWaitModuleId), target, kind);
        dragAndDrop(view(), mime.get(), at);

        // After a drop, the view's selected block is the one the drop created.
        supermodule* dropped = view().selectModule();
        QVERIFY(dropped);
        QCOMPARE(dropped->m_id, int(MoveWaitModuleId));
        QVERIFY(dropped->isVisible());
        // The link field matching the row's kind must point at the new block, and the block's
        // parent must be the target.
        supermodule* linked = kind == NextConnectorKind   ? target->m_next
                              : kind == LeftConnectorKind ? target->m_left
                                                          : target->m_right;
        QCOMPARE(linked, dropped);
        QCOMPARE(dropped->m_parent, target);
        // Entered in the map under the key it carries.
        QCOMPARE(moduleMap.size(), keysBefore + 1);
        QCOMPARE(moduleMap.value(dropped->m_moduleKey), dropped);
        // Once the drop lands, no gap placeholder or drop preview may remain.
        QVERIFY(!view().feedbackModule()->isVisible());
        QVERIFY(view().dropPreview().isNone());
        QVERIFY(projectModified);
        // Exactly one update signal per drop.
        QCOMPARE(updates.count(), 1);
        QCOMPARE(mouse.last().first().toInt(), 5);
        // A palette drop is not undoable.
        QCOMPARE(view().undoStack()->count(), 0);
    }

    // Forward and StopMoving already hang off the start block's Next, so a Speed block dragged
    // there must open a gap instead of replacing them.
    void dragOverAnOccupiedPlaceOpensAGapAndTheDropInserts()
    {
        supermodule* first = addLibraryBlock(view(), ForwardModuleId);
        supermodule* second = addLibraryBlock(view(), StopMovingModuleId);
        chainBlocks(mainBlock(), {first, second});
        // Kept to show that the chain moved right while the gap was open.
        const qreal firstX = first->x();

        const auto mime = paletteDragMime(SpeedModuleId);
        const QPoint at =
            dropPointOnConnector(view(), blockSize(SpeedModuleId), mainBlock(), NextConnectorKind);
        // Drag-enter already creates the block, but keeps it hidden until the drop.
        QVERIFY(sendDragEnter(view(), mime.get(), at));
        supermodule* dragged = view().selectModule();
        QVERIFY(dragged);
        QVERIFY(!dragged->isVisible());
        sendDragMove(view(), mime.get(), at);

        // The placeholder stands in the gap; the rest of the chain moved aside.
        FeedbackModule* gap = view().feedbackModule();
        QVERIFY(gap->isVisible());
        QCOMPARE(mainBlock()->m_next, gap);
        QCOMPARE(gap->m_next, first);
        QCOMPARE(first->m_next, second);
        // The first block sits exactly one gap width right of the placeholder, with no overlap.
        QCOMPARE(first->x(), gap->x() + gap->boundingRect().width());
        QVERIFY(first->x() > firstX);
        QCOMPARE(view().dropPreview().m_target, mainBlock());
        QCOMPARE(view().dropPreview().m_type, int(NextConnectorKind));

        // A second move over the same place keeps one gap.
        sendDragMove(view(), mime.get(), at);
        QCOMPARE(mainBlock()->m_next, gap);
        QCOMPARE(gap->m_next, first);

        // On drop the dragged block takes the gap's place in the chain. The placeholder is hidden
        // and unlinked, and the block is at full opacity.
        QVERIFY(sendDrop(view(), mime.get(), at));
        QCOMPARE(mainBlock()->m_next, dragged);
        QCOMPARE(dragged->m_next, first);
        QCOMPARE(first->m_next, second);
        QCOMPARE(first->x(), dragged->x() + dragged->boundingRect().width());
        QVERIFY(!gap->isVisible());
        QVERIFY(!gap->m_parent);
        QVERIFY(!gap->m_next);
        QCOMPARE(dragged->opacity(), 1.0);
    }

    // Enter, move (which opens the gap), then leave must restore the block count, keys, links and
    // position, and leave the project unmodified.
    void draggingInAndOutLeavesNothing()
    {
        supermodule* first = addLibraryBlock(view(), ForwardModuleId);
        chainBlocks(mainBlock(), {first});
        const QPointF firstPos = first->pos();
        const int blocksBefore = canvasBlocks(view()).size();
        const int keysBefore = moduleMap.size();

        const auto mime = paletteDragMime(ForModuleId);
        const QPoint at =
            dropPointOnConnector(view(), blockSize(ForModuleId), mainBlock(), NextConnectorKind);
        QVERIFY(sendDragEnter(view(), mime.get(), at));
        sendDragMove(view(), mime.get(), at);
        QCOMPARE(mainBlock()->m_next, view().feedbackModule());
        sendDragLeave(view());

        QCOMPARE(canvasBlocks(view()).size(), blocksBefore);
        QCOMPARE(moduleMap.size(), keysBefore);
        QVERIFY(!view().selectModule());
        QCOMPARE(mainBlock()->m_next, first);
        QCOMPARE(first->m_parent, mainBlock());
        QCOMPARE(first->pos(), firstPos);
        QVERIFY(!view().feedbackModule()->isVisible());
        QVERIFY(!projectModified);
    }

    // A drop far from any connector gives a block with no parent, leaves the start block's Next
    // empty, and shows the block at half opacity.
    void dropOnFreeCanvasMakesADimmedLooseChain()
    {
        const auto mime = paletteDragMime(PianoModuleId);
        const QPoint far = view().mapFromScene(mainBlock()->scenePos() + QPointF(600, 500));
        dragAndDrop(view(), mime.get(), far);

        supermodule* dropped = view().selectModule();
        QVERIFY(dropped);
        QVERIFY(!dropped->m_parent);
        QVERIFY(!mainBlock()->m_next);
        QCOMPARE(dropped->opacity(), 0.5);
        // The cursor holds the middle of the block's top edge.
        const QPointF cursor = view().mapToScene(far);
        // Two pixels allow for rounding when the point is mapped from view to scene.
        QVERIFY(qAbs(dropped->x() + dropped->boundingRect().width() / 2 - cursor.x()) <= 2);
        QVERIFY(qAbs(dropped->y() - cursor.y()) <= 2);
    }

    // Most payloads are a valid palette row's bytes that have been damaged or altered.
    void foreignOrMalformedDragsAreIgnored_data()
    {
        QTest::addColumn<QByteArray>("payload");
        const PaletteBlock* wait = droppablePaletteRow(MoveWaitModuleId);
        QVERIFY(wait);
        const QByteArray good = PaletteDragData::fromRow(*wait).toBytes();

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("not a palette block");
        // The last two bytes are removed, so decoding runs out of data.
        QTest::newRow("cut short") << good.left(good.size() - 2);
        // One trailing zero byte must also be rejected, not ignored.
        QTest::newRow("bytes left over") << good + QByteArray(1, '\0');
        // The stream holds only a 32-bit length prefix, far larger than the four bytes actually
        // present.
        QByteArray hugeLength;
        QDataStream(&hugeLength, QIODevice::WriteOnly) << quint32(0x7ffffff0);
        QTest::newRow("string longer than the data") << hugeLength;
        // The type id has no block in the factory.
        QTest::newRow("type without a block")
            << PaletteDragData{wait->icon, wait->icon2, wait->label, 999}.toBytes();
        // Type 0 stands for the start block, per the row name. The test later checks that
        // programHeadList still holds one head.
        QTest::newRow("a second start block")
            << PaletteDragData{wait->icon, wait->icon2, wait->label, 0}.toBytes();
    }

    // A fixed size is used because none of these payloads yields a block to measure.
    void foreignOrMalformedDragsAreIgnored()
    {
        QFETCH(QByteArray, payload);
        const int blocksBefore = canvasBlocks(view()).size();
        const int keysBefore = moduleMap.size();
        const auto mime = rawPaletteDragMime(payload);
        const QPoint at =
            dropPointOnConnector(view(), QSizeF(120, 140), mainBlock(), NextConnectorKind);

        // Refusing the enter is the first line of defence; the steps after it test the second.
        QVERIFY(!sendDragEnter(view(), mime.get(), at));
        // A window system that delivers the rest anyway changes nothing either.
        sendDragMove(view(), mime.get(), at);
        sendDrop(view(), mime.get(), at);

        QCOMPARE(canvasBlocks(view()).size(), blocksBefore);
        QCOMPARE(moduleMap.size(), keysBefore);
        QVERIFY(!mainBlock()->m_next);
        QVERIFY(!view().feedbackModule()->isVisible());
        QVERIFY(!projectModified);
        // A single head remains, so the "second start block" row added none.
        QCOMPARE(programHeadList.size(), 1);
    }

    // File URLs are not palette data: the enter result is not checked, the move is accepted, and
    // the drop still creates nothing and moves nothing.
    void aDragOfOtherDataIsTakenButMakesNoBlock()
    {
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"))});
        const QPoint at = view().mapFromScene(mainBlock()->sceneBoundingRect().center());
        const int blocksBefore = canvasBlocks(view()).size();
        const QPointF mainPos = mainBlock()->pos();

        sendDragEnter(view(), &files, at);
        // The canvas takes every move, which is what lets it take drops at all.
        QVERIFY(sendDragMove(view(), &files, at));
        sendDrop(view(), &files, at);
        QCOMPARE(canvasBlocks(view()).size(), blocksBefore);
        QCOMPARE(mainBlock()->pos(), mainPos);
        QVERIFY(!view().selectModule());
    }

    // Only the exact lower-case ".stvx" suffix counts: ".stv" and "ONE.STVX" both give an empty
    // result, and among several matches the first wins.
    void onlyTheFirstProjectFileOfADropIsOpened_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("opened");
        QTest::newRow("none") << QStringList{} << QString();
        QTest::newRow("other files") << QStringList{"/a/b.txt", "/a/c.stv"} << QString();
        QTest::newRow("first project wins")
            << QStringList{"/a/b.txt", "/a/one.stvx", "/a/two.stvx"} << "/a/one.stvx";
        QTest::newRow("capital extension") << QStringList{"/a/ONE.STVX"} << QString();
    }

    void onlyTheFirstProjectFileOfADropIsOpened()
    {
        QFETCH(QStringList, paths);
        QFETCH(QString, opened);
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        QCOMPARE(firstProjectFilePath(urls), opened);
    }

    // Drops here go straight to the scene, bypassing the view. The event starts out accepted, so a
    // refusal shows up as acceptance being cleared.
    void sceneDropAddsABlockAndRefusesForeignData()
    {
        auto sceneDrop = [this](const QMimeData* mime, QPointF at) {
            QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
            event.setMimeData(mime);
            event.setScenePos(at);
            event.setAccepted(true);
            QCoreApplication::sendEvent(view().scene(), &event);
            return event.isAccepted();
        };
        const QPointF onNext = view().mapToScene(dropPointOnConnector(
            view(), blockSize(MoveWaitModuleId), mainBlock(), NextConnectorKind));

        // Garbage must be refused and leave the start block unlinked and the project unmodified.
        const auto garbage = rawPaletteDragMime("garbage");
        QVERIFY(!sceneDrop(garbage.get(), onNext));
        QVERIFY(!mainBlock()->m_next);
        QVERIFY(!projectModified);

        QSignalSpy mouse(&view(), &KTProgramView::mouseSignal);
        // The key held before the drop is the one the new block receives, so the map lookup finds
        // it.
        const int key = nextModuleKey;
        const auto mime = paletteDragMime(MoveWaitModuleId);
        sceneDrop(mime.get(), onNext);
        supermodule* added = moduleMap.value(key);
        QVERIFY(added);
        QCOMPARE(added->m_moduleKey, key);
        QCOMPARE(mainBlock()->m_next, added);
        QCOMPARE(added->opacity(), 1.0);
        QVERIFY(projectModified);
        QCOMPARE(mouse.last().first().toInt(), 5);
    }
};

// QTEST_MAIN provides main with the application object the graphics view needs.
QTEST_MAIN(TestCanvasDrop)
#include "tst_canvasdrop.moc"
