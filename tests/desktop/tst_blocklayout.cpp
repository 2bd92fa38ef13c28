/*
 * Checks where relayout puts each block of a chain and what geometry a container gets. The
 * data-driven slot builds one scenario in a scene with build, relayouts from the last listed
 * block, and compares every listed block's position. For rows with a container it also compares
 * the container's rectangle, its Next connector, its unionBounds result and, for tail containers,
 * the two face items. The other slots build small trees by hand. They cover relayout from an inner
 * block, container geometry before the first layout, bounds of an empty container, chain bounds
 * around a type 607 block, and the top line of a container after a start block.
 */
#include "collisionitem.h"
#include "mainmodule.h"
#include "testblocks.h"

#include <QGraphicsScene>
#include <QtTest>

// Chain layout from the head, both container kinds, nesting, and chain bounds.
class TestBlockLayout : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void relayoutFromInnerBlockLaysOutWholeTree();
    void containerBeforeFirstLayoutKeepsCreationGeometry();
    void emptyContainerBoundsOfZeroWidthBox();
    void chainBoundsStopsAtType607();
    void nextBlockKeepsTopLineWhateverItsHeight();
};

namespace
{
// Chooses which tree build creates; it travels through the data table as an int column and is cast
// back in layout.
enum Scenario
{
    PlainChain,
    StartBlockThenBlock,
    EmptyHeadWithNext,
    HeadHoldingOne,
    HeadHoldingTwoThenNext,
    TailHoldingOne,
    EmptyTailWithNext,
    HeadInsideHead,
};

// What build hands back to layout: the blocks to check, in the same order as the row's positions,
// plus the container and tail faces when the scenario has them.
struct Built
{
    QList<supermodule*> checked; // blocks whose positions the row lists
    // Stays null in scenarios without a container, which makes layout skip every container check.
    supermodule* container = nullptr;
    // Set only for tail containers, and read only when the row lists face positions.
    QGraphicsItem* face1 = nullptr;
    QGraphicsItem* face2 = nullptr;
};

// Next links are made through appendModule, but inner chains are wired by writing m_left and the
// child's m_parent directly, so no insert logic or layout runs here. Starting positions differ
// from the expected ones, so the comparison in layout shows that relayout moved each block.
Built build(Scenario scenario, QGraphicsScene& scene)
{
    Built b;
    const QPointF origin(0, 0);
    switch (scenario)
    {
    case PlainChain:
    {
        auto* a = addBlock<TestBlock>(scene, origin);
        auto* c = addBlock<TestBlock>(scene, QPointF(500, 500));
        auto* d = addBlock<TestBlock>(scene, QPointF(-70, 33));
        // Appending d to a again puts it after c, at the chain's end, not directly after a.
        a->appendModule(c);
        a->appendModule(d);
        b.checked = {a, c, d};
        break;
    }
    case StartBlockThenBlock:
    {
        auto* start = addBlock<mainModule>(scene, origin, 0, QStringLiteral(":/main.png"),
                                           QStringLiteral(":/main.png"), QStringLiteral("main"));
        auto* a = addBlock<TestBlock>(scene, QPointF(9, 9));
        start->appendModule(a);
        b.checked = {start, a};
        break;
    }
    case EmptyHeadWithNext:
    {
        auto* loop = addBlock<TestHeadContainer>(scene, origin);
        auto* next = addBlock<TestBlock>(scene, QPointF(3, 3));
        loop->appendModule(next);
        b.checked = {loop, next};
        b.container = loop;
        break;
    }
    case HeadHoldingOne:
    case TailHoldingOne:
    {
        supermodule* loop = nullptr;
        if (scenario == HeadHoldingOne)
        {
            loop = addBlock<TestHeadContainer>(scene, origin);
        }
        else
        {
            auto* tail = addBlock<TestTailContainer>(scene, origin);
            b.face1 = tail->m_conditionFace;
            b.face2 = tail->m_portFace;
            loop = tail;
        }
        auto* inner = addBlock<TestBlock>(scene, QPointF(7, 7));
        auto* next = addBlock<TestBlock>(scene, QPointF(7, 7));
        // Both sides of the inner link are set by hand, the container's m_left and the child's
        // m_parent, the same pair insertLeftModule sets.
        loop->m_left = inner;
        inner->m_parent = loop;
        loop->appendModule(next);
        b.checked = {loop, inner, next};
        b.container = loop;
        break;
    }
    case HeadHoldingTwoThenNext:
    {
        auto* loop = addBlock<TestHeadContainer>(scene, origin);
        auto* first = addBlock<TestBlock>(scene, QPointF(7, 7));
        auto* second = addBlock<TestBlock>(scene, QPointF(7, 7));
        auto* next = addBlock<TestBlock>(scene, QPointF(7, 7));
        loop->m_left = first;
        first->m_parent = loop;
        first->appendModule(second);
        loop->appendModule(next);
        b.checked = {loop, first, second, next};
        b.container = loop;
        break;
    }
    case EmptyTailWithNext:
    {
        auto* tail = addBlock<TestTailContainer>(scene, origin);
        auto* next = addBlock<TestBlock>(scene, QPointF(3, 3));
        tail->appendModule(next);
        b.checked = {tail, next};
        b.container = tail;
        b.face1 = tail->m_conditionFace;
        b.face2 = tail->m_portFace;
        break;
    }
    // No next block here; outer has to wrap inner, which itself wraps block.
    case HeadInsideHead:
    {
        auto* outer = addBlock<TestHeadContainer>(scene, origin);
        auto* inner = addBlock<TestHeadContainer>(scene, QPointF(5, 5));
        auto* block = addBlock<TestBlock>(scene, QPointF(5, 5));
        outer->m_left = inner;
        inner->m_parent = outer;
        inner->m_left = block;
        block->m_parent = inner;
        b.checked = {outer, inner, block};
        b.container = outer;
        break;
    }
    }
    return b;
}
} // namespace

