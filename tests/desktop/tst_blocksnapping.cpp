/*
 * Checks how connector items are laid out on blocks and how CollisionDetection links a dragged
 * block into a free connector of another chain. Blocks get their connectors from
 * createCollisionItems and createSideCollisionItems, as children at fixed offsets.
 * CollisionDetection then picks one visible, untaken connector that the block overlaps and that
 * does not belong to the block's own chain. It sets the owner's m_next or m_left and the block's
 * m_parent, and reports the owner and a kind through its out-parameters. Positions change only
 * after a later updateTree or relayout.
 */
#include "collisionitem.h"
#include "mainmodule.h"
#include "testblocks.h"

#include <QGraphicsScene>
#include <QtTest>

// Snapping a placed block onto a free connector of another block.
class TestBlockSnapping : public QObject
{
    Q_OBJECT

private slots:
    void connectorRectangleByKind_data();
    void connectorRectangleByKind();
    void defaultConnectorSets();
    void snapsOntoFreeNextConnectorOfStartBlock();
    void takenConnectorDoesNotQualify();
    void snapsIntoMouthOfEmptyContainerAsLeft();
    void alreadyLinkedBlockKeepsLinksAndOutputs();
    void chainNeverSnapsOntoItself();
    void leavingInnerChainUnlinksAndRelaysFormerParent();
    void topmostConnectorWins();
    void connectorsOfHiddenChainsDoNotQualify();
    void movingFromNextToInnerChainOfSameBlock();
    void noBlockSnapsBehindEndlessContainer();
};

// Kinds 0, 2, 3 and 4 are expected to give a 60 by 60 box, and kinds 1 and 5 an empty box with no
// role text. The container connector (kind 4) carries the same "Left" role as the side-left one.
void TestBlockSnapping::connectorRectangleByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QString>("place");
    QTest::newRow("next") << 0 << QRectF(0, 0, 60, 60) << "Next";
    QTest::newRow("kind 1") << 1 << QRectF() << "";
    QTest::newRow("side left") << 2 << QRectF(0, 0, 60, 60) << "Left";
    QTest::newRow("side right") << 3 << QRectF(0, 0, 60, 60) << "Right";
    QTest::newRow("container left") << 4 << QRectF(0, 0, 60, 60) << "Left";
    QTest::newRow("kind 5") << 5 << QRectF() << "";
}

// Whatever the kind, each connector is expected to sit at z 10, above its owner, and to be a child
// of the block passed in.
void TestBlockSnapping::connectorRectangleByKind()
{
    QFETCH(int, kind);
    QFETCH(QRectF, rect);
    QFETCH(QString, place);
    TestBlock owner;
    collisionItem connector(kind, &owner);
    QCOMPARE(connector.boundingRect(), rect);
    QCOMPARE(connector.data(ItemRoleKey).toString(), place);
    QCOMPARE(connector.zValue(), 10.0);
    QCOMPARE(connector.parentItem(), static_cast<QGraphicsItem*>(&owner));
}

void TestBlockSnapping::defaultConnectorSets()
{
    TestBlock block;
    QVERIFY(!block.m_nextItem);
    block.createCollisionItems();
    // The Next connector sits at (120, 30) on a plain test block, but at (140, 20) on a start
    // block.
    QCOMPARE(block.m_nextItem->pos(), QPointF(120, 30));
    QVERIFY(!block.m_leftItem && !block.m_rightItem);

    // Creating the set again replaces the connector rather than adding one.
    block.createCollisionItems();
    // Only collisionItem children are counted, so any other child items of the block cannot change
    // the expected total of one.
    int connectors = 0;
    for (QGraphicsItem* child : block.childItems())
        connectors += qgraphicsitem_cast<collisionItem*>(child) ? 1 : 0;
    QCOMPARE(connectors, 1);

    block.createSideCollisionItems();
    // The left connector lies a full connector width (60) outside the block's left edge, while the
    // right one starts at x 120, the same x as Next.
    QCOMPARE(block.m_leftItem->pos(), QPointF(-60, 40));
    QCOMPARE(block.m_rightItem->pos(), QPointF(120, 40));
    QCOMPARE(block.m_rightItem->data(ItemRoleKey).toString(), QStringLiteral("Right"));

    mainModule start(0, QString(), QString(), QString());
    start.createCollisionItems();
    QCOMPARE(start.m_nextItem->pos(), QPointF(140, 20));
}

