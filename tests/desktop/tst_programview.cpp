/*
 * Tests the program canvas view, which init builds fresh for each slot and cleanup destroys,
 * together with the globals it sets up and clears: the start block, programHeadList, taskHeadList,
 * moduleMap, nextModuleKey and currentModule. TestBlock paints a flat colour, so blocks show
 * without pictures, and records the numbers and edits the view relays to it. CountingCommand shows
 * whether a key reached the undo stack, and KeyRecorder whether it reached the scene's focus item.
 * Blocks enter moduleMap through addBlock and are linked with chain. The slots then check scene
 * growth, chain heads, program switching and deletion, mouse picking, key routing, and that
 * deleted blocks leave no pointers in the view or the globals.
 */
#include "feedbackmodule.h"
#include "graphicsitem_param.h"
#include "ktprogramscene.h"
#include "ktprogramview.h"
#include "messageboxcatcher.h"
#include "modulesid.h"
#include "paletteblocks.h"
#include "programcanvas.h"
#include "programstate.h"
#include "selectablebutton.h"
#include "supermodule.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QUndoCommand>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace
{

// A plain block that paints a solid rectangle (so it shows without pictures)
// and records what the palette relays to it.
class TestBlock : public supermodule
{
public:
    // The type becomes the block's m_id, and clone passes it back together with colour and
    // rectangle, so a copy draws and reports the same. The default rectangle is 120x140.
    explicit TestBlock(int type, QColor colour = Qt::blue, QRectF rect = QRectF(0, 0, 120, 140))
        : supermodule(type, QString(), QString(), QStringLiteral("test")), m_colour(colour),
          m_rect(rect)
    {
        createCollisionItems();
    }

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->fillRect(m_rect, m_colour);
    }
    QString getCode() const override { return QStringLiteral("test();\n"); }
    QString getPythonCode() const override { return QString(); }
    void loadXml(const QDomElement& element) override { loadCommonXml(element); }
    void saveXml(QDomElement& parent, QDomDocument& doc) const override
    {
        appendModuleElement(parent, doc);
    }
    supermodule* clone() const override { return new TestBlock(m_id, m_colour, m_rect); }
    QDomElement paramElement() const override { return QDomElement(); }
    // Both overrides only append, so a slot can compare the exact sequence of calls the view
    // relayed.
    void OnSelectNumber(int n) override { m_numbers.append(n); }
    void onEditParam(int p_paramId, int p_value) override { m_edits.append({p_paramId, p_value}); }

    QColor m_colour;
    QRectF m_rect;
    QList<int> m_numbers;
    QList<QPair<int, int>> m_edits;
};

// An undo command that only counts, to see which shortcut reached the stack.
class CountingCommand : public QUndoCommand
{
public:
    // QUndoStack::push runs redo at once, so a single push already counts one redo.
    explicit CountingCommand(int* undos, int* redos) : m_undos(undos), m_redos(redos) {}
    void undo() override { ++*m_undos; }
    void redo() override { ++*m_redos; }

private:
    int* m_undos;
    int* m_redos;
};

// A focusable item that records the keys the scene hands it.
class KeyRecorder : public QGraphicsRectItem
{
public:
    // Without the focusable flag the scene could not make this item its focus item, and no keys
    // would reach it.
    KeyRecorder() : QGraphicsRectItem(0, 0, 10, 10) { setFlag(QGraphicsItem::ItemIsFocusable); }
    QList<int> m_keys;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // QTest presses the modifier keys themselves too.
        if (event->key() != Qt::Key_Control && event->key() != Qt::Key_Shift)
            m_keys.append(event->key());
    }
};

} // namespace

class TestProgramView : public QObject
{
    Q_OBJECT

private:
    // Resetting the pointer destroys the view, which is how cleanup and some slots check what the
    // view's destruction clears.
    std::unique_ptr<KTProgramView> m_view;

    KTProgramView& view() { return *m_view; }

    // A block in the view's scene, entered in moduleMap like a dropped one.
    TestBlock* addBlock(int type, int ownId = 0, QColor colour = Qt::blue)
    {
        auto* block = new TestBlock(type, colour);
        block->m_ownId = ownId;
        enterBlock(view(), block);
        return block;
    }

    // head -> blocks..., laid out from the head; opacities stay as they are.
    static void chain(supermodule* head, const QList<supermodule*>& blocks)
    {
        chainBlocks(head, blocks, ChainLayout::PositionsOnly);
    }

