// Undo and redo of deletes, pastes and the other block commands: after every
// step the links and moduleMap must agree, and an undo must give back
// exactly the canvas before the step.

#include "blockconsistency.h"
#include "canvasevents.h"
#include "clipboard.h"
#include "clipboardchains.h"
#include "ktprogramview.h"
#include "modulesid.h"
#include "moduleundocommand.h"
#include "paletteblocks.h"
#include "programcanvas.h"
#include "programstate.h"
#include "projectfile.h"
#include "supermodule.h"
#include "treesnapshot.h"

#include <QGuiApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace
{
// Sets one saved attribute through the class's own loader.
void setSavedAttribute(supermodule* block, const QString& name, const QString& value)
{
    // The block writes itself into a throwaway holder element. One attribute of that saved element
    // is changed, and the block reads it back, so the value goes through the same parsing as a
    // loaded file. This relies on saveXml putting the block's element first under the holder.
    QDomDocument doc;
    QDomElement holder = doc.createElement(QStringLiteral("h"));
    block->saveXml(holder, doc);
    QDomElement element = holder.firstChildElement();
    element.setAttribute(name, value);
    block->loadXml(element);
}
} // namespace

class TestUndo : public QObject
{
    Q_OBJECT

private:
    // Recreated for every test by init() and destroyed by cleanup(), so no blocks, keys or undo
    // steps carry over from one test to the next.
    std::unique_ptr<KTProgramView> m_view;
    KTProgramView& view() { return *m_view; }
    // The program's start block; buildProgram and most tests hang their chains behind it.
    supermodule* start() { return view().mainStartModule(); }
    // Every command a test pushes or triggers lands here. buildProgram and the direct link calls
    // push nothing, which is why a single delete leaves exactly one entry.
    QUndoStack& stack() { return *view().undoStack(); }

    supermodule* add(int type, QPointF pos = QPointF(), const QString& n = QString())
    {
        supermodule* block = addLibraryBlock(view(), type, pos);
        // An empty n leaves the block's own default untouched. With a value, n goes through
        // setSavedAttribute, e.g. "7" for the loop in buildProgram.
        if (!n.isEmpty())
            setSavedAttribute(block, QStringLiteral("n"), n);
        return block;
    }

    // start -> a -> loop[inner1 -> inner2] -> b, and a loose chain x -> y.
    struct Program
    {
        // Seven blocks; together with the start block, moduleMap then holds eight entries.
        supermodule *a, *loop, *inner1, *inner2, *b, *x, *y;
    };
    Program buildProgram()
    {
        Program p;
        p.a = add(MoveForwardTimeModuleId, {}, QStringLiteral("2.5"));
        p.loop = add(ForModuleId, {}, QStringLiteral("7"));
        p.inner1 = add(SpeedModuleId, {}, QStringLiteral("3"));
        p.inner2 = add(StopMovingModuleId);
        p.b = add(ForwardModuleId);
        // Links start -> a -> loop -> b; the inner chain is then put in the loop's left slot, with
        // inner2 behind inner1.
        chainBlocks(start(), {p.a, p.loop, p.b});
        p.loop->insertLeftModule(p.inner1);
        p.inner1->appendModule(p.inner2);
        // Lays the tree out again after the direct link changes; nothing here goes through the
        // undo stack.
        start()->updateTree();
        // x is placed 600 below start, and y is chained behind it as a second, loose chain.
        p.x = add(ForwardModuleId, start()->scenePos() + QPointF(0, 600));
        p.y = add(StopMovingModuleId);
        chainBlocks(p.x, {p.y});
        return p;
    }

    // Loops nested `containers` deep, each holding the next; the innermost
    // holds a forward block, or nothing. Returns {outermost, innermost loop}.
    QPair<supermodule*, supermodule*> tower(int containers, bool filled, QPointF pos = QPointF())
    {
        // Worked case: containers = 3 adds outer, then two loops, each put in the left slot of the
        // one before, so the innermost is the third. With containers = 1 the loop body never runs
        // and both halves of the pair are the same loop.
        supermodule* outer = add(ForModuleId, pos);
        supermodule* holder = outer;
        for (int i = 1; i < containers; ++i)
        {
            supermodule* loop = add(ForModuleId);
            holder->insertLeftModule(loop);
            holder = loop;
        }
        // filled adds one more level of content, so a filled tower nests one deeper than an empty
        // one with the same count. dockingByOverlapKeepsTheNesting relies on this.
        if (filled)
            holder->insertLeftModule(add(ForwardModuleId));
        return {outer, holder};
    }

