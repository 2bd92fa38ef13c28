/*
 * Tests how blocks link: appending to a chain, inserting a block or chain and what becomes of the
 * chain it displaces, filling a container's inner chains, and removing children. Further slots
 * cover whole-tree operations (containment, opacity, z value, visibility, selection, visiting
 * order, deletion, cloning). Others read inner chains back from XML, made either by
 * writeInnerChains or by hand. Several slots fill the global head lists, extraPaletteBlocks or the
 * palette tables; cleanup resets them after each slot, so no slot sees another's heads or palette
 * rows.
 */
#include "collisionitem.h"
#include "mainmodule.h"
#include "modulefactory.h"
#include "modulesid.h"
#include "paletteblocks.h"
#include "programstate.h"
#include "testblocks.h"

#include <QDomDocument>
#include <QGraphicsScene>
#include <QLoggingCategory>
#include <QtTest>

#include <algorithm>
#include <memory>

// Link changes (append, insert with a displaced chain, unlink) and tree walks.
class TestBlockLinks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void appendMakesFourthWithoutLayout();
    void linkTracesAreWrittenOnlyWhenAsked();
    void insertReattachesOrSetsAsideDisplacedChain_data();
    void insertReattachesOrSetsAsideDisplacedChain();
    void insertLeftIntoEmptyContainer();
    void insertLeftReattachesDisplacedInnerChain();
    void removeChildOfSecondInnerChain();
    void removeChildThatIsNoChildOnlyLaysOut();
    void containsModuleDeepAndNotParent();
    void treeOpacityFollowsProgramHeads_data();
    void treeOpacityFollowsProgramHeads();
    void treeZValueLeavesChildItems();
    void treeVisibleAndSelectedCoverInnerChains();
    void forEachInTreeWalksChainThenInnerChains();
    void deleteTreeDeletesInnerBlocksFirst();
    void cloneTreeCopiesLinksAndConnectors();
    void headQueries();
    void innerChainsReadBackWhatWasWritten();
    void readInnerChainsSkipsWhatMakesNoBlock();
    void readInnerChainsLeavesProgramRootsOutOfExtraRows();
};

namespace
{
struct Chain
{
    TestBlock* x;
    TestBlock* y;
    TestBlock* z;
};

// Unlike addBlock, the block comes straight from createModuleById, with no position or flags set
// here; the scene owns it once it is added.
supermodule* addMadeBlock(QGraphicsScene& scene, int type)
{
    supermodule* block = createModuleById(type);
    scene.addItem(block);
    return block;
}

// The node holding a "left" and a "right" element, as writeInnerChains writes it.
QDomElement innerChainsNode(QDomDocument& doc, const QString& left, const QString& right)
{
    // Both inner elements carry id -1, and the given strings are spliced in as child markup, so a
    // slot can feed module elements, text and comments in any mix.
    doc.setContent(
        QStringLiteral("<node><left id=\"-1\">%1</left><right id=\"-1\">%2</right></node>")
            .arg(left, right));
    return doc.documentElement();
}

// Follows m_next from head and collects each m_id; a null head gives an empty list, so an absent
// inner chain can be compared too.
QList<int> chainTypes(const supermodule* head)
{
    QList<int> types;
    for (; head; head = head->m_next)
        types << head->m_id;
    return types;
}

// Only x gets a set position; the relayout places the three at x 0, 120 and 240.
Chain threeBlocks(QGraphicsScene& scene)
{
    Chain c{addBlock<TestBlock>(scene, QPointF(0, 0)), addBlock<TestBlock>(scene, QPointF()),
            addBlock<TestBlock>(scene, QPointF())};
    c.x->appendModule(c.y);
    c.y->appendModule(c.z);
    c.x->relayout();
    return c;
}
} // namespace

// Qt runs this after every slot. buildPaletteTables runs after extraPaletteBlocks is cleared, so
// the row one slot moves out of paletteBlocks is restored.
void TestBlockLinks::cleanup()
{
    programHeadList.clear();
    taskHeadList.clear();
    extraPaletteBlocks.clear();
    buildPaletteTables();
}

