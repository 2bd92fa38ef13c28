// Moving chains with the mouse, docking them, throwing them away, the
// clipboard rule of a click, deleting and parameter edits.

#include "canvasdocking.h"
#include "canvasevents.h"
#include "clipboard.h"
#include "feedbackmodule.h"
#include "graphicsitem_param.h"
#include "ktprogramview.h"
#include "modulesid.h"
#include "paletteblocks.h"
#include "programcanvas.h"
#include "programstate.h"
#include "selectablebutton.h"
#include "supermodule.h"
#include "testblocks.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Qt Test case for mouse and keyboard work on the program canvas. init() gives each slot its own
// view and cleanup() destroys it. The slots also read global state such as projectModified,
// moduleMap and currentModule, which init() itself does not touch.
class TestCanvasInteraction : public QObject
{
    Q_OBJECT

private:
    // Owned here; cleanup() releases it, so each test's blocks go away with the view before the
    // next init() builds another.
    std::unique_ptr<KTProgramView> m_view;
    KTProgramView& view() { return *m_view; }
    // Looked up through the view on every call, so it always refers to the start block of the
    // current view.
    supermodule* mainBlock() { return view().mainStartModule(); }

    // With the default pos the block is placed at the scene origin; the chaining helpers then
    // decide where it ends up.
    supermodule* add(int type, QPointF pos = QPointF())
    {
        return addLibraryBlock(view(), type, pos);
    }

private slots:
    // Runs once before all tests, not per test, so the palette tables are shared by every slot.
    void initTestCase() { buildPaletteTables(); }

    void init()
    {
        m_view = freshProgramView();
        // Centres on a point 400 right of and 100 below the start block, so blocks chained to its
        // right lie inside the viewport where simulated mouse presses can reach them.
        m_view->centerOn(mainBlock()->scenePos() + QPointF(400, 100));
        // Empties the system clipboard so a copy left by an earlier test cannot affect the
        // clipboard rules checked here.
        QGuiApplication::clipboard()->clear();
    }

    void cleanup() { m_view.reset(); }

    void draggingABlockTakesItsTailAndLeavesTheRest()
    {
        supermodule* a = add(ForwardModuleId);
        supermodule* b = add(StopMovingModuleId);
        supermodule* loop = add(ForModuleId);
        supermodule* inner = add(SpeedModuleId);
        chainBlocks(mainBlock(), {a, b, loop});
        loop->insertLeftModule(inner);
        mainBlock()->updateTree();
        // The offsets are taken before the drag, so the checks after the drop prove that the whole
        // tail moved rigidly with b.
        const QPointF offsetOfLoop = loop->pos() - b->pos();
        const QPointF offsetOfInner = inner->pos() - b->pos();

        const QPoint from = gripOf(view(), b);
        // After the drop b's grip must sit exactly on this point, which shows that the drop landed
        // on open canvas without snapping to a connector.
        const QPoint to = from + QPoint(40, 150);
        dragWithMouse(view(), from, to);

        // a loses its successor and b has no parent, so b now heads a loose chain that still
        // carries loop and its inner block.
        QVERIFY(!a->m_next);
        QVERIFY(!b->m_parent);
        QCOMPARE(b->m_next, loop);
        QCOMPARE(loop->m_left, inner);
        QCOMPARE(loop->pos() - b->pos(), offsetOfLoop);
        QCOMPARE(inner->pos() - b->pos(), offsetOfInner);
        QCOMPARE(gripOf(view(), b), to);
        // A loose chain is dimmed, the chain it left is not.
        QCOMPARE(b->opacity(), 0.5);
        QCOMPARE(inner->opacity(), 0.5);
        QCOMPARE(a->opacity(), 1.0);
        // The drag raises the chain (to 10, see the docking test); after the drop it is back at 0.
        QCOMPARE(b->zValue(), 0.0);
        QVERIFY(projectModified);
        QVERIFY(!view().isDragging());
        // All drag state is reset: no drag in progress and no candidates left over.
        QVERIFY(view().dropCandidates().isEmpty());
    }