    supermodule* mainBlock() { return view().mainStartModule(); }

private slots:
    // The view starts hidden; slots that need mouse, keys or grabs show it themselves.
    void init() { m_view = freshProgramView(QSize(800, 600), ViewShown::No); }

    void cleanup() { m_view.reset(); }

    void initSetsUpStartBlockAndGlobals()
    {
        QCOMPARE(programViewInstance, m_view.get());
        supermodule* main = mainBlock();
        QVERIFY(main);
        QCOMPARE(main->m_id, 0);
        QCOMPARE(main->m_caption, QStringLiteral("主程序"));
        QCOMPARE(programHeadList, QList<supermodule*>{main});
        QCOMPARE(taskHeadList, QList<supermodule*>{main});
        // Entered under the first key, while the block's own key stays 0.
        QCOMPARE(moduleMap.value(1), main);
        QCOMPARE(main->m_moduleKey, 0);
        QCOMPARE(nextModuleKey, 2);

        FeedbackModule* feedback = view().feedbackModule();
        QVERIFY(feedback);
        QCOMPARE(feedback->scene(), view().scene());
        QVERIFY(!feedback->isVisible());
        QVERIFY(feedback->m_caption.isEmpty());
        QVERIFY(view().dropPreview().isNone());
        // An empty drop preview is marked by type -1 and distance 10000.
        QCOMPARE(view().dropPreview().m_type, -1);
        QCOMPARE(view().dropPreview().m_distance, 10000);

        QCOMPARE(view().sceneRect(), QRectF(0, 0, 10000, 10000));
        QCOMPARE(view().viewportUpdateMode(), QGraphicsView::FullViewportUpdate);
        QCOMPARE(view().zoom(), 1.0);
        QVERIFY(!view().selectModule());
        QVERIFY(!view().copyModule());
    }

    void startBlockStaysInsideTheSceneInASmallView()
    {
        // The slot's own view is built and dropped first, so the only view left is the child one
        // made below.
        m_view.reset();
        init();
        m_view.reset();
        // A child view is tiny until its window lays it out.
        QWidget window;
        auto* small = new KTProgramView(&window);
        supermodule* main = small->mainStartModule();
        // The scene rectangle must still hold the whole start block while the view is smaller than
        // it.
        QVERIFY(small->height() < main->boundingRect().height());
        QVERIFY(small->sceneRect().contains(main->sceneBoundingRect()));
    }

    // The window lays the view out only after the view has built its start
    // block; the block then moves to the middle of the view's height.
    void startBlockIsCentredOnceTheViewHasItsSize()
    {
        // The palette tables are built before any library block is made. The globals are reset
        // because the view made by init has just been destroyed.
        buildPaletteTables();
        m_view.reset();
        resetProgramGlobals();
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* canvas = new KTProgramView(&window);
        layout->addWidget(canvas);
        supermodule* main = canvas->mainStartModule();
        window.resize(900, 640);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int blockHeight = int(main->boundingRect().height());
        // Centring uses integer halves. For example, a view 640 high and a block 100 high put the
        // block's top at 320 - 50 = 270 in view coordinates, while x stays at 50.
        QCOMPARE(canvas->mapFromScene(main->pos()).y(), canvas->height() / 2 - blockHeight / 2);
        QCOMPARE(canvas->mapFromScene(main->pos()).x(), 50);

        // Once the program is touched, its start block stays where it is.
        supermodule* forward = addLibraryBlock(*canvas, ForwardModuleId);
        // Appending a block counts as touching the program, so the later resize leaves the start
        // block where it is.
        main->appendModule(forward);
        const QPointF kept = main->pos();
        window.resize(900, 800);
        QCoreApplication::processEvents();
        QCOMPARE(main->pos(), kept);
    }

    // A loop behind a start block at the top edge draws its top bar above
    // the row; the scene, and so the scrolling, must reach it.
    void sceneReachesALoopTopBarAboveTheStartBlock()
    {
        buildPaletteTables();
        supermodule* main = mainBlock();
        // At y 0, the loop's top bar reaches above zero, so its scene rectangle has a negative
        // top.
        main->setPos(50, 0);
        supermodule* loop = addLibraryBlock(view(), ForModuleId);
        main->appendModule(loop);
        main->relayout();
        QVERIFY(loop->sceneBoundingRect().top() < 0);
        // Events are processed so the scene rectangle is recomputed before both it and the view's
        // rectangle are checked.
        QCoreApplication::processEvents();
        QVERIFY(view().scene()->sceneRect().contains(loop->sceneBoundingRect()));
        QVERIFY(view().sceneRect().contains(loop->sceneBoundingRect()));
    }