// Appending to the head walks to the chain's end, so d follows z. Append alone does no layout, so
// d keeps (999, 999).
void TestBlockLinks::appendMakesFourthWithoutLayout()
{
    QGraphicsScene scene;
    const Chain c = threeBlocks(scene);
    auto* d = addBlock<TestBlock>(scene, QPointF(999, 999));
    c.x->appendModule(d);
    QCOMPARE(c.z->m_next, d);
    QCOMPARE(d->m_parent, c.z);
    QCOMPARE(d->pos(), QPointF(999, 999));
}

namespace
{
// Where keepTrace stores messages; it is null outside the one slot that installs the handler.
QStringList* tracedLines = nullptr;

// Keeps only debug-level messages and drops everything else.
void keepTrace(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (tracedLines && type == QtDebugMsg)
        tracedLines->append(message);
}
} // namespace

// Linking writes its debug trace; with the blocks' trace category filtered
// out (as the benchmarks do) nothing reaches the log.
void TestBlockLinks::linkTracesAreWrittenOnlyWhenAsked()
{
    QStringList lines;
    tracedLines = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(keepTrace);
    QGraphicsScene scene;
    threeBlocks(scene);
    // threeBlocks makes two appendModule calls, and two debug lines are expected, the first naming
    // supermodule::appendModule.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.first().contains(QStringLiteral("supermodule::appendModule")));

    lines.clear();
    // Filtering out debug for the blocks' category should silence the same calls. The rules and
    // the old handler are restored before the check, so a failed check leaves no handler
    // installed.
    QLoggingCategory::setFilterRules(QStringLiteral("stavlo.blocks.debug=false"));
    threeBlocks(scene);
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
    tracedLines = nullptr;
    QVERIFY(lines.isEmpty());
}

void TestBlockLinks::insertReattachesOrSetsAsideDisplacedChain_data()
{
    QTest::addColumn<bool>("endless");
    QTest::addColumn<int>("insertedLength");
    QTest::newRow("default block") << false << 1;
    QTest::newRow("chain of two") << false << 2;
    QTest::newRow("endless loop") << true << 1;
}

// For a plain block or chain, the displaced y and z are reattached after the last inserted block
// and shift right by 120 per inserted block. An endless container takes no next block, so the
// displaced chain is cut loose and moved aside.
void TestBlockLinks::insertReattachesOrSetsAsideDisplacedChain()
{
    QFETCH(bool, endless);
    QFETCH(int, insertedLength);

    QGraphicsScene scene;
    const Chain c = threeBlocks(scene);
    supermodule* p =
        endless
            ? static_cast<supermodule*>(addBlock<TestEndlessContainer>(scene, QPointF(500, 500)))
            : addBlock<TestBlock>(scene, QPointF(500, 500));
    // Grows a chain from p so that last is its end; with length 1 last stays p.
    supermodule* last = p;
    for (int i = 1; i < insertedLength; ++i)
    {
        last = addBlock<TestBlock>(scene, QPointF(700, 700));
        p->appendModule(last);
    }

    c.x->insertModule(p);

    QCOMPARE(c.x->m_next, p);
    QCOMPARE(p->m_parent, c.x);
    // p takes y's old place at x 120.
    QCOMPARE(p->pos(), QPointF(120, 0));
    if (!endless)
    {
        QCOMPARE(last->m_next, c.y);
        QCOMPARE(c.y->m_parent, last);
        // With two inserted blocks, y moves from 120 to 360 and z from 240 to 480.
        QCOMPARE(c.y->pos(), QPointF(120 + 120 * insertedLength, 0));
        QCOMPARE(c.z->pos(), QPointF(240 + 120 * insertedLength, 0));
    }
    else
    {
        QVERIFY(!p->m_next);
        QVERIFY(!c.y->m_parent);
        QCOMPARE(c.y->m_next, c.z);
        // Set aside 20 right of and h + 20 below where it stood.
        QCOMPARE(c.y->pos(), QPointF(140, 160));
        // z stays 120 right of y in the set-aside chain.
        QCOMPARE(c.z->pos(), QPointF(260, 160));
    }
}