    // True while no chain on the canvas nests deeper than projectfile allows a saved file to hold.
    bool withinFileNesting() { return !projectfile::nestsTooDeep(view().chainHeads()); }

    void copyChainOf(supermodule* head)
    {
        // Puts the text of the chain from head onward on the clipboard under the modules MIME
        // type, in the form pasteAt reads back.
        ClipBoard::setData(QString::fromLatin1(ModulesMimeType), clipboardchains::copyText(head));
    }

    // Undo, redo and undo again, with the canvas checked at every step.
    void checkUndoRedo(const QString& before, const QString& after)
    {
        // Expects the stack to sit just after the step under test. Two rounds catch a command that
        // only works the first time, and the helper ends in the redone state.
        for (int round = 0; round < 2; ++round)
        {
            // Cleared before each step, so the check after it proves that this step itself marked
            // the project modified.
            projectModified = false;
            stack().undo();
            VERIFY_NO_BLOCK_FAULTS(view());
            QCOMPARE(canvasSignature(view()), before);
            QVERIFY(projectModified);

            projectModified = false;
            stack().redo();
            VERIFY_NO_BLOCK_FAULTS(view());
            QCOMPARE(canvasSignature(view()), after);
            QVERIFY(projectModified);
        }
    }

private slots:
    void initTestCase() { buildPaletteTables(); }

    void init()
    {
        // Each test starts from a fresh view and an emptied system clipboard, so a copy left by an
        // earlier test cannot be pasted.
        m_view = freshProgramView();
        QGuiApplication::clipboard()->clear();
    }

    void cleanup() { m_view.reset(); }

    void deleteUndoRedo_data()
    {
        QTest::addColumn<int>("which");
        // removed is how many moduleMap entries the delete takes away: the block plus everything
        // behind it and inside it.
        QTest::addColumn<int>("removed");
        // Block of buildProgram by position: a, loop, inner1, inner2, b, x, y.
        QTest::newRow("block with a tail and a loop behind it") << 0 << 5;
        // Deleting loop removes loop, inner1, inner2 and b: 4.
        QTest::newRow("loop with its inner chain and tail") << 1 << 4;
        QTest::newRow("first block of an inner chain") << 2 << 2;
        QTest::newRow("last block of an inner chain") << 3 << 1;
        QTest::newRow("last block of the program") << 4 << 1;
        // x takes y with it: 2.
        QTest::newRow("head of a loose chain") << 5 << 2;
        QTest::newRow("tail of a loose chain") << 6 << 1;
    }

    void deleteUndoRedo()
    {
        QFETCH(int, which);
        QFETCH(int, removed);
        const Program p = buildProgram();
        supermodule* victim =
            QList<supermodule*>{p.a, p.loop, p.inner1, p.inner2, p.b, p.x, p.y}.at(which);
        // The signature and the map size are taken before the delete, so that the undo can be
        // compared against them.
        const QString before = canvasSignature(view());
        const int mapped = moduleMap.size();
        VERIFY_NO_BLOCK_FAULTS(view());

        view().deleteModule(victim);
        VERIFY_NO_BLOCK_FAULTS(view());
        QVERIFY(projectModified);
        QCOMPARE(moduleMap.size(), mapped - removed);
        // Exactly one command: deleting a whole tree is a single undo step.
        QCOMPARE(stack().count(), 1);
        const QString after = canvasSignature(view());
        QVERIFY(after != before);

        // The whole tree comes back under its keys, docked where it hung.
        checkUndoRedo(before, after);
    }

    void deleteIntoTheTrashComesBackWhereTheDragBegan()
    {
        // a sits far from start as a loose chain head, so the drag on b touches only this chain.
        supermodule* a = add(ForwardModuleId, QPointF(3000, 3000));
        supermodule* b = add(StopMovingModuleId);
        supermodule* c = add(SpeedModuleId, {}, QStringLiteral("4"));
        chainBlocks(a, {b, c});
        const QString before = canvasSignature(view());
        // b is scrolled to the bottom of the view. A 10,5 pixel drag from its grip is then
        // expected to delete b and c: a loses its next, and only start and a stay mapped.
        scrollBottomBelowCanvas(view(), b);
        const QPoint grip = gripOf(view(), b);

        dragWithMouse(view(), grip, grip + QPoint(10, 5));
        QVERIFY(!a->m_next);
        QCOMPARE(moduleMap.size(), 2);

        // Undo must put b and c back behind a, where the drag began.
        stack().undo();
        VERIFY_NO_BLOCK_FAULTS(view());
        QCOMPARE(canvasSignature(view()), before);
    }