    // The scene grows with a block as it moves, as it enters and as a
    // container widens, before any event is processed; it never shrinks.
    void sceneGrowsWithTheBlocksThatChange()
    {
        buildPaletteTables();
        const QRectF start = view().scene()->sceneRect();
        supermodule* loose = addLibraryBlock(view(), ForwardModuleId, QPointF(-300, -200));
        QVERIFY(view().scene()->sceneRect().contains(loose->sceneBoundingRect()));
        // No events are processed from here on, so growth must happen as blocks move, enter and
        // widen. The grown rectangle must still cover the block's first place at (-300, -200),
        // since the scene never shrinks.
        loose->setPos(12000, 15000);
        const QRectF grown = view().scene()->sceneRect();
        QVERIFY(grown.contains(loose->sceneBoundingRect()));
        QVERIFY(grown.contains(start));
        QVERIFY(grown.contains(QRectF(-300, -200, 120, 140)));

        // A loop at the far edge widens when a chain goes inside it.
        supermodule* loop = addLibraryBlock(view(), ForModuleId, QPointF(20000, 100));
        supermodule* inner = addLibraryBlock(view(), ForwardModuleId);
        chainBlocks(inner, {addLibraryBlock(view(), SpeedModuleId)});
        // Inserting a chain inside the loop widens it. Both its own rectangle and the rectangle of
        // its children must fit in the scene, and the view must use the scene's rectangle.
        loop->insertLeftModule(inner);
        QVERIFY(view().scene()->sceneRect().contains(loop->sceneBoundingRect()));
        QVERIFY(view().scene()->sceneRect().contains(
            loop->mapRectToScene(loop->childrenBoundingRect())));
        QCOMPARE(view().sceneRect(), view().scene()->sceneRect());
    }

    // Heads come in the scene's item order (topmost first) whatever their
    // places, z values and visibility; hidden ones take another road.
    void chainHeadsComeInTheScenesOrder_data()
    {
        QTest::addColumn<bool>("oneHidden");
        QTest::newRow("all shown") << false;
        QTest::newRow("one hidden") << true;
    }

    void chainHeadsComeInTheScenesOrder()
    {
        QFETCH(bool, oneHidden);
        QList<supermodule*> made;
        // The places are scattered, including far outside the start area, so any ordering by
        // position would differ from the scene's item order.
        const QList<QPointF> places = {{500, 500},    {-900, 40},  {520, 510},
                                       {30000, 9000}, {100, -700}, {505, 505}};
        for (const QPointF& place : places)
        {
            TestBlock* block = addBlock(100);
            block->setPos(place);
            made.append(block);
        }
        // The two chained blocks have a parent link, so they are not heads.
        chain(made.at(2), {addBlock(101), addBlock(102)});
        made.at(1)->setZValue(3);
        made.at(4)->setZValue(-1);
        if (oneHidden)
            made.at(5)->hide();

        QList<supermodule*> expected;
        // Expected heads are every supermodule without a parent, taken in the scene's descending
        // order, leaving out the placeholder: the six made here plus the start block.
        for (QGraphicsItem* item : view().scene()->items(Qt::DescendingOrder))
        {
            auto* block = qgraphicsitem_cast<supermodule*>(item);
            if (block && !block->m_parent && block != view().feedbackModule())
                expected.append(block);
        }
        QCOMPARE(expected.size(), made.size() + 1); // and the start block
        QCOMPARE(view().chainHeads(), expected);
    }

    // The scene's index divides the scene by the number of items it held
    // when it was first built, an almost empty canvas; a program grown far
    // beyond that is indexed anew, or each part of it would hold hundreds.
    void sceneIndexFollowsTheProgramsSize()
    {
        buildPaletteTables();
        // Asking for items forces the index to be built, so its depth can be read.
        view().scene()->items(QRectF(0, 0, 1, 1)); // the index is built
        const int small = view().scene()->bspTreeDepth();
        supermodule* last = mainBlock();
        for (int i = 0; i < 400; ++i)
        {
            supermodule* block = addLibraryBlock(view(), ForwardModuleId);
            last->appendModule(block);
            last = block;
        }
        mainBlock()->relayout();
        view().scene()->items(QRectF(0, 0, 1, 1));
        const int grown = view().scene()->bspTreeDepth();
        QVERIFY2(grown > small, qPrintable(QStringLiteral("%1 -> %2").arg(small).arg(grown)));

        // resetProgram clears the lists and map, and clearScene removes the blocks. After that, a
        // single block must lead to a shallower index.
        view().resetProgram();
        view().clearScene();
        addLibraryBlock(view(), ForwardModuleId);
        view().scene()->items(QRectF(0, 0, 1, 1));
        QVERIFY(view().scene()->bspTreeDepth() < grown);
    }