// Inserting into an empty head container sets both links and lays out. inner lands at 120, and the
// container grows from 260 to 280, so after moves to 280 and still hangs on loop.
void TestBlockLinks::insertLeftIntoEmptyContainer()
{
    QGraphicsScene scene;
    auto* loop = addBlock<TestHeadContainer>(scene, QPointF(0, 0));
    auto* after = addBlock<TestBlock>(scene, QPointF());
    loop->appendModule(after);
    auto* inner = addBlock<TestBlock>(scene, QPointF(400, 400));

    loop->insertLeftModule(inner);

    QCOMPARE(loop->m_left, inner);
    QCOMPARE(inner->m_parent, loop);
    QVERIFY(!inner->m_next);
    QCOMPARE(inner->pos(), QPointF(120, 0));
    QCOMPARE(after->pos(), QPointF(280, 0));
    QCOMPARE(after->m_parent, loop);
}

// A second left insert goes in front and hangs the old inner chain after it: p at 40, old at 160.
// The tail container is then 400 wide, 120 more than with one block.
void TestBlockLinks::insertLeftReattachesDisplacedInnerChain()
{
    QGraphicsScene scene;
    auto* loop = addBlock<TestTailContainer>(scene, QPointF(0, 0));
    auto* old = addBlock<TestBlock>(scene, QPointF());
    loop->insertLeftModule(old);
    auto* p = addBlock<TestBlock>(scene, QPointF());

    loop->insertLeftModule(p);

    QCOMPARE(loop->m_left, p);
    QCOMPARE(p->m_next, old);
    QCOMPARE(old->m_parent, p);
    QCOMPARE(p->pos(), QPointF(40, 0));
    QCOMPARE(old->pos(), QPointF(160, 0));
    QCOMPARE(loop->boundingRect(), QRectF(0, -20, 400, 160));
}

// Removing the right child clears m_right and second's m_parent and leaves the left and next
// links. after lands at 280, the width of a head container holding one block.
void TestBlockLinks::removeChildOfSecondInnerChain()
{
    QGraphicsScene scene;
    auto* loop = addBlock<TestHeadContainer>(scene, QPointF(0, 0));
    auto* inner = addBlock<TestBlock>(scene, QPointF());
    auto* second = addBlock<TestBlock>(scene, QPointF());
    auto* after = addBlock<TestBlock>(scene, QPointF());
    loop->insertLeftModule(inner);
    loop->insertRightModule(second);
    loop->appendModule(after);
    loop->relayout();

    loop->removeChildModule(second);

    QVERIFY(!loop->m_right);
    QVERIFY(!second->m_parent);
    QCOMPARE(loop->m_left, inner);
    QCOMPARE(loop->m_next, after);
    QCOMPARE(after->pos(), QPointF(280, 0));
}

// z hangs on y, not on x, so removeChildModule unlinks nothing but still lays out, moving z from
// (5, 5) back to 240. A null child also leaves every link in place.
void TestBlockLinks::removeChildThatIsNoChildOnlyLaysOut()
{
    QGraphicsScene scene;
    const Chain c = threeBlocks(scene);
    c.z->setPos(5, 5);
    c.x->removeChildModule(c.z);
    QCOMPARE(c.y->m_next, c.z);
    QCOMPARE(c.z->m_parent, c.y);
    QCOMPARE(c.z->pos(), QPointF(240, 0));
    c.x->removeChildModule(nullptr);
    QCOMPARE(c.x->m_next, c.y);
}