    void undoingADeleteInsertsInFrontOfWhatTookItsPlace()
    {
        const Program p = buildProgram();
        // The key is kept because the delete destroys b; after the undo the restored block is
        // found under the same key.
        const int bKey = p.b->m_moduleKey;
        view().deleteModule(p.b);
        // The loose chain x -> y is docked where b was; that is no command.
        p.loop->insertModule(p.x);
        start()->updateTree();

        // Undo inserts b in front of x instead of replacing it, so the chain becomes loop -> b ->
        // x -> y.
        stack().undo();
        VERIFY_NO_BLOCK_FAULTS(view());
        supermodule* b = moduleMap.value(bKey);
        QVERIFY(b);
        QCOMPARE(p.loop->m_next, b);
        QCOMPARE(b->m_next, p.x);
        QCOMPARE(p.x->m_next, p.y);
    }

    // The place a tree was deleted from moved deeper since: hung back there
    // it would nest deeper than a file holds, so it comes back loose.
    void undoNeverNestsDeeperThanAFileHolds()
    {
        // holder hangs behind start, and the filled tower 200 deep goes into its left slot.
        supermodule* holder = add(ForModuleId);
        chainBlocks(start(), {holder});
        const auto deleted = tower(200, true);
        holder->insertLeftModule(deleted.first);
        start()->updateTree();
        // A second, empty tower 100 deep, placed 900 below start as its own chain.
        const auto elsewhere = tower(100, false, start()->scenePos() + QPointF(0, 900));
        elsewhere.first->layoutChain();
        const int key = deleted.first->m_moduleKey;
        const int blocks = moduleMap.size();
        QVERIFY(withinFileNesting());

        // After the delete, holder is emptied and moved into the innermost loop of the 100-deep
        // tower. Hanging the 200-deep tree back inside it there would add the two depths together.
        view().deleteModule(deleted.first);
        // The emptied loop is docked 100 deep elsewhere; that is no command.
        start()->removeChildModule(holder);
        elsewhere.second->insertLeftModule(holder);
        elsewhere.first->updateTree();
        QVERIFY(withinFileNesting());

        // Two rounds check that the loose restore repeats after a redo.
        for (int round = 0; round < 2; ++round)
        {
            stack().undo();
            VERIFY_NO_BLOCK_FAULTS(view());
            QVERIFY(withinFileNesting());
            QCOMPARE(moduleMap.size(), blocks);
            supermodule* back = moduleMap.value(key);
            QVERIFY(back);
            // No parent: the tree came back loose, still 200 deep by itself, and holder stays
            // empty.
            QVERIFY(!back->m_parent);
            QVERIFY(!holder->m_left);
            QCOMPARE(projectfile::nestingDepth(back), 200);

            stack().redo();
            VERIFY_NO_BLOCK_FAULTS(view());
            QVERIFY(!moduleMap.contains(key));
        }

        // Where it still fits, it goes back where it hung.
        elsewhere.second->removeChildModule(holder);
        // holder goes back behind start, where the 200-deep tree fits again. The stack is in its
        // redone state after the loop, so one undo restores the tree.
        start()->insertModule(holder);
        start()->updateTree();
        stack().undo();
        QCOMPARE(holder->m_left, moduleMap.value(key));
        QVERIFY(withinFileNesting());
    }