    void subProgramNamesHoldThirtyInOrder()
    {
        QCOMPARE(subProgramNames.size(), 30);
        for (int i = 0; i < subProgramNames.size(); ++i)
            QCOMPARE(subProgramNames.at(i).first, 404 + i);
        QCOMPARE(subProgramNames.at(0).second, QStringLiteral("子程序一"));
        QCOMPARE(subProgramNames.at(9).second, QStringLiteral("子程序十"));
        QCOMPARE(subProgramNames.at(10).second, QStringLiteral("子程序十一"));
        QCOMPARE(subProgramNames.at(19).second, QStringLiteral("子程序二十"));
        QCOMPARE(subProgramNames.at(29).second, QStringLiteral("子程序三十"));
    }

    void relaysReachOnlyALiveCurrentModule()
    {
        // No open panel: nothing to reach, nothing breaks.
        view().OnSelectNumberSignal(3);
        view().onEditParamSignal(1, 4);

        TestBlock* block = addBlock(100);
        currentModule = block;
        view().OnSelectNumberSignal(7);
        view().onEditParamSignal(1, 4);
        QCOMPARE(block->m_numbers, QList<int>{7});
        QCOMPARE(block->m_edits, (QList<QPair<int, int>>{{1, 4}}));

        // The answer to a panel whose block was deleted goes nowhere.
        supermodule::deleteTree(block);
        // deleteTree clears currentModule when it deletes that block, so the later relays reach
        // nothing.
        QVERIFY(!currentModule);
        view().OnSelectNumberSignal(8);
        view().onEditParamSignal(1, 5);
    }

    void resetProgramLeavesOnlyTheStartBlock()
    {
        TestBlock* sub = addBlock(404, 404);
        TestBlock* task = addBlock(401);
        programHeadList.append(sub);
        taskHeadList.append(task);
        addBlock(100);
        int undos = 0, redos = 0;
        view().undoStack()->push(new CountingCommand(&undos, &redos));

        view().resetProgram();

        QCOMPARE(programHeadList, QList<supermodule*>{mainBlock()});
        QCOMPARE(taskHeadList, QList<supermodule*>{mainBlock()});
        // The map is emptied, even of the start block's entry, and key numbering restarts at 1.
        QVERIFY(moduleMap.isEmpty());
        QCOMPARE(nextModuleKey, 1);
        QCOMPARE(view().undoStack()->count(), 0);
        // The blocks themselves stay until the canvas is cleared.
        QCOMPARE(sub->scene(), view().scene());

        // A block destroyed after the reset must not take a newer entry with it.
        TestBlock* next = addBlock(100);
        // The new block takes key 1 again, so old and new keys can coincide. Deleting the old
        // block must leave the new block's entry in place.
        QCOMPARE(next->m_moduleKey, 1);
        supermodule::deleteTree(sub);
        QCOMPARE(moduleMap.value(1), next);
    }

    void clearSceneKeepsOnlyTypeZeroBlocks()
    {
        TestBlock* a = addBlock(100);
        TestBlock* b = addBlock(104);
        chain(mainBlock(), {a, b});
        TestBlock* loose = addBlock(301);
        Q_UNUSED(loose);
        // The placeholder sits docked behind b, as during a drag.
        b->insertModule(view().feedbackModule());
        view().feedbackModule()->show();

        view().clearScene();

        const QList<supermodule*> left = canvasBlocks(view());
        // Only the start block and the placeholder remain, both unlinked. moduleMap keeps just the
        // start block's key 1.
        QCOMPARE(left.size(), 2);
        QVERIFY(left.contains(mainBlock()));
        QVERIFY(left.contains(view().feedbackModule()));
        QVERIFY(!mainBlock()->m_next);
        QVERIFY(!view().feedbackModule()->m_parent);
        QVERIFY(!view().feedbackModule()->isVisible());
        QCOMPARE(moduleMap.keys(), QList<int>{1}); // only the start block's entry
        QCOMPARE(view().chainHeads(), QList<supermodule*>{mainBlock()});
    }