// Tree: start, then outer. outer's left chain is beside followed by middle; middle holds
// innermost, and innermost holds deep.
void TestBlockLinks::containsModuleDeepAndNotParent()
{
    QGraphicsScene scene;
    auto* start = addBlock<TestBlock>(scene, QPointF());
    auto* outer = addBlock<TestHeadContainer>(scene, QPointF());
    auto* middle = addBlock<TestHeadContainer>(scene, QPointF());
    auto* innermost = addBlock<TestHeadContainer>(scene, QPointF());
    auto* deep = addBlock<TestBlock>(scene, QPointF());
    auto* beside = addBlock<TestBlock>(scene, QPointF());
    start->appendModule(outer);
    outer->insertLeftModule(beside);
    beside->appendModule(middle);
    middle->insertLeftModule(innermost);
    innermost->insertLeftModule(deep);

    // containsModule covers the block itself and its inner chains at any depth, but not blocks
    // before it. middle does not contain beside, which comes before it in the same inner chain.
    QVERIFY(outer->containsModule(deep));
    QVERIFY(outer->containsModule(outer));
    QVERIFY(!outer->containsModule(start));
    QVERIFY(!outer->containsModule(nullptr));
    QVERIFY(!middle->containsModule(beside));
    QVERIFY(isInInnerChain(deep));
    QVERIFY(!isInInnerChain(outer));
    QVERIFY(isAncestorOf(start, deep));
    // isAncestorOf is strict: a block is not its own ancestor.
    QVERIFY(!isAncestorOf(deep, deep));
    // chainHead climbs through both inner and next links up to start.
    QCOMPARE(deep->chainHead(), start);
    int depth = 0;
    // The depth comes back through the reference, which starts at 0.
    outer->innerNestingDepth(depth);
    QCOMPARE(depth, 2);
}

void TestBlockLinks::treeOpacityFollowsProgramHeads_data()
{
    QTest::addColumn<int>("headList"); // 0 none, 1 programHeadList, 2 taskHeadList
    QTest::addColumn<qreal>("opacity");
    QTest::newRow("hangs on no program head") << 0 << 0.5;
    QTest::newRow("program head") << 1 << 1.0;
    QTest::newRow("task head") << 2 << 1.0;
}

// Opacity is set from the inner block, yet the whole tree gets one value: 1 when the chain's head
// is in programHeadList or taskHeadList, 0.5 otherwise.
void TestBlockLinks::treeOpacityFollowsProgramHeads()
{
    QFETCH(int, headList);
    QFETCH(qreal, opacity);
    QGraphicsScene scene;
    auto* head = addBlock<TestBlock>(scene, QPointF());
    auto* loop = addBlock<TestHeadContainer>(scene, QPointF());
    auto* inner = addBlock<TestBlock>(scene, QPointF());
    head->appendModule(loop);
    loop->insertLeftModule(inner);
    if (headList == 1)
        programHeadList.append(head);
    if (headList == 2)
        taskHeadList.append(head);

    inner->updateTreeOpacity();
    for (supermodule* block : {static_cast<supermodule*>(head), static_cast<supermodule*>(loop),
                               static_cast<supermodule*>(inner)})
        QCOMPARE(block->opacity(), opacity);
}

void TestBlockLinks::treeZValueLeavesChildItems()
{
    QGraphicsScene scene;
    auto* loop = addBlock<TestTailContainer>(scene, QPointF());
    auto* inner = addBlock<TestNumberBlock>(scene, QPointF());
    loop->insertLeftModule(inner);

    // Each block in the tree gets 5, their Next connectors end at 10, and the number block's proxy
    // keeps 0.
    loop->setTreeZValue(5);

    QCOMPARE(loop->zValue(), 5.0);
    QCOMPARE(inner->zValue(), 5.0);
    QCOMPARE(loop->m_nextItem->zValue(), 10.0);
    QCOMPARE(inner->m_nextItem->zValue(), 10.0);
    QCOMPARE(inner->m_proxy->zValue(), 0.0);
}