void TestBlockLayout::layout_data()
{
    QTest::addColumn<int>("scenario");
    QTest::addColumn<QList<QPointF>>("positions");
    // Container only: its rectangle, its "Next" connector's x, and its bounds
    // from the box (x, y, x, y + 140) as left, top, right, bottom.
    QTest::addColumn<QRectF>("containerRect");
    QTest::addColumn<qreal>("nextConnectorX");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QList<QPointF>>("facePositions");

    // Builds a QRect from two corners so each row reads as left, top, right, bottom, the same
    // order unionBounds takes its four ints.
    const auto box = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); };
    using P = QList<QPointF>;

    // Rows without a container leave the container columns empty or zero; layout never reads them.
    QTest::newRow("three plain blocks")
        << int(PlainChain) << P{{0, 0}, {120, 0}, {240, 0}} << QRectF() << 0.0 << QRect() << P{};
    QTest::newRow("start block then block")
        << int(StartBlockThenBlock) << P{{0, 0}, {140, 0}} << QRectF() << 0.0 << QRect() << P{};
    // An empty head container is 260 wide, so its next block and its Next connector both sit at x
    // 260; the bounds run from the rectangle's top, -20, to the box's bottom, 140.
    QTest::newRow("empty head container")
        << int(EmptyHeadWithNext) << P{{0, 0}, {260, 0}} << QRectF(0, -20, 260, 140) << 260.0
        << box(0, -20, 260, 140) << P{};
    // The inner block starts at 120 and ends at 240, and the container reaches 280, so the next
    // block lands at 280; the rectangle grows from 140 to 160 high.
    QTest::newRow("head container holding one")
        << int(HeadHoldingOne) << P{{0, 0}, {120, 0}, {280, 0}} << QRectF(0, -20, 280, 160) << 280.0
        << box(0, -20, 280, 140) << P{};
    QTest::newRow("head container holding two")
        << int(HeadHoldingTwoThenNext) << P{{0, 0}, {120, 0}, {240, 0}, {400, 0}}
        << QRectF(0, -20, 400, 160) << 400.0 << box(0, -20, 400, 140) << P{};
    // In a tail container the inner chain starts at 40, not 120. The condition and port faces sit
    // on y 100 at 160 and 220, 20 right of where they sit when the container is empty (140, 200).
    QTest::newRow("tail container holding one")
        << int(TailHoldingOne) << P{{0, 0}, {40, 0}, {280, 0}} << QRectF(0, -20, 280, 160) << 280.0
        << box(0, -20, 280, 140) << P{{160, 100}, {220, 100}};
    QTest::newRow("empty tail container")
        << int(EmptyTailWithNext) << P{{0, 0}, {260, 0}} << QRectF(0, -20, 260, 140) << 260.0
        << box(0, -20, 260, 140) << P{{140, 100}, {200, 100}};
    // Each nesting level adds 20 above: outer's rectangle starts at -40, is 180 high and 440 wide,
    // and that width also places its Next connector.
    QTest::newRow("head container inside head container")
        << int(HeadInsideHead) << P{{0, 0}, {120, 0}, {240, 0}} << QRectF(0, -40, 440, 180) << 440.0
        << box(0, -40, 440, 140) << P{};
}