    // A block placed by overlap (a move, or a loose tree brought back) docks
    // only where the program stays within what a file holds.
    void dockingByOverlapKeepsTheNesting()
    {
        // A tower of empty loops exactly as deep as a file allows. Its innermost slot takes a
        // plain block, but not a loop that holds one.
        const auto deep = tower(projectfile::MaxBlockNesting, false, QPointF(3000, 3000));
        deep.first->layoutChain();
        const collisionItem* inside = connectorOf(deep.second, LeftConnectorKind);
        // The scene point at the vertical middle of the innermost loop's left connector.
        const QPointF onInside =
            inside->mapToScene(QPointF(0, inside->boundingRect().height() / 2));
        auto moveOnto = [&](supermodule* block) {
            // The block's own vertical middle is lined up on that point. The move is then pushed
            // as a command, so the command's redo decides the docking.
            const QPointF to = onInside - QPointF(0, block->boundingRect().height() / 2);
            stack().push(new moduleUndoCommand::moveCommand(block->m_moduleKey, block->pos(), to));
            VERIFY_NO_BLOCK_FAULTS(view());
        };

        // A plain block fits in the innermost loop.
        supermodule* plain = add(ForwardModuleId, QPointF(500, 4000));
        moveOnto(plain);
        QCOMPARE(deep.second->m_left, plain);
        QVERIFY(withinFileNesting());
        // Undoing the move takes the plain block out again and leaves the slot empty for the next
        // case.
        stack().undo();
        QVERIFY(!deep.second->m_left);

        // A loop holding a block would nest one level too deep there.
        const auto holding = tower(1, true, QPointF(500, 4000));
        holding.first->layoutChain();
        // This move is not undone: the loop stays loose where the move left it, and that position
        // is used for the delete below.
        moveOnto(holding.first);
        QVERIFY(!deep.second->m_left);
        QVERIFY(withinFileNesting());

        // Deleted loose and brought back there, it stays loose too.
        const int key = holding.first->m_moduleKey;
        const QPointF there = holding.first->pos();
        // The delete is pushed directly, with the tree as treesnapshot saves it and its loose
        // position, so the undo must decide where the tree goes.
        stack().push(new moduleUndoCommand::deleteCommand(
            &view(), key, treesnapshot::treeElement(holding.first), there));
        QVERIFY(!moduleMap.contains(key));
        stack().undo();
        VERIFY_NO_BLOCK_FAULTS(view());
        QVERIFY(moduleMap.value(key));
        // The tree comes back loose at its own position, because docking there would break the
        // nesting limit.
        QCOMPARE(moduleMap.value(key)->pos(), there);
        QVERIFY(!deep.second->m_left);
        QVERIFY(withinFileNesting());
    }

    void deletingTheCopiedChainDropsTheCopyForGood()
    {
        const Program p = buildProgram();
        // The loop is copied. Deleting a then removes the loop too, as part of a's tail.
        view().setSelectModule(p.loop);
        view().OnCopy();
        QVERIFY(ClipBoard::hasFormat(QString::fromLatin1(ModulesMimeType)));
        view().deleteModule(p.a);
        // Both the view's copy and the clipboard data are dropped, and undoing the delete brings
        // back neither.
        QVERIFY(!view().copyModule());
        QVERIFY(!ClipBoard::hasFormat(QString::fromLatin1(ModulesMimeType)));
        stack().undo();
        VERIFY_NO_BLOCK_FAULTS(view());
        QVERIFY(!view().copyModule());
        QVERIFY(!ClipBoard::hasFormat(QString::fromLatin1(ModulesMimeType)));
    }

    void pasteUndoRedo_data()
    {
        // afterPaste picks what the user does between the paste and the undo;
        // userChainKeepsItsShape says whether the user's blocks must look exactly as before.
        QTest::addColumn<int>("afterPaste");
        QTest::addColumn<bool>("userChainKeepsItsShape");
        QTest::newRow("left loose") << 0 << true;
        QTest::newRow("docked between the start block and a") << 1 << true;
        // In rows 2 and 3, x is docked onto pasted blocks, so after the undo the test can only
        // check that x is loose and still leads y.
        QTest::newRow("user's loose chain docked behind it") << 2 << false;
        QTest::newRow("user's loose chain docked inside its loop") << 3 << false;
        QTest::newRow("its loop moved into the user's chain") << 4 << true;
    }