void TestBlockLinks::treeVisibleAndSelectedCoverInnerChains()
{
    QGraphicsScene scene;
    auto* head = addBlock<TestBlock>(scene, QPointF());
    auto* loop = addBlock<TestHeadContainer>(scene, QPointF());
    auto* inner = addBlock<TestBlock>(scene, QPointF());
    auto* second = addBlock<TestBlock>(scene, QPointF());
    auto* outside = addBlock<TestBlock>(scene, QPointF());
    head->appendModule(loop);
    loop->insertLeftModule(inner);
    loop->insertRightModule(second);

    // Selection shows each tree block's m_selectItem, and visibility reaches the left and right
    // inner chains. outside is not linked to the tree and stays as it was.
    head->setTreeSelected(true);
    head->setTreeVisible(false);
    for (supermodule* block : QList<supermodule*>{head, loop, inner, second})
    {
        QVERIFY(block->m_selectItem.isVisibleTo(block));
        QVERIFY(!block->isVisible());
    }
    QVERIFY(!outside->m_selectItem.isVisibleTo(outside));
    QVERIFY(outside->isVisible());

    // Showing from loop covers loop and its inner chains but not head, which comes before it.
    loop->setTreeVisible(true);
    QVERIFY(!head->isVisible());
    QVERIFY(inner->isVisible() && second->isVisible());
}

// The expected order visits a container, then its left chain, then its right chain, and only then
// the block after the container. The first five characters of getCode name each block, and loop
// gives "loop{".
void TestBlockLinks::forEachInTreeWalksChainThenInnerChains()
{
    QGraphicsScene scene;
    auto* a = addBlock<TestBlock>(scene, QPointF(), QStringLiteral("a"));
    auto* loop = addBlock<TestHeadContainer>(scene, QPointF());
    auto* in1 = addBlock<TestBlock>(scene, QPointF(), QStringLiteral("in1"));
    auto* in2 = addBlock<TestBlock>(scene, QPointF(), QStringLiteral("in2"));
    auto* right = addBlock<TestBlock>(scene, QPointF(), QStringLiteral("right"));
    auto* b = addBlock<TestBlock>(scene, QPointF(), QStringLiteral("b"));
    a->appendModule(loop);
    loop->appendModule(b);
    loop->insertLeftModule(in1);
    in1->appendModule(in2);
    loop->insertRightModule(right);

    QStringList order;
    a->forEachInTree([&order](supermodule* m) { order << m->getCode().left(5); });
    QCOMPARE(order, QStringList({"a", "loop{", "in1", "in2", "right", "b"}));
}

void TestBlockLinks::deleteTreeDeletesInnerBlocksFirst()
{
    QGraphicsScene scene;
    auto* loop = addBlock<TestHeadContainer>(scene, QPointF());
    auto* inner = addBlock<TestBlock>(scene, QPointF());
    auto* innerNext = addBlock<TestBlock>(scene, QPointF());
    auto* after = addBlock<TestBlock>(scene, QPointF());
    auto* survivor = addBlock<TestBlock>(scene, QPointF());
    loop->insertLeftModule(inner);
    inner->appendModule(innerNext);
    loop->appendModule(after);
    // Each block gets a moduleMap key, so the deletions show in the map; survivor gets key 5.
    int key = 1;
    for (supermodule* m : QList<supermodule*>{loop, inner, innerNext, after, survivor})
    {
        m->m_moduleKey = key;
        moduleMap.insert(key++, m);
    }

    QStringList order;
    const auto track = [&order](QObject* object, const QString& name) {
        // destroyed fires as each object is deleted, which records the deletion order.
        QObject::connect(object, &QObject::destroyed, [&order, name] { order << name; });
    };
    track(loop, "loop");
    track(inner, "inner");
    track(innerNext, "innerNext");
    track(after, "after");

    supermodule::deleteTree(loop);
    supermodule::deleteTree(nullptr);

    // The inner chain goes from its end backwards, then the next block, and the container last.
    // The null call adds nothing.
    QCOMPARE(order, QStringList({"innerNext", "inner", "after", "loop"}));
    // survivor was never linked to loop, so it stays in the scene and in the map.
    QCOMPARE(scene.items().count(survivor), 1);
    QCOMPARE(moduleMap.keys(), QList<int>{5});
    // Deleting it also removes its map entry, leaving moduleMap empty.
    delete survivor;
    QVERIFY(moduleMap.isEmpty());
}