    void chainHeadsAreUnlinkedBlocksWithoutThePlaceholder()
    {
        TestBlock* a = addBlock(100);
        chain(mainBlock(), {a});
        TestBlock* loose = addBlock(100);
        TestBlock* behindLoose = addBlock(100);
        chain(loose, {behindLoose});
        // A hidden head still counts, while behindLoose has a parent and is left out. The
        // placeholder is never a head.
        loose->hide(); // hidden chains count too

        const QList<supermodule*> heads = view().chainHeads();
        QCOMPARE(heads.size(), 2);
        QVERIFY(heads.contains(mainBlock()));
        QVERIFY(heads.contains(loose));
    }

    void switchingShowsOneProgramAtATime()
    {
        TestBlock* mainA = addBlock(100, 0);
        chain(mainBlock(), {mainA});
        TestBlock* subHead = addBlock(404, 0);
        TestBlock* subA = addBlock(100, 404);
        chain(subHead, {subA});
        programHeadList.append(subHead);
        TestBlock* taskHead = addBlock(401, 0);
        TestBlock* taskA = addBlock(100, 0);
        chain(taskHead, {taskA});
        taskHeadList.append(taskHead);
        TestBlock* looseMain = addBlock(100, 0);
        TestBlock* looseSub = addBlock(100, 404);
        // Opacity is updated only for the loose main block, giving it the dimmed look checked at
        // the end.
        looseMain->updateTreeOpacity();

        QSignalSpy updates(&view(), &KTProgramView::moduleUpdateSignal);

        // Switching to 404 shows the sub-program's chain and its loose block, and hides the main
        // program and the task chain. Each switch emits one update signal.
        view().OnSwitchProgram(modulesId(404));
        QCOMPARE(updates.count(), 1);
        for (supermodule* shown : QList<supermodule*>{subHead, subA, looseSub})
            QVERIFY2(shown->isVisible(), qPrintable(shown->m_caption));
        for (supermodule* hidden :
             QList<supermodule*>{mainBlock(), mainA, taskHead, taskA, looseMain})
            QVERIFY(!hidden->isVisible());
        QVERIFY(!view().feedbackModule()->isVisible());

        view().OnSwitchProgram(modulesId(0));
        QCOMPARE(updates.count(), 2);
        for (supermodule* shown :
             QList<supermodule*>{mainBlock(), mainA, taskHead, taskA, looseMain})
            QVERIFY(shown->isVisible());
        for (supermodule* hidden : QList<supermodule*>{subHead, subA, looseSub})
            QVERIFY(!hidden->isVisible());
        // A loose chain keeps its dimmed look; the placeholder stays hidden.
        QCOMPARE(looseMain->opacity(), 0.5);
        QVERIFY(!view().feedbackModule()->isVisible());
    }

    void deletingTheMainProgramIsRefused()
    {
        TestBlock* a = addBlock(100);
        chain(mainBlock(), {a});
        const int itemsBefore = view().programScene()->items().size();
        const QMap<int, supermodule*> mapBefore = moduleMap;
        QSignalSpy updates(&view(), &KTProgramView::moduleUpdateSignal);

        // The catcher takes the message box in place of a real dialog, so the refusal can be read
        // without blocking.
        MessageBoxCatcher catcher;
        catcher.arm();
        view().OnDelSub();

        QVERIFY(catcher.seen);
        QCOMPARE(catcher.title, QStringLiteral("提示"));
        QCOMPARE(catcher.text, QStringLiteral("主程序不能删除"));
        // A refusal changes nothing: the same scene items, map, heads and chain, and no update
        // signal.
        QCOMPARE(view().programScene()->items().size(), itemsBefore);
        QCOMPARE(moduleMap, mapBefore);
        QCOMPARE(programHeadList, QList<supermodule*>{mainBlock()});
        QCOMPARE(mainBlock()->m_next, a);
        QCOMPARE(updates.count(), 0);
    }