void TestBlockSnapping::snapsOntoFreeNextConnectorOfStartBlock()
{
    QGraphicsScene scene;
    auto* start = addBlock<mainModule>(scene, QPointF(0, 0), 0, QString(), QString(), QString());
    // The start block sits at the origin, so its local connector offset is also the scene
    // rectangle the dragged block must overlap.
    QCOMPARE(start->m_nextItem->sceneBoundingRect(), QRectF(140, 20, 60, 60));
    auto* block = addBlock<TestBlock>(scene, QPointF(130, 10));

    supermodule* target = nullptr;
    int kind = -1;
    QVERIFY(block->CollisionDetection(&target, &kind));
    QCOMPARE(target, start);
    QCOMPARE(kind, 0);
    QCOMPARE(start->m_next, block);
    QCOMPARE(block->m_parent, start);
    QCOMPARE(block->pos(), QPointF(130, 10)); // snapping does not move it

    // updateTree is what places the block: its x follows the connector's x of 140, and its y lines
    // up with the start block's top at 0.
    block->updateTree();
    QCOMPARE(block->pos(), QPointF(140, 0));
}

void TestBlockSnapping::takenConnectorDoesNotQualify()
{
    QGraphicsScene scene;
    auto* start = addBlock<mainModule>(scene, QPointF(0, 0), 0, QString(), QString(), QString());
    auto* other = addBlock<TestBlock>(scene, QPointF());
    start->appendModule(other);
    start->relayout();
    auto* block = addBlock<TestBlock>(scene, QPointF(130, 10));

    // Sentinel out-values show that a failed detection writes nothing through target and kind.
    auto* target = reinterpret_cast<supermodule*>(0x1);
    int kind = 77;
    QVERIFY(!block->CollisionDetection(&target, &kind));
    QCOMPARE(target, reinterpret_cast<supermodule*>(0x1));
    QCOMPARE(kind, 77);
    QVERIFY(!block->m_parent);
    QCOMPARE(start->m_next, other);
    QCOMPARE(other->m_parent, start);
}

void TestBlockSnapping::snapsIntoMouthOfEmptyContainerAsLeft()
{
    QGraphicsScene scene;
    auto* loop = addBlock<TestHeadContainer>(scene, QPointF(0, 0));
    // With the loop at the origin, its mouth connector spans x 100 to 160, and the block dropped
    // at (150, 40) falls inside it.
    QCOMPARE(loop->m_leftItem->sceneBoundingRect(), QRectF(100, 30, 60, 60));
    auto* block = addBlock<TestBlock>(scene, QPointF(150, 40));

    supermodule* target = nullptr;
    int kind = -1;
    QVERIFY(block->CollisionDetection(&target, &kind));
    QCOMPARE(target, loop);
    QCOMPARE(kind, 2); // although the connector is of kind 4
    QCOMPARE(loop->m_left, block);
    QCOMPARE(block->m_parent, loop);
    QVERIFY(!loop->m_next);
}

void TestBlockSnapping::alreadyLinkedBlockKeepsLinksAndOutputs()
{
    QGraphicsScene scene;
    auto* start = addBlock<mainModule>(scene, QPointF(0, 0), 0, QString(), QString(), QString());
    auto* block = addBlock<TestBlock>(scene, QPointF());
    auto* after = addBlock<TestBlock>(scene, QPointF());
    start->appendModule(block);
    block->appendModule(after);
    start->relayout();
    block->setPos(150, 5); // still over the start block's "Next" connector

    auto* target = reinterpret_cast<supermodule*>(0x2);
    int kind = 55;
    // A drop that lands back on the connector the block already holds counts as success. The
    // out-parameters keep their sentinels, and the links to start and to after stay as they were.
    QVERIFY(block->CollisionDetection(&target, &kind));
    QCOMPARE(target, reinterpret_cast<supermodule*>(0x2));
    QCOMPARE(kind, 55);
    QCOMPARE(start->m_next, block);
    QCOMPARE(block->m_parent, start);
    QCOMPARE(block->m_next, after);
}

void TestBlockSnapping::chainNeverSnapsOntoItself()
{
    QGraphicsScene scene;
    auto* a = addBlock<TestBlock>(scene, QPointF());
    auto* b = addBlock<TestBlock>(scene, QPointF());
    auto* c = addBlock<TestBlock>(scene, QPointF());
    a->appendModule(b);
    b->appendModule(c);
    a->relayout();
    // Drag the head over its own third block's "Next" connector (360, 30).
    a->setPos(310, 0);
    // The overlap is asserted first, so the refusal below can only come from the own-chain rule
    // and not from a miss.
    QVERIFY(a->collidesWithItem(c->m_nextItem));

    supermodule* target = nullptr;
    int kind = -1;
    QVERIFY(!a->CollisionDetection(&target, &kind));
    QVERIFY(!target);
    QVERIFY(!c->m_next);
    QVERIFY(!a->m_parent);
    QCOMPARE(a->m_next, b);
}