void TestBlockLinks::cloneTreeCopiesLinksAndConnectors()
{
    QGraphicsScene scene;
    auto* shownHead = addBlock<mainModule>(scene, QPointF(), 0, QString(), QString(), QString());
    auto* hiddenHead = addBlock<TestBlock>(scene, QPointF(), QString(), 405);
    hiddenHead->hide();
    programHeadList = {hiddenHead, shownHead};

    auto* loop = addBlock<TestHeadContainer>(scene, QPointF(300, 300));
    auto* inner = addBlock<TestBlock>(scene, QPointF(), QStringLiteral("in;"));
    auto* after = addBlock<TestBlock>(scene, QPointF(), QStringLiteral("after;"));
    loop->insertLeftModule(inner);
    loop->appendModule(after);
    loop->m_ownId = 404;

    // The copy gets the scene, movable and selectable flags, and connectors. m_ownId and
    // m_moduleKey are 0, and its inner chain is new blocks whose parent links point at the copy.
    supermodule* copy = shownHead->cloneTree(loop);
    QVERIFY(copy);
    QVERIFY(copy != loop);
    QCOMPARE(copy->scene(), &scene);
    QCOMPARE(copy->m_ownId, 0);
    QVERIFY(copy->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(copy->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(copy->m_nextItem && copy->m_leftItem);
    QVERIFY(copy->m_left && copy->m_left != inner);
    QCOMPARE(copy->m_left->m_parent, copy);
    QCOMPARE(copy->m_next->m_parent, copy);
    // The code holds the container's own code with its inner code, then the next block's, so the
    // next chain is copied too.
    QCOMPARE(chainCode(copy), QStringLiteral("loop{\nin;}after;"));
    QCOMPARE(copy->m_moduleKey, 0);

    // A start block is never copied.
    QVERIFY(!shownHead->cloneTree(shownHead));
    // A null source gives no copy.
    QVERIFY(!shownHead->cloneTree(nullptr));
}

// mainHead is a mainModule and subHead a TestBlock of type 404, both in programHeadList. Only the
// block hanging on subHead counts as in a sub program.
void TestBlockLinks::headQueries()
{
    QGraphicsScene scene;
    auto* mainHead = addBlock<mainModule>(scene, QPointF(), 0, QString(), QString(), QString());
    auto* subHead = addBlock<TestBlock>(scene, QPointF(), QString(), 404);
    auto* inMain = addBlock<TestBlock>(scene, QPointF());
    auto* inSub = addBlock<TestBlock>(scene, QPointF());
    mainHead->appendModule(inMain);
    subHead->appendModule(inSub);
    programHeadList = {mainHead, subHead};

    QVERIFY(!inMain->isInSubProgram());
    QVERIFY(inSub->isInSubProgram());
    // chainLast follows next links from the head to inMain.
    QCOMPARE(mainHead->chainLast(), inMain);
}

// writeInnerChains puts both inner chains under node. readInnerChains rebuilds them on a new For
// block with their type, moduleKey, parent link, scene and movable and selectable flags.
void TestBlockLinks::innerChainsReadBackWhatWasWritten()
{
    buildPaletteTables();
    QGraphicsScene scene;
    supermodule* loop = addMadeBlock(scene, ForModuleId);
    loop->insertLeftModule(addMadeBlock(scene, ForwardModuleId));
    // The right chain is wired by hand, setting both m_right and the child's m_parent.
    loop->m_right = addMadeBlock(scene, StopMovingModuleId);
    loop->m_right->m_parent = loop;
    loop->m_left->m_moduleKey = 41;
    // Laid out before writing, so the offsets compared below come from a real layout.
    loop->layoutChain();

    QDomDocument doc;
    QDomElement node = doc.createElement("node");
    loop->writeInnerChains(doc, node);

    supermodule* copy = addMadeBlock(scene, ForModuleId);
    copy->readInnerChains(node);
    QVERIFY(copy->m_left && copy->m_right);
    QCOMPARE(copy->m_left->m_id, int(ForwardModuleId));
    QCOMPARE(copy->m_left->m_moduleKey, 41);
    QCOMPARE(copy->m_left->m_parent, copy);
    QCOMPARE(copy->m_right->m_id, int(StopMovingModuleId));
    QCOMPARE(copy->m_right->m_parent, copy);
    for (supermodule* block : {copy->m_left, copy->m_right})
    {
        QCOMPARE(block->scene(), &scene);
        QVERIFY(block->flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(block->flags() & QGraphicsItem::ItemIsSelectable);
    }
    // Laid out inside the container, as the original is.
    QCOMPARE(copy->m_left->pos() - copy->pos(), loop->m_left->pos() - loop->pos());

    supermodule* leftOnly = addMadeBlock(scene, ForModuleId);
    // readLeftChain reads only the left element, so m_right stays empty.
    leftOnly->readLeftChain(node);
    QCOMPARE(chainTypes(leftOnly->m_left), QList<int>{ForwardModuleId});
    QVERIFY(!leftOnly->m_right);
}

void TestBlockLinks::readInnerChainsSkipsWhatMakesNoBlock()
{
    buildPaletteTables();
    QDomDocument doc;
    // The expected chain shows that id 999, the text and the comment give no block and are
    // skipped. The 103 and 105 modules become ForwardModuleId and StopMovingModuleId, linked in
    // order, and moduleKey 7 is kept.
    const QDomElement node =
        innerChainsNode(doc,
                        "<module id=\"103\"/>text<!-- note --><module id=\"999\"/>"
                        "<module id=\"105\" moduleKey=\"7\"/>",
                        "");
    QGraphicsScene scene;
    supermodule* loop = addMadeBlock(scene, ForModuleId);
    const int items = scene.items().size();
    loop->readInnerChains(node);
    QCOMPARE(chainTypes(loop->m_left), (QList<int>{ForwardModuleId, StopMovingModuleId}));
    QCOMPARE(loop->m_left->m_next->m_parent, loop->m_left);
    QCOMPARE(loop->m_left->m_next->m_moduleKey, 7);
    QVERIFY(!loop->m_right);
    // The blocks read in are added to loop's scene.
    QVERIFY(scene.items().size() > items);

    // A block in no scene has nowhere to put what it reads.
    std::unique_ptr<supermodule> alone(createModuleById(ForModuleId));
    alone->readInnerChains(node);
    QVERIFY(!alone->m_left && !alone->m_right);
}

void TestBlockLinks::readInnerChainsLeavesProgramRootsOutOfExtraRows()
{
    buildPaletteTables();
    const auto row =
        std::find_if(paletteBlocks.begin(), paletteBlocks.end(),
                     [](const PaletteBlock& r) { return r.type == StopMovingModuleId; });
    // The row is appended to extraPaletteBlocks before the erase, since erasing makes the iterator
    // invalid.
    QVERIFY(row != paletteBlocks.end());
    extraPaletteBlocks.append(*row);
    paletteBlocks.erase(row);

    QDomDocument doc;
    const QDomElement node = innerChainsNode(
        doc, "<module id=\"105\" proroot=\"1\"/><module id=\"105\" proroot=\"0\"/>", "");
    QGraphicsScene scene;
    supermodule* loop = addMadeBlock(scene, ForModuleId);
    loop->readInnerChains(node);
    QCOMPARE(chainTypes(loop->m_left), QList<int>{StopMovingModuleId});
}

// Generates main for this class; the moc include is needed for the Q_OBJECT class declared here.
QTEST_MAIN(TestBlockLinks)
#include "tst_blocklinks.moc"