    void deletingASubProgramRemovesItsBlocksAndName()
    {
        TestBlock* subHead = addBlock(405, 0);
        TestBlock* subA = addBlock(100, 405);
        chain(subHead, {subA});
        programHeadList.append(subHead);
        TestBlock* looseSub = addBlock(100, 405);
        TestBlock* looseMain = addBlock(100, 0);
        TestBlock* otherHead = addBlock(406, 0);
        programHeadList.append(otherHead);

        // Key 405 is entry 405 - 404 = 1 in the names list, and the head's caption follows the
        // rename.
        view().renameSubProgram(405, QStringLiteral("巡线"));
        QCOMPARE(subProgramNames.at(1).second, QStringLiteral("巡线"));
        QCOMPARE(subHead->m_caption, QStringLiteral("巡线"));

        view().OnSwitchProgram(modulesId(405));
        QSignalSpy updates(&view(), &KTProgramView::moduleUpdateSignal);
        view().OnDelSub();

        const QList<supermodule*> left = canvasBlocks(view());
        // The sub-program's head, its chain and its loose block go. What remains is the start
        // block, the main program's loose block, the other sub-program's head and the placeholder.
        QCOMPARE(left.size(), 4);
        QVERIFY(left.contains(mainBlock()));
        QVERIFY(left.contains(looseMain));
        QVERIFY(left.contains(otherHead));
        QVERIFY(left.contains(view().feedbackModule()));
        QCOMPARE(programHeadList, (QList<supermodule*>{mainBlock(), otherHead}));
        // The name returns to the default for key 405.
        QCOMPARE(subProgramNames.at(1).second, QStringLiteral("子程序二"));
        QCOMPARE(moduleMap.values().count(subA), 0);
        QCOMPARE(moduleMap.values().count(looseSub), 0);
        // The main program is shown again.
        QVERIFY(mainBlock()->isVisible());
        // The other sub-program's head stays hidden because the main program is the one shown.
        QVERIFY(!otherHead->isVisible());
        QCOMPARE(updates.count(), 1);
    }