    void pasteUndoRedo()
    {
        QFETCH(int, afterPaste);
        QFETCH(bool, userChainKeepsItsShape);
        const Program p = buildProgram();
        // The chain from a is a, loop, inner1, inner2 and b, so the paste adds 5 blocks, each
        // under a new key.
        copyChainOf(p.a);
        const QString before = canvasSignature(view(), false);
        const int mapped = moduleMap.size();

        projectModified = false;
        // The head lands at (4000, 200), loose and at half opacity.
        view().pasteAt(4000, 200);
        QVERIFY(projectModified);
        VERIFY_NO_BLOCK_FAULTS(view());
        QCOMPARE(moduleMap.size(), mapped + 5);
        const QList<int> pasted = lastPasteCommand(view())->pastedKeys();
        QCOMPARE(pasted.size(), 5);
        supermodule* head = moduleMap.value(lastPasteCommand(view())->headKey());
        QVERIFY(head);
        QCOMPARE(head->pos(), QPointF(4000, 200));
        QCOMPARE(head->opacity(), 0.5);
        const QString pastedLoose = canvasSignature(view());

        // The pasted copy keeps the source's shape, so the head's next is the copied loop.
        supermodule* pastedLoop = head->m_next;
        QCOMPARE(pastedLoop->m_id, int(ForModuleId));
        switch (afterPaste)
        {
        case 1:
            start()->insertModule(head);
            break;
        case 2:
            head->chainLast()->insertModule(p.x);
            break;
        case 3:
            // x goes behind the copy of inner2, the last block of the loop's inner chain.
            pastedLoop->m_left->chainLast()->insertModule(p.x);
            break;
        case 4:
            // The pasted loop, with what hangs in it, moves behind the user's a; undo must take it
            // out again.
            pastedLoop->m_parent->removeChildModule(pastedLoop);
            p.a->insertModule(pastedLoop);
            break;
        default:
            break;
        }
        VERIFY_NO_BLOCK_FAULTS(view());

        projectModified = false;
        stack().undo();
        VERIFY_NO_BLOCK_FAULTS(view());
        QVERIFY(projectModified);
        // Every pasted key is gone, and all seven of the user's blocks are still mapped, however
        // they had been joined to the paste.
        for (int key : pasted)
            QVERIFY(!moduleMap.contains(key));
        QCOMPARE(moduleMap.size(), mapped);
        for (supermodule* user : {p.a, p.loop, p.inner1, p.inner2, p.b, p.x, p.y})
            QVERIFY(moduleMap.values().contains(user));
        if (userChainKeepsItsShape)
            QCOMPARE(canvasSignature(view(), false), before);
        else
            QVERIFY(!p.x->m_parent && p.x->m_next == p.y);
        // Loose x is expected at half opacity and docked a at full opacity, as with the loose
        // pasted head.
        QCOMPARE(p.x->opacity(), 0.5);
        QCOMPARE(p.a->opacity(), 1.0);

        // Redo builds the paste again under the same keys, loose at its point.
        stack().redo();
        VERIFY_NO_BLOCK_FAULTS(view());
        QCOMPARE(lastPasteCommand(view())->pastedKeys(), pasted);
        // Only row 0 leaves the canvas unchanged between the paste and the undo, so only there
        // must redo reproduce the pasted signature exactly.
        if (afterPaste == 0)
            QCOMPARE(canvasSignature(view()), pastedLoose);
    }

    void aPastedChainDeletedAndRestoredIsStillUndone()
    {
        const Program p = buildProgram();
        // The chain from loop has four blocks; its pasted head is then deleted as a second
        // command.
        copyChainOf(p.loop);
        const QString before = canvasSignature(view());
        view().pasteAt(4000, 200);
        const int headKey = lastPasteCommand(view())->headKey();
        const QString pasted = canvasSignature(view());
        view().deleteModule(moduleMap.value(headKey));
        const QString deleted = canvasSignature(view());

        stack().undo(); // the delete
        VERIFY_NO_BLOCK_FAULTS(view());
        QCOMPARE(canvasSignature(view()), pasted);
        stack().undo(); // the paste
        VERIFY_NO_BLOCK_FAULTS(view());
        QCOMPARE(canvasSignature(view()), before);

        // Both come back, the delete finding the block the paste rebuilt.
        stack().redo();
        // The first redo rebuilds the paste under its old keys; the second finds the head by key
        // and deletes it again.
        stack().redo();
        VERIFY_NO_BLOCK_FAULTS(view());
        QCOMPARE(canvasSignature(view()), deleted);
    }

    void aPasteOfSeveralChainsIsUndoneWhole()
    {
        // Two chains in one clipboard text, with four module elements in all, one of them nested
        // in another's left slot.
        const QString text =
            QStringLiteral("<!DOCTYPE vantrel><vantrel>"
                           "<basenode><module id=\"103\"/><module id=\"105\"/></basenode>"
                           "<basenode><module id=\"301\" n=\"2\"><left><module "
                           "id=\"103\"/></left></module></basenode>"
                           "</vantrel>");
        ClipBoard::setData(QString::fromLatin1(ModulesMimeType), text);
        const QString before = canvasSignature(view());
        view().pasteAt(500, 500);
        // All four blocks of both chains belong to one command, so one undo removes them all.
        QCOMPARE(lastPasteCommand(view())->pastedKeys().size(), 4);
        VERIFY_NO_BLOCK_FAULTS(view());
        stack().undo();
        VERIFY_NO_BLOCK_FAULTS(view());
        QCOMPARE(canvasSignature(view()), before);
    }

