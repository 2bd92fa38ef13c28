// A file may hold one very long chain (only nesting depth is limited), so
// every walk along next links must keep the stack flat. The blocks are built
// without a scene: the walks are what is under test, not the canvas.

#include "programstate.h"
#include "supermodule.h"
#include "testblocks.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace
{
// Far more than the stack holds frames for, were a walk to recurse per block.
constexpr int LongChainBlocks = 200000;
// Where a loop with its own inner chain sits in the long chain.
constexpr int LoopIndex = 1000;
constexpr int InnerBlocks = 3;
} // namespace

class TestLongChain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void layoutPlacesEveryBlockBehindTheOneBefore();
    void treeWalksReachTheLastBlock();
    void cloneAndDeleteAWholeChain();

private:
    // The chain: plain blocks with a loop at LoopIndex; the loop holds
    // InnerBlocks plain blocks. Built once, deleted at the end.
    std::vector<supermodule*> m_chain;
    std::vector<supermodule*> m_inner;
    supermodule* m_loop = nullptr; // in m_chain
};

void TestLongChain::initTestCase()
{
    moduleMap.clear();
    m_chain.clear();
    m_inner.clear();
    m_chain.reserve(LongChainBlocks);
    supermodule* last = nullptr;
    for (int i = 0; i < LongChainBlocks; ++i)
    {
        supermodule* block = nullptr;
        if (i == LoopIndex)
        {
            auto* loop = new TestHeadContainer;
            loop->createCollisionItems();
            m_loop = loop;
            block = loop;
        }
        else
        {
            block = new TestBlock;
        }
        if (last)
        {
            // Linked by hand: appendModule logs every link.
            last->m_next = block;
            block->m_parent = last;
        }
        m_chain.push_back(block);
        last = block;
    }
    supermodule* innerLast = nullptr;
    for (int i = 0; i < InnerBlocks; ++i)
    {
        auto* block = new TestBlock;
        if (innerLast)
        {
            innerLast->m_next = block;
            block->m_parent = innerLast;
        }
        else
        {
            m_loop->m_left = block;
            block->m_parent = m_loop;
        }
        m_inner.push_back(block);
        innerLast = block;
    }
}

void TestLongChain::cleanupTestCase()
{
    if (!m_chain.empty())
        supermodule::deleteTree(m_chain.front());
    m_chain.clear();
    m_inner.clear();
}

void TestLongChain::layoutPlacesEveryBlockBehindTheOneBefore()
{
    m_chain.front()->setPos(10, 20);
    // From the last block: the whole chain is laid out from its head.
    m_chain.back()->relayout();

    for (size_t i = 1; i < m_chain.size(); ++i)
    {
        const supermodule* before = m_chain[i - 1];
        const supermodule* block = m_chain[i];
        if (before == m_loop)
            continue;
        if (block->pos() != QPointF(before->x() + before->boundingRect().width(), 20))
            QFAIL(qPrintable(
                QStringLiteral("block %1 is at %2, %3").arg(i).arg(block->x()).arg(block->y())));
    }
    // The loop's inner chain is laid out too, and what follows the loop
    // starts right of everything inside it.
    QCOMPARE(m_inner.front()->pos(), QPointF(m_loop->x() + 120, 20));
    QCOMPARE(m_inner.back()->pos(), QPointF(m_loop->x() + 120 + 2 * 120, 20));
    const supermodule* afterLoop = m_chain[LoopIndex + 1];
    QVERIFY(afterLoop->x() > m_inner.back()->x() + m_inner.back()->boundingRect().width());
    QCOMPARE(m_chain.back()->x(), afterLoop->x() + (LongChainBlocks - LoopIndex - 2) * 120.0);
}

void TestLongChain::treeWalksReachTheLastBlock()
{
    supermodule* head = m_chain.front();
    supermodule* last = m_chain.back();
    supermodule* inner = m_inner.back();

    head->setTreeVisible(false);
    QVERIFY(!last->isVisible());
    QVERIFY(!inner->isVisible());
    head->setTreeVisible(true);
    QVERIFY(last->isVisible());

    head->setTreeOpacity(true);
    QCOMPARE(last->opacity(), 0.5);
    QCOMPARE(inner->opacity(), 0.5);
    head->setTreeSelected(true);
    QVERIFY(last->m_selectItem.isVisible());
    QVERIFY(inner->m_selectItem.isVisible());

    // Not on a program head: the whole tree is dimmed, asked from its end.
    programHeadList.clear();
    taskHeadList.clear();
    head->setTreeOpacity(false);
    last->updateTreeOpacity();
    QCOMPARE(inner->opacity(), 0.5);

    int visited = 0;
    head->forEachInTree([&visited](supermodule*) { ++visited; });
    QCOMPARE(visited, LongChainBlocks + InnerBlocks);
    QVERIFY(head->containsModule(last));
    QVERIFY(head->containsModule(inner));
    QCOMPARE(last->chainHead(), head);
    QCOMPARE(head->chainLast(), last);

    head->setTreeZValue(3);
    QCOMPARE(last->zValue(), 3.0);
}

void TestLongChain::cloneAndDeleteAWholeChain()
{
    supermodule* copy = m_chain.front()->cloneTree(m_chain.front());
    QVERIFY(copy);

    // The copy has the same shape: a chain of the same length, the loop at
    // its place holding a copy of the inner chain.
    int length = 0;
    supermodule* copiedLoop = nullptr;
    supermodule* copiedLast = nullptr;
    for (supermodule* block = copy; block; block = block->m_next)
    {
        if (length == LoopIndex)
            copiedLoop = block;
        if (block->m_next)
            QCOMPARE(block->m_next->m_parent, block);
        copiedLast = block;
        ++length;
    }
    QCOMPARE(length, LongChainBlocks);
    QVERIFY(copiedLoop);
    QCOMPARE(copiedLoop->m_id, m_loop->m_id);
    QVERIFY(copiedLoop->m_left);
    QVERIFY(copiedLoop->m_left != m_loop->m_left);
    QCOMPARE(copiedLoop->m_left->m_parent, copiedLoop);
    QVERIFY(copiedLoop->m_left->m_next && copiedLoop->m_left->m_next->m_next);

    // Deleting the whole copy reaches its last block and its inner chain,
    // and leaves the original alone.
    bool lastDeleted = false;
    bool innerDeleted = false;
    connect(copiedLast, &QObject::destroyed, this, [&lastDeleted] { lastDeleted = true; });
    connect(copiedLoop->m_left->m_next->m_next, &QObject::destroyed, this,
            [&innerDeleted] { innerDeleted = true; });
    supermodule::deleteTree(copy);
    QVERIFY(lastDeleted);
    QVERIFY(innerDeleted);
    QCOMPARE(m_chain.back()->chainHead(), m_chain.front());
}

QTEST_MAIN(TestLongChain)
#include "tst_longchain.moc"