// Relayout starts from the last listed block, often a next or inner block rather than the head, so
// each row also depends on relayout reaching the blocks before it.
void TestBlockLayout::layout()
{
    QFETCH(int, scenario);
    QFETCH(QList<QPointF>, positions);
    QFETCH(QRectF, containerRect);
    QFETCH(qreal, nextConnectorX);
    QFETCH(QRect, bounds);
    QFETCH(QList<QPointF>, facePositions);

    QGraphicsScene scene;
    const Built built = build(Scenario(scenario), scene);
    built.checked.last()->relayout();

    // A row with the wrong number of positions fails here instead of indexing past the end in the
    // loop.
    QCOMPARE(built.checked.size(), positions.size());
    for (int i = 0; i < positions.size(); ++i)
        QCOMPARE(built.checked[i]->pos(), positions[i]);

    if (supermodule* c = built.container)
    {
        QCOMPARE(c->m_containerRect, containerRect);
        // The stored rectangle and boundingRect must agree.
        QCOMPARE(c->boundingRect(), containerRect);
        QVERIFY(c->m_nextItem);
        // The Next connector sits at y 30 on the container's right edge.
        QCOMPARE(c->m_nextItem->pos(), QPointF(nextConnectorX, 30));
        QVERIFY(c->m_leftItem);
        // The seed box has zero width at x 0 and spans y 0 to 140. unionBounds returns the union
        // and also writes it back through the four references, and both results are compared.
        int l = 0, t = 0, r = 0, b = 140;
        QCOMPARE(c->unionBounds(l, t, r, b), bounds);
        QCOMPARE(QRect(QPoint(l, t), QPoint(r, b)), bounds);
    }
    // Only tail rows list face positions; in the other rows the faces are null, so this guard must
    // stay.
    if (!facePositions.isEmpty())
    {
        QCOMPARE(built.face1->pos(), facePositions[0]);
        QCOMPARE(built.face2->pos(), facePositions[1]);
    }
}

// The start block at (10, 20) is 140 wide, so loop lands at 150 and inner at 150 + 120 = 270. A
// head container holding one block is 280 wide, so after lands at 430. chainBounds then runs from
// x 10 to 430 + 120 = 550, and from y 0 (20 above the container's 20) to 160.
void TestBlockLayout::relayoutFromInnerBlockLaysOutWholeTree()
{
    QGraphicsScene scene;
    auto* start = addBlock<mainModule>(scene, QPointF(10, 20), 0, QString(), QString(), QString());
    auto* loop = addBlock<TestHeadContainer>(scene, QPointF());
    auto* inner = addBlock<TestBlock>(scene, QPointF());
    auto* after = addBlock<TestBlock>(scene, QPointF());
    start->appendModule(loop);
    loop->m_left = inner;
    inner->m_parent = loop;
    loop->appendModule(after);

    inner->relayout();

    QCOMPARE(loop->pos(), QPointF(150, 20));
    QCOMPARE(inner->pos(), QPointF(270, 20));
    QCOMPARE(after->pos(), QPointF(430, 20));
    QCOMPARE(start->chainBounds(), QRect(QPoint(10, 0), QPoint(550, 160)));
}