    // The candidates are the connectors of other blocks that the dragged
    // block's shape collides with, in the scene's collision order: over a
    // crowded area, among loops, dimmed and hidden chains and raised blocks,
    // wherever the block is put.
    void dropCandidatesAreTheCollidingConnectors()
    {
        // Setup: start → speed → loop[forward] → stop, plus a loose chain raised to z 5 and a
        // hidden chain, so the scan meets loops, dimmed, hidden and raised blocks.
        supermodule* loop = add(ForModuleId);
        supermodule* inner = add(ForwardModuleId);
        chainBlocks(mainBlock(), {add(SpeedModuleId), loop, add(StopMovingModuleId)});
        loop->insertLeftModule(inner);
        mainBlock()->updateTree();
        supermodule* loose = add(ForeverModuleId, mainBlock()->scenePos() + QPointF(60, 170));
        chainBlocks(loose, {add(ForwardModuleId)});
        supermodule* hidden = add(ForwardModuleId, mainBlock()->scenePos() + QPointF(200, 150));
        chainBlocks(hidden, {add(SpeedModuleId)});
        hidden->setTreeVisible(false);
        loose->setTreeZValue(5);

        supermodule* dragged = add(MoveWaitModuleId);
        chainBlocks(dragged, {add(SpeedModuleId)});
        // The grid starts 100 up and left of the start block and runs dx 0..900, dy 0..450 in
        // steps of 30: 31 × 16 = 496 positions.
        const QPointF origin = mainBlock()->scenePos() + QPointF(-100, -100);
        int compared = 0;
        for (int dx = 0; dx <= 900; dx += 30)
        {
            for (int dy = 0; dy <= 450; dy += 30)
            {
                dragged->setPos(origin + QPointF(dx, dy));
                // The tail is laid out after each move so that its connectors are in place before
                // collisions are read.
                dragged->layoutChain();
                QList<DropCandidate> expected;
                // The expected list is rebuilt independently from the scene's own collision order.
                // Only collisionItem children of a block count, and only when that block is
                // neither the placeholder nor part of the dragged chain.
                for (QGraphicsItem* item : dragged->collidingItems(Qt::IntersectsItemShape))
                {
                    auto* owner = qgraphicsitem_cast<supermodule*>(item->parentItem());
                    if (!qgraphicsitem_cast<collisionItem*>(item) || !owner ||
                        owner == view().feedbackModule() || dragged->containsModule(owner))
                        continue;
                    // The connector's ItemRoleKey data names its place; "Next" and "Left" map to
                    // their kinds and any other value counts as Right.
                    const QString place = item->data(ItemRoleKey).toString();
                    const int kind = place == QLatin1String("Next")   ? DropCandidate::KindNext
                                     : place == QLatin1String("Left") ? DropCandidate::KindLeft
                                                                      : DropCandidate::KindRight;
                    expected.append({owner, kind, connectorDistance(dragged, item)});
                }
                const QList<DropCandidate> found =
                    collectDropCandidates(dragged, mainBlock(), view().feedbackModule());
                // Entries are compared index by index, so the order of found must match collision
                // order as well as its contents.
                QCOMPARE(found.size(), expected.size());
                for (int i = 0; i < found.size(); ++i)
                {
                    QCOMPARE(found.at(i).m_target, expected.at(i).m_target);
                    QCOMPARE(found.at(i).m_type, expected.at(i).m_type);
                    QCOMPARE(found.at(i).m_distance, expected.at(i).m_distance);
                }
                compared += found.size();
            }
        }
        // More than 20 matched candidates in total, so the scan really crossed connectors instead
        // of trivially comparing empty lists.
        QVERIFY(compared > 20);
    }