void TestBlockSnapping::leavingInnerChainUnlinksAndRelaysFormerParent()
{
    QGraphicsScene scene;
    auto* loop = addBlock<TestHeadContainer>(scene, QPointF(0, 0));
    auto* inner = addBlock<TestBlock>(scene, QPointF());
    auto* after = addBlock<TestBlock>(scene, QPointF());
    loop->insertLeftModule(inner);
    loop->appendModule(after);
    loop->relayout();
    // With inner in the mouth the loop is 20 units wider, so the block after it sits at 280. Once
    // inner leaves, the expected width is 260 and after moves back to 260.
    QCOMPARE(after->pos(), QPointF(280, 0));

    inner->setPos(1000, 1000);
    // Null out-parameters are accepted when only the unlinking matters.
    QVERIFY(!inner->CollisionDetection(nullptr, nullptr));
    QVERIFY(!inner->m_parent);
    QVERIFY(!loop->m_left);
    QCOMPARE(loop->boundingRect(), QRectF(0, -20, 260, 140));
    QCOMPARE(after->pos(), QPointF(260, 0));
}

void TestBlockSnapping::topmostConnectorWins()
{
    // Both stacking orders are tried, so the winner is decided by z-value and not by the order in
    // which the blocks were added.
    for (const bool firstOnTop : {true, false})
    {
        QGraphicsScene scene;
        auto* p = addBlock<TestBlock>(scene, QPointF(0, 0));
        auto* q = addBlock<TestBlock>(scene, QPointF(0, 80));
        p->setZValue(firstOnTop ? 1 : 0);
        q->setZValue(firstOnTop ? 0 : 1);
        // Overlaps p's connector (120, 30) and q's (120, 110).
        auto* block = addBlock<TestBlock>(scene, QPointF(150, 60));

        supermodule* target = nullptr;
        int kind = -1;
        QVERIFY(block->CollisionDetection(&target, &kind));
        QCOMPARE(target, firstOnTop ? p : q);
        QCOMPARE(block->m_parent, target);
        // Only one connector is taken: the lower block must stay without a next.
        QVERIFY(!(firstOnTop ? q : p)->m_next);
    }
}

void TestBlockSnapping::connectorsOfHiddenChainsDoNotQualify()
{
    // Chains of programs not shown (and the hidden insertion marker) are
    // hidden; a drop must never land on them.
    QGraphicsScene scene;
    auto* start = addBlock<mainModule>(scene, QPointF(0, 0), 0, QString(), QString(), QString());
    // Hiding the start block's tree hides its connectors, so the overlap at (130, 10) no longer
    // qualifies.
    start->setTreeVisible(false);
    auto* block = addBlock<TestBlock>(scene, QPointF(130, 10));
    QVERIFY(!block->CollisionDetection(nullptr, nullptr));
    QVERIFY(!start->m_next);
}

void TestBlockSnapping::movingFromNextToInnerChainOfSameBlock()
{
    QGraphicsScene scene;
    auto* loop = addBlock<TestHeadContainer>(scene, QPointF(0, 0));
    auto* block = addBlock<TestBlock>(scene, QPointF());
    loop->appendModule(block);
    loop->relayout();
    block->setPos(130, 40); // into the mouth, off the "Next" connector at (260, 30)

    supermodule* target = nullptr;
    int kind = -1;
    // The block moves from the loop's Next into its mouth: m_next is cleared and m_left is set,
    // with kind 2 reported as for any mouth.
    QVERIFY(block->CollisionDetection(&target, &kind));
    QCOMPARE(kind, 2);
    QCOMPARE(loop->m_left, block);
    QVERIFY(!loop->m_next);
}

void TestBlockSnapping::noBlockSnapsBehindEndlessContainer()
{
    QGraphicsScene scene;
    auto* endless = addBlock<TestEndlessContainer>(scene, QPointF(0, 0));
    // relayout runs first, so connector positions are settled before the block is placed at (270,
    // 10) past the container.
    endless->relayout();
    auto* block = addBlock<TestBlock>(scene, QPointF(270, 10));
    QVERIFY(!block->CollisionDetection(nullptr, nullptr));
    QVERIFY(!endless->m_next);
}

// QTEST_MAIN supplies main, which creates the application object that QGraphicsScene needs and
// runs every private slot in order.
QTEST_MAIN(TestBlockSnapping)
#include "tst_blocksnapping.moc"