// Before any layout, a head container is 280 wide with Left at 100 and no Right connector. The
// first relayout shrinks an empty one to 260 and moves Next with it, leaving Left at 100.
void TestBlockLayout::containerBeforeFirstLayoutKeepsCreationGeometry()
{
    QGraphicsScene scene;
    auto* head = addBlock<TestHeadContainer>(scene, QPointF());
    auto* tail = addBlock<TestTailContainer>(scene, QPointF());
    auto* endless = addBlock<TestEndlessContainer>(scene, QPointF());

    QCOMPARE(head->boundingRect(), QRectF(0, -20, 280, 140));
    QCOMPARE(head->m_nextItem->pos(), QPointF(280, 30));
    QCOMPARE(head->m_leftItem->pos(), QPointF(100, 30));
    QCOMPARE(head->m_leftItem->kind(), int(CollisionContainerLeft));
    QCOMPARE(head->m_leftItem->data(ItemRoleKey).toString(), QStringLiteral("Left"));
    QVERIFY(!head->m_rightItem);

    QCOMPARE(tail->m_leftItem->pos(), QPointF(40, 30));
    QCOMPARE(tail->m_nextItem->pos(), QPointF(280, 30));

    // The endless container has no Next connector at all.
    QVERIFY(!endless->m_nextItem);
    QCOMPARE(endless->m_leftItem->pos(), QPointF(100, 30));

    head->relayout();
    QCOMPARE(head->boundingRect(), QRectF(0, -20, 260, 140));
    QCOMPARE(head->m_nextItem->pos(), QPointF(260, 30));
    QCOMPARE(head->m_leftItem->pos(), QPointF(100, 30));
}

void TestBlockLayout::emptyContainerBoundsOfZeroWidthBox()
{
    // A box that already reaches past the empty container keeps its edges.
    QGraphicsScene scene;
    auto* loop = addBlock<TestHeadContainer>(scene, QPointF(10, 10));
    int l = -5, t = 50, r = 400, b = 300;
    // The container at (10, 10) has its rectangle 20 above, so its top is -10 and replaces the
    // box's 50. Its left 10, right 290 and bottom 130 lie inside -5, 400 and 300, so those edges
    // stay.
    QCOMPARE(loop->unionBounds(l, t, r, b), QRect(QPoint(-5, -10), QPoint(400, 300)));
}

// Three 120-wide blocks laid out from a, the middle one built with type 607. Each chainBounds
// covers a single block: a's stops before marker, and marker's and c's cover only themselves.
void TestBlockLayout::chainBoundsStopsAtType607()
{
    QGraphicsScene scene;
    auto* a = addBlock<TestBlock>(scene, QPointF());
    auto* marker = addBlock<TestBlock>(scene, QPointF(), QStringLiteral(""), 607);
    auto* c = addBlock<TestBlock>(scene, QPointF());
    a->appendModule(marker);
    marker->appendModule(c);
    a->relayout();

    QCOMPARE(a->chainBounds(), QRect(QPoint(0, 0), QPoint(120, 140)));
    QCOMPARE(marker->chainBounds(), QRect(QPoint(120, 0), QPoint(240, 140)));
    QCOMPARE(c->chainBounds(), QRect(QPoint(240, 0), QPoint(360, 140)));
    QVERIFY(chainHasType607(a));
    // Searching forward from c finds no type 607 block, since marker comes before c.
    QVERIFY(!chainHasType607(c));
    QCOMPARE(boundsFromLastType607(a), marker->chainBounds());
}

void TestBlockLayout::nextBlockKeepsTopLineWhateverItsHeight()
{
    QGraphicsScene scene;
    // The start block is 140 wide, which gives the container's expected x of 140.
    auto* start = addBlock<mainModule>(scene, QPointF(0, 50), 0, QString(), QString(), QString());
    auto* loop = addBlock<TestHeadContainer>(scene, QPointF());
    start->appendModule(loop);
    start->relayout();
    // The container's rectangle starts 20 above its position; the position
    // itself stays on the start block's top line.
    QCOMPARE(loop->pos(), QPointF(140, 50));
}

// Generates main, which runs every private slot. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TestBlockLayout)
#include "tst_blocklayout.moc"