    void deletedBlocksLeaveNoPointerInTheView()
    {
        TestBlock* picked = addBlock(100);
        TestBlock* copied = addBlock(100);
        TestBlock* target = addBlock(100);
        TestBlock* head = addBlock(404);
        programHeadList.append(head);
        view().setSelectModule(picked);
        view().m_copyModule = copied;
        // The view holds raw pointers to these blocks in the selection, the copy slot, the drop
        // preview and the candidate list.
        view().m_dropPreview = DropCandidate{target, DropCandidate::KindNext, 30};
        view().m_dropCandidates.append(DropCandidate{target, DropCandidate::KindNext, 30});
        view().m_dropCandidates.append(DropCandidate{copied, DropCandidate::KindLeft, 40});

        // Each pointer is cleared only when its own block goes: deleting picked leaves the copy,
        // and deleting copied leaves the preview's target.
        supermodule::deleteTree(picked);
        QVERIFY(!view().selectModule());
        QCOMPARE(view().copyModule(), copied);

        supermodule::deleteTree(copied);
        QVERIFY(!view().copyModule());
        QCOMPARE(view().dropPreview().m_target, target);

        // Losing the target resets the preview to its empty marks and empties the candidate list.
        supermodule::deleteTree(target);
        QVERIFY(view().dropPreview().isNone());
        QCOMPARE(view().dropPreview().m_type, -1);
        QCOMPARE(view().dropPreview().m_distance, 10000);
        QVERIFY(view().m_dropCandidates.isEmpty());

        supermodule::deleteTree(head);
        QCOMPARE(programHeadList, QList<supermodule*>{mainBlock()});

        // Keys and clicks that come afterwards find nothing to act on.
        view().show();
        QTest::keyClick(&view(), Qt::Key_Delete);
        QTest::keyClick(&view(), Qt::Key_Z, Qt::ControlModifier);
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, QPoint(790, 590));
        // Only the start block and the placeholder remain, so the delete key, undo and a click
        // found nothing else to act on.
        QCOMPARE(canvasBlocks(view()).size(), 2);
    }

    void pressPicksTheNearestBlockUnderTheCursor_data()
    {
        QTest::addColumn<QPointF>("scenePoint");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<int>("mouseState");
        // outer spans x 1000..1600, inner sits inside it at x 1100.
        QTest::newRow("inside inner block") << QPointF(1150, 1050) << "inner" << 0;
        QTest::newRow("outer only") << QPointF(1050, 1050) << "outer" << 0;
        // Here the press is within outer's area yet picks nothing, and still reports state 0
        // rather than the empty-canvas 6.
        QTest::newRow("400 right of outer edge") << QPointF(1450, 1250) << "" << 0;
        QTest::newRow("empty canvas") << QPointF(3000, 3000) << "" << 6;
    }

    void pressPicksTheNearestBlockUnderTheCursor()
    {
        QFETCH(QPointF, scenePoint);
        QFETCH(QString, picked);
        QFETCH(int, mouseState);

        auto* outer = new TestBlock(301, Qt::red, QRectF(0, 0, 600, 400));
        outer->m_caption = QStringLiteral("outer");
        outer->setPos(1000, 1000);
        view().programScene()->addItem(outer);
        auto* inner = new TestBlock(100, Qt::green);
        inner->m_caption = QStringLiteral("inner");
        inner->setPos(1100, 1000);
        inner->setZValue(1);
        view().programScene()->addItem(inner);

        // The view is shown and centred so the scene point falls inside the viewport and its
        // mapped position can be clicked.
        view().show();
        view().centerOn(scenePoint);
        currentModule = outer;
        QSignalSpy mouse(&view(), &KTProgramView::mouseSignal);

        const QPoint at = view().mapFromScene(scenePoint);
        QTest::mousePress(view().viewport(), Qt::LeftButton, {}, at);

        const QString pickedName =
            view().selectModule() ? view().selectModule()->m_caption : QString();
        QCOMPARE(pickedName, picked);
        QVERIFY(!mouse.isEmpty());
        QCOMPARE(mouse.first().first().toInt(), mouseState);
        // Only a press on empty canvas closes the panel's link to its block.
        QCOMPARE(currentModule == nullptr, mouseState == 6);

        QTest::mouseRelease(view().viewport(), Qt::LeftButton, {}, at);
        // A release reports state 2 whatever the press picked.
        QCOMPARE(mouse.last().first().toInt(), 2);
        // The global is cleared so the next slot starts without a pointer into this slot's scene.
        currentModule = nullptr;
    }

    void pressDeselectsTheNumberButtonAndClosesThePopup()
    {
        TestBlock* block = addBlock(100);
        chain(mainBlock(), {block});
        view().show();
        view().centerOn(block);

        SelectableButton button;
        button.setSelected(true);
        // Selecting a SelectableButton makes it the global selectedButton.
        QCOMPARE(selectedButton, &button);
        block->OnSetParam(0);
        QVERIFY(paramItem);
        QVERIFY(paramItem->isVisible());

        // A press anywhere else deselects the button and closes the pop-up.
        const QPoint onBlock = view().mapFromScene(block->sceneBoundingRect().center());
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, onBlock);
        QVERIFY(!selectedButton);
        QVERIFY(!button.isSelected());
        QVERIFY(!paramItem->isVisible());

        // A press on the pop-up's own background (between its buttons) keeps it open.
        block->OnSetParam(0);
        if (paramItem->boundingRect().isEmpty())
            QSKIP("the pop-up's background picture is not in the resources yet");
        QPoint onPopup(-1, -1);
        // The scan looks for a viewport pixel whose topmost item is the pop-up itself rather than
        // one of its button proxies, which is the pop-up's background between buttons.
        const QRect popupArea = view().mapFromScene(paramItem->sceneBoundingRect()).boundingRect();
        for (int y = popupArea.top(); y <= popupArea.bottom() && onPopup.x() < 0; ++y)
        {
            for (int x = popupArea.left(); x <= popupArea.right(); ++x)
            {
                const QList<QGraphicsItem*> under = view().items(QPoint(x, y));
                if (!under.isEmpty() && under.first() == paramItem)
                {
                    onPopup = QPoint(x, y);
                    break;
                }
            }
        }
        QVERIFY(onPopup.x() >= 0);
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, onPopup);
        QVERIFY(paramItem->isVisible());
    }

    void releaseRepaintsTheWholeScene()
    {
        // Blocks change their face without asking for a repaint; the release does it.
        view().show();
        QSignalSpy changed(view().programScene(), &QGraphicsScene::changed);
        const QPoint empty(790, 590);
        // The press and its events are processed and the spy cleared first, so only changes caused
        // by the release are counted.
        QTest::mousePress(view().viewport(), Qt::LeftButton, {}, empty);
        QCoreApplication::processEvents();
        changed.clear();
        QTest::mouseRelease(view().viewport(), Qt::LeftButton, {}, empty);
        QTRY_VERIFY(!changed.isEmpty());
        bool wholeScene = false;
        for (const QList<QVariant>& emission : qAsConst(changed))
        {
            for (const QRectF& rect : emission.first().value<QList<QRectF>>())
                wholeScene = wholeScene || rect.contains(view().sceneRect());
        }
        QVERIFY(wholeScene);
    }

    void keysReachTheSceneBeforeTheShortcuts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("undos");
        QTest::addColumn<int>("redos");
        // One command is pushed (one redo); for Ctrl+Y it is undone first.
        QTest::newRow("Ctrl+Z undoes") << int(Qt::Key_Z) << int(Qt::ControlModifier) << 1 << 1;
        QTest::newRow("Ctrl+Shift+Z nothing")
            << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier) << 0 << 1;
        QTest::newRow("plain Z nothing") << int(Qt::Key_Z) << int(Qt::NoModifier) << 0 << 1;
        // The undo here is not counted because undone is reset; the Ctrl+Y redo then brings redos
        // from 1 to 2.
        QTest::newRow("Ctrl+Y redoes") << int(Qt::Key_Y) << int(Qt::ControlModifier) << 0 << 2;
    }

    void keysReachTheSceneBeforeTheShortcuts()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, undos);
        QFETCH(int, redos);

        int undone = 0, redone = 0;
        view().undoStack()->push(new CountingCommand(&undone, &redone));
        if (key == Qt::Key_Y)
        {
            view().undoStack()->undo();
            undone = 0;
        }

        auto* recorder = new KeyRecorder;
        view().programScene()->addItem(recorder);
        view().show();
        QVERIFY(QTest::qWaitForWindowExposed(&view()));
        view().activateWindow();
        view().setFocus();
        // Focus goes to the recorder after the window is exposed and active, so the scene passes
        // it the key while the undo stack still gets the shortcut.
        view().programScene()->setFocusItem(recorder);

        QTest::keyClick(&view(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        // Every key, including the shortcuts, must also reach the scene's focus item.
        QCOMPARE(recorder->m_keys, QList<int>{key});
        QCOMPARE(undone, undos);
        QCOMPARE(redone, redos);
    }

    void viewShowsTheStartBlockAndItsChain()
    {
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
        QList<supermodule*> blocks;
        for (const QColor& colour : colours)
            blocks.append(addBlock(100, 0, colour));
        // The three blocks follow the start block in red, green, blue order.
        chain(mainBlock(), blocks);
        view().resize(1000, 500);
        view().show();
        // Centring on the middle block keeps all three in the 1000-wide view.
        view().centerOn(blocks.at(1));

        const QImage image = view().grab().toImage();
        QVERIFY(!image.isNull());

        // Each block shows in its own colour where the view maps it.
        for (int i = 0; i < blocks.size(); ++i)
        {
            const QPoint centre = view().mapFromScene(blocks.at(i)->sceneBoundingRect().center());
            QVERIFY(image.rect().contains(centre));
            // Each block is checked by the pixel at its centre, mapped from the scene.
            QCOMPARE(QColor(image.pixel(centre)), colours.at(i));
        }
        // And the blocks are laid out one behind the other, not stacked.
        QVERIFY(blocks.at(0)->x() > mainBlock()->x());
        QVERIFY(blocks.at(1)->x() > blocks.at(0)->x());

        // The start block draws its picture: its area is not one flat colour.
        if (QPixmap(QStringLiteral(":/main.png")).isNull())
            QSKIP("the start block's picture is not in the resources yet");
        const QRect startArea = view()
                                    .mapFromScene(mainBlock()->sceneBoundingRect())
                                    .boundingRect()
                                    .intersected(image.rect());
        QVERIFY(!startArea.isEmpty());
        const QRgb first = image.pixel(startArea.topLeft());
        bool varied = false;
        // One pixel that differs from the first is enough to show a picture rather than a flat
        // fill.
        for (int y = startArea.top(); y <= startArea.bottom() && !varied; ++y)
        {
            for (int x = startArea.left(); x <= startArea.right() && !varied; ++x)
                varied = image.pixel(x, y) != first;
        }
        QVERIFY(varied);
    }

    void destroyingTheViewLeavesNoDanglingGlobals()
    {
        TestBlock* a = addBlock(100);
        chain(mainBlock(), {a});
        // currentModule is set so that destroying the view has to clear it too.
        currentModule = a;
        // Destroying the view clears the view pointer, both head lists, the map and currentModule.
        m_view.reset();
        QVERIFY(!programViewInstance);
        QVERIFY(programHeadList.isEmpty());
        QVERIFY(taskHeadList.isEmpty());
        QVERIFY(moduleMap.isEmpty());
        QVERIFY(!currentModule);
    }
};

QTEST_MAIN(TestProgramView)
#include "tst_programview.moc"