    void addCommandUndoRedo()
    {
        supermodule* a = add(ForwardModuleId);
        chainBlocks(start(), {a});
        // The drop point is the middle of the new block's top edge, on a's
        // free "Next" connector.
        const QPointF onNext = a->m_nextItem->scenePos() + QPointF(60, 0);
        const QString before = canvasSignature(view());
        // addModule docks the new block behind a and records one command.
        view().addModule(onNext, StopMovingModuleId);
        VERIFY_NO_BLOCK_FAULTS(view());
        supermodule* added = a->m_next;
        QVERIFY(added);
        const int key = added->m_moduleKey;
        const QString after = canvasSignature(view());

        checkUndoRedo(before, after);
        // After the undo and redo rounds, the re-added block still holds the key it was first
        // given.
        QCOMPARE(a->m_next->m_moduleKey, key);

        // A user's chain docked behind it since stays, joined to a.
        supermodule* x = add(SpeedModuleId, QPointF(3000, 3000));
        // x is docked behind the added block without a command. Undoing the add removes only that
        // block and joins x straight to a.
        a->m_next->insertModule(x);
        stack().undo();
        VERIFY_NO_BLOCK_FAULTS(view());
        QCOMPARE(a->m_next, x);
    }

    void modifyCommandChangesParametersButNotTheKey()
    {
        supermodule* loop = add(ForModuleId, QPointF(3000, 3000), QStringLiteral("3"));
        const int key = loop->m_moduleKey;
        QDomDocument doc;
        // Old and new states are both saved block elements. The new one differs in n and also
        // carries another moduleKey.
        QDomElement oldWrapper = doc.createElement(QStringLiteral("w"));
        loop->saveXml(oldWrapper, doc);
        QDomElement newWrapper = oldWrapper.cloneNode().toElement();
        newWrapper.firstChildElement().setAttribute(QStringLiteral("n"), QStringLiteral("9"));
        newWrapper.firstChildElement().setAttribute(QStringLiteral("moduleKey"),
                                                    QStringLiteral("77"));
        const QString before = canvasSignature(view());

        projectModified = false;
        // The command is applied at once; the signature then shows n=9, and undo and redo must
        // switch between the two states.
        view().pushModifyCommand(key, oldWrapper, newWrapper);
        QVERIFY(projectModified);
        VERIFY_NO_BLOCK_FAULTS(view());
        QVERIFY(canvasSignature(view()).contains(QStringLiteral("n=9")));
        const QString after = canvasSignature(view());
        checkUndoRedo(before, after);
    }

    void moveCommandDocksAndUndocks()
    {
        supermodule* a = add(ForwardModuleId);
        chainBlocks(start(), {a});
        const QPointF docked = a->pos();
        const QString before = canvasSignature(view());
        // Moving a from its docked position to a far point undocks it, leaving start with no next.
        stack().push(
            new moduleUndoCommand::moveCommand(a->m_moduleKey, docked, QPointF(3000, 3000)));
        VERIFY_NO_BLOCK_FAULTS(view());
        QVERIFY(!a->m_parent);
        QVERIFY(!start()->m_next);
        const QString after = canvasSignature(view());
        checkUndoRedo(before, after);
        // checkUndoRedo ends in the redone state, so this undo docks a back behind start.
        stack().undo();
        QCOMPARE(start()->m_next, a);
    }

    void stepsOnAMissingBlockDoNothing()
    {
        // 999 is no key in moduleMap. Each push runs the command's redo at once, and every step
        // here is expected to leave the canvas as it is.
        stack().push(new moduleUndoCommand::moveCommand(999, QPointF(), QPointF(10, 10)));
        stack().push(new moduleUndoCommand::modifyCommand(999, QDomElement(), QDomElement()));
        stack().push(new moduleUndoCommand::deleteCommand(&view(), 999, QDomElement(), QPointF()));
        stack().undo();
        stack().undo();
        stack().undo();
        stack().redo();
        VERIFY_NO_BLOCK_FAULTS(view());
        QCOMPARE(moduleMap.size(), 1); // the start block
    }
};

// Creates the application object and runs each private slot in turn, with init and cleanup around
// every test.
QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