    void aDraggedChainDocksIntoAGapWithItsTail()
    {
        supermodule* a = add(ForwardModuleId);
        supermodule* b = add(StopMovingModuleId);
        chainBlocks(mainBlock(), {a, b});
        supermodule* x = add(SpeedModuleId, mainBlock()->scenePos() + QPointF(0, 400));
        supermodule* y = add(MoveWaitModuleId);
        chainBlocks(x, {y});

        // Half way: the gap is open where the chain would land.
        const QPointF grip = x->scenePos() + QPointF(20, 20);
        // Target point: 30 below the top-left of the start block's Next connector, in scene
        // coordinates.
        const QPointF goal = mainBlock()->m_nextItem->mapToScene(QPointF(0, 30));
        // The mouse goes to the point that brings x's local (0,70) onto goal while the grip keeps
        // its (20,20) offset from x, i.e. grip + goal − (x.scenePos + (0,70)).
        const QPoint to = view().mapFromScene(grip + goal - (x->scenePos() + QPointF(0, 70)));
        pressLeft(view(), view().mapFromScene(grip));
        moveLeft(view(), to);
        // While the button is still held, the placeholder is spliced in between start and a as a
        // preview, and the dragged chain is raised to z 10.
        QCOMPARE(mainBlock()->m_next, view().feedbackModule());
        QCOMPARE(view().feedbackModule()->m_next, a);
        QCOMPARE(x->zValue(), 10.0);
        releaseLeft(view(), to);

        // On release x's whole chain replaces the placeholder: start → x → y → a → b.
        QCOMPARE(mainBlock()->m_next, x);
        QCOMPARE(x->m_next, y);
        QCOMPARE(y->m_next, a);
        QCOMPARE(a->m_next, b);
        // a is laid out right against y: its x equals y's x plus y's width.
        QCOMPARE(a->x(), y->x() + y->boundingRect().width());
        QCOMPARE(x->opacity(), 1.0);
        // After the drop the placeholder is hidden and unlinked from every chain.
        QVERIFY(!view().feedbackModule()->isVisible());
        QVERIFY(!view().feedbackModule()->m_parent);
    }

    void aDraggedBlockDocksInsideALoop()
    {
        supermodule* loop = add(ForModuleId);
        chainBlocks(mainBlock(), {loop});
        supermodule* x = add(SpeedModuleId, mainBlock()->scenePos() + QPointF(0, 400));
        // Docking on the loop's Left connector makes x the first block of the loop's body, with
        // the loop as its parent.
        dragOntoConnector(view(), x, loop, LeftConnectorKind);
        QCOMPARE(loop->m_left, x);
        QCOMPARE(x->m_parent, loop);
    }

    void candidatesSkipTheOwnTreeAndThePlaceholder()
    {
        // Placed at 3000,3000, far from the main chain, so that only the blocks arranged here can
        // collide with a.
        supermodule* a = add(ForwardModuleId, QPointF(3000, 3000));
        supermodule* b = add(StopMovingModuleId);
        chainBlocks(a, {b});
        supermodule* other = add(SpeedModuleId);
        // Both b's and other's "Next" connector lie over a.
        b->setPos(a->pos() - QPointF(b->boundingRect().width(), 0));
        other->setPos(a->pos() - QPointF(other->boundingRect().width(), 10));
        FeedbackModule* placeholder = view().feedbackModule();
        placeholder->show();
        // The placeholder also sits left of a, 10 lower, while other sits 10 higher; all three
        // Next connectors overlap a.
        placeholder->setPos(a->pos() - QPointF(placeholder->boundingRect().width(), -10));

        // b belongs to a's own chain and the placeholder is excluded, so other is the only
        // candidate left.
        const QList<DropCandidate> found = collectDropCandidates(a, mainBlock(), placeholder);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().m_target, other);
        QCOMPARE(found.first().m_type, int(NextConnectorKind));
        QCOMPARE(found.first().m_distance, connectorDistance(a, other->m_nextItem));
        // The start block never docks.
        mainBlock()->setPos(a->pos());
        // Even placed right over a, the start block yields no candidates.
        QVERIFY(collectDropCandidates(mainBlock(), mainBlock(), placeholder).isEmpty());
        placeholder->hide();
    }

    // Each row gives candidate distances and the index of the expected winner; −1 expects no
    // target at all.
    void nearestCandidateWins_data()
    {
        QTest::addColumn<QList<int>>("distances");
        QTest::addColumn<int>("winner");
        QTest::newRow("none") << QList<int>{} << -1;
        QTest::newRow("nearest") << QList<int>{60, 20, 40} << 1;
        QTest::newRow("first of equals") << QList<int>{30, 30} << 0;
        // A single candidate at distance 10000 is not chosen, so this distance counts as no
        // candidate.
        QTest::newRow("at the none distance") << QList<int>{10000} << -1;
    }

    void nearestCandidateWins()
    {
        QFETCH(QList<int>, distances);
        QFETCH(int, winner);
        // Three blocks are enough because no row lists more than three distances.
        TestBlock blocks[3];
        QList<DropCandidate> candidates;
        for (int i = 0; i < distances.size(); ++i)
            candidates.append(DropCandidate{&blocks[i], DropCandidate::KindNext, distances.at(i)});
        const DropCandidate best = nearestDropCandidate(candidates);
        // −1 expects a null target; otherwise the winner's address must match.
        QCOMPARE(best.m_target, winner < 0 ? nullptr : static_cast<supermodule*>(&blocks[winner]));
    }

    void aClickNeverDeletesAndOnlyARealDragIntoTheTrashDoes()
    {
        supermodule* a = add(ForwardModuleId, QPointF(3000, 3000));
        supermodule* b = add(StopMovingModuleId);
        chainBlocks(a, {b});
        // Scroll so that the chain's bottom edge lies just below the canvas.
        scrollBottomBelowCanvas(view(), b);
        // Precondition: b's bottom-left corner maps below the viewport, so only the drag distance
        // differs between the click and the drag below.
        QVERIFY(view().mapFromScene(b->sceneBoundingRect().bottomLeft()).y() >
                view().viewport()->height());
        QSignalSpy mouse(&view(), &KTProgramView::mouseSignal);

        const QPoint grip = gripOf(view(), b);
        // Press and release at the same point is a click: the chain is unchanged, b is still
        // mapped and the project is not marked modified.
        pressLeft(view(), grip);
        releaseLeft(view(), grip);
        QCOMPARE(a->m_next, b);
        QVERIFY(moduleMap.values().contains(b));
        QVERIFY(!projectModified);

        // Dragged a little, still reaching below the canvas: into the trash.
        const int bKey = b->m_moduleKey;
        // A drag of only 10 by 5 pixels, with the chain still reaching below the canvas, is enough
        // to delete it.
        dragWithMouse(view(), grip, grip + QPoint(10, 5));
        QVERIFY(!moduleMap.contains(bKey));
        QVERIFY(!a->m_next);
        QVERIFY(!mouse.isEmpty());
        // The trash drop emits mouseSignal with the single argument 4; the next test shows a drop
        // on the canvas emits 1 and never 4.
        QVERIFY(mouse.contains(QList<QVariant>{4}));
        // The deleted block leaves no selection behind.
        QVERIFY(!view().selectModule());
    }

    void aDragThatEndsOnTheCanvasKeepsTheBlock()
    {
        supermodule* a = add(ForwardModuleId);
        chainBlocks(mainBlock(), {a});
        QSignalSpy mouse(&view(), &KTProgramView::mouseSignal);
        dragWithMouse(view(), gripOf(view(), a), gripOf(view(), a) + QPoint(30, 60));
        QVERIFY(moduleMap.values().contains(a));
        QVERIFY(mouse.contains(QList<QVariant>{1}));
        QVERIFY(!mouse.contains(QList<QVariant>{4}));
    }

    void theStartBlockMovesItsChainButNeverReachesTheTrash()
    {
        supermodule* a = add(ForwardModuleId);
        chainBlocks(mainBlock(), {a});
        QSignalSpy mouse(&view(), &KTProgramView::mouseSignal);
        const QPoint from = gripOf(view(), mainBlock());
        // The start block is dragged to 200 pixels below the view's bottom. It stays in the scene
        // with its chain laid out behind it, and neither signal value is emitted.
        dragWithMouse(view(), from, QPoint(from.x(), view().height() + 200));
        QCOMPARE(mainBlock()->scene(), view().scene());
        QCOMPARE(mainBlock()->m_next, a);
        QCOMPARE(a->x(), mainBlock()->x() + mainBlock()->boundingRect().width());
        QVERIFY(!mouse.contains(QList<QVariant>{4}));
        QVERIFY(!mouse.contains(QList<QVariant>{1}));
    }

    // Each row pairs a clipboard format with whether a left click on empty canvas must remove that
    // content.
    void aLeftClickClearsOnlyThisProgramsClipboard_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("own blocks") << QString::fromLatin1(ModulesMimeType) << true;
        QTest::newRow("another program's text") << QStringLiteral("text/plain") << false;
        QTest::newRow("another program's picture") << QStringLiteral("image/png") << false;
    }

    void aLeftClickClearsOnlyThisProgramsClipboard()
    {
        QFETCH(QString, format);
        QFETCH(bool, cleared);
        supermodule* copied = add(ForwardModuleId);
        chainBlocks(mainBlock(), {copied});
        // A pending copy is set up directly, with its selection frame shown.
        view().m_copyModule = copied;
        copied->setTreeSelected(true);
        putOnClipboard(format, "keep me");

        // 600 below the start block, where no block was placed.
        const QPoint empty = view().mapFromScene(mainBlock()->scenePos() + QPointF(0, 600));
        pressLeft(view(), empty);
        releaseLeft(view(), empty);

        // The pending copy is cancelled either way.
        QVERIFY(!view().copyModule());
        QVERIFY(!copied->m_selectItem.isVisible());
        const QMimeData* now = QGuiApplication::clipboard()->mimeData();
        // The clipboard may be empty after the click, so now is checked for null. Only this
        // program's own format loses "keep me".
        QCOMPARE(now && now->data(format) == "keep me", !cleared);
        // No program-format data remains in any row; in the foreign rows none was ever put there.
        QVERIFY(!ClipBoard::hasFormat(QString::fromLatin1(ModulesMimeType)));
    }

    void deletingATreeClearsEveryPointerIntoIt()
    {
        supermodule* a = add(ForwardModuleId);
        supermodule* loop = add(ForModuleId);
        supermodule* inner = add(SpeedModuleId);
        supermodule* after = add(StopMovingModuleId);
        chainBlocks(mainBlock(), {a, loop, after});
        loop->insertLeftModule(inner);
        mainBlock()->updateTree();
        // Keys are saved because the pointers dangle once the tree is deleted.
        const QList<int> keys{loop->m_moduleKey, inner->m_moduleKey, after->m_moduleKey};

        // The copy: the blocks on the clipboard, then the mark on the chain.
        putOnClipboard(QString::fromLatin1(ModulesMimeType), "<vantrel/>");
        // The selection, pending copy and current module all point into the tree about to be
        // deleted (loop or inner).
        view().setSelectModule(loop);
        view().m_copyModule = inner;
        currentModule = inner;
        QSignalSpy updates(&view(), &KTProgramView::moduleUpdateSignal);
        // Deleting loop removes three blocks: loop, its inner block and after. Only a stays.
        const int blocksBefore = canvasBlocks(view()).size();

        view().deleteModule(loop);

        for (int key : keys)
            QVERIFY(!moduleMap.contains(key));
        QCOMPARE(canvasBlocks(view()).size(), blocksBefore - 3);
        QVERIFY(!a->m_next);
        QVERIFY(!view().selectModule());
        QVERIFY(!view().copyModule());
        QVERIFY(!currentModule);
        QVERIFY(!view().isDragging());
        QVERIFY(!ClipBoard::hasFormat(QString::fromLatin1(ModulesMimeType)));
        // The whole deletion emits exactly one moduleUpdateSignal.
        QCOMPARE(updates.count(), 1);
    }

    void theStartBlockAndNothingAreNeverDeleted()
    {
        QSignalSpy updates(&view(), &KTProgramView::moduleUpdateSignal);
        // A null pointer, the start block, and the Delete key with the start block selected must
        // each leave everything as it was and emit no update.
        view().deleteModule(nullptr);
        view().deleteModule(mainBlock());
        view().setSelectModule(mainBlock());
        QTest::keyClick(&view(), Qt::Key_Delete);
        QVERIFY(mainBlock());
        QCOMPARE(mainBlock()->scene(), view().scene());
        QCOMPARE(updates.count(), 0);

        supermodule* a = add(ForwardModuleId);
        chainBlocks(mainBlock(), {a});
        view().setSelectModule(a);
        // With an ordinary block selected, the Delete key removes it and emits one update.
        QTest::keyClick(&view(), Qt::Key_Delete);
        QVERIFY(!mainBlock()->m_next);
        QCOMPARE(updates.count(), 1);
    }

    void deletingWhileThePreviewIsOpenKeepsThePlaceholder()
    {
        supermodule* a = add(ForwardModuleId);
        chainBlocks(mainBlock(), {a});
        supermodule* x = add(SpeedModuleId, QPointF(4000, 4000));
        // A hand-made candidate (distance 5) is stored as the view's list before the preview is
        // shown, which splices the placeholder in after a.
        QList<DropCandidate> candidates{DropCandidate{a, DropCandidate::KindNext, 5}};
        view().m_dropCandidates = candidates;
        view().showDropPreview(candidates.first());
        QCOMPARE(a->m_next, view().feedbackModule());

        // Deleting the block the placeholder follows must not take the placeholder with it. It
        // stays in the scene, hidden, and the far-away x is untouched.
        view().deleteModule(a);
        QVERIFY(view().feedbackModule());
        QCOMPARE(view().feedbackModule()->scene(), view().scene());
        QVERIFY(!view().feedbackModule()->isVisible());
        QVERIFY(!mainBlock()->m_next);
        QCOMPARE(x->scene(), view().scene());
    }

    void everyParameterEditMarksTheProjectAndRefreshesTheCode()
    {
        auto* block = addBlock<TestNumberBlock>(*view().scene(), QPointF());
        chainBlocks(mainBlock(), {block});
        QSignalSpy updates(&view(), &KTProgramView::moduleUpdateSignal);

        // Nothing open: nothing edited.
        view().OnSelectNumberSignal('4');
        view().onEditParamSignal(1, 3);
        QVERIFY(!projectModified);
        QCOMPARE(updates.count(), 0);

        // Keypad and panels.
        currentModule = block;
        view().OnSelectNumberSignal('4');
        QVERIFY(projectModified);
        QCOMPARE(updates.count(), 1);
        // The flag is cleared between steps so that each check covers only the step just taken.
        projectModified = false;
        view().onEditParamSignal(1, 3);
        QVERIFY(projectModified);
        QCOMPARE(updates.count(), 2);

        // The pop-up under a block.
        projectModified = false;
        // OnSetParam(0) opens the pop-up held in paramItem; clicking its second button counts as
        // an edit.
        block->OnSetParam(0);
        QVERIFY(paramItem);
        QVERIFY(!paramItem->buttons().isEmpty());
        paramItem->buttons().at(1)->click();
        QVERIFY(projectModified);
        QCOMPARE(updates.count(), 3);

        // Typed keys into the number button, also after the first one.
        projectModified = false;
        // Selected and given focus through its proxy, so that key clicks on the view reach the
        // number button.
        block->m_button->setSelected(true);
        view().scene()->setFocusItem(block->m_proxy);
        block->m_button->setFocus();
        QTest::keyClick(&view(), Qt::Key_7);
        QCOMPARE(block->m_button->text(), QStringLiteral("7"));
        QVERIFY(projectModified);
        QCOMPARE(updates.count(), 4);
        projectModified = false;
        QTest::keyClick(&view(), Qt::Key_2);
        // The second digit is appended, giving "72", and counts as a separate edit.
        QCOMPARE(block->m_button->text(), QStringLiteral("72"));
        QVERIFY(projectModified);
        QCOMPARE(updates.count(), 5);
        // A key the button refuses edits nothing.
        projectModified = false;
        QTest::keyClick(&view(), Qt::Key_A);
        QVERIFY(!projectModified);
        QCOMPARE(updates.count(), 5);
        // Deselected so the button's state does not outlive the test.
        block->m_button->setSelected(false);
    }
};

QTEST_MAIN(TestCanvasInteraction)
#include "tst_canvasinteraction.moc"
