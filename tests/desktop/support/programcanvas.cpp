/*
 * Test setup for the program view. resetProgramGlobals wipes the shared program state, and
 * freshProgramView builds a view on top of it. enterBlock registers each block both in the scene
 * and in moduleMap under the next key. Chains are linked with appendModule and then laid out from
 * their head. chainShape renders a chain back as text so tests can compare structure, and the
 * clipboard and undo helpers read what the view leaves behind.
 */
#include "programcanvas.h"

#include "ktprogramview.h"
#include "modulefactory.h"
#include "modulesid.h"
#include "moduleundocommand.h"
#include "programstate.h"
#include "supermodule.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void resetProgramGlobals()
{
    programHeadList.clear();
    taskHeadList.clear();
    moduleMap.clear();
    // Restarting at 1 means the first block entered after a reset gets key 1.
    nextModuleKey = 1;
    currentModule = nullptr;
    projectModified = false;
}

std::unique_ptr<KTProgramView> freshProgramView(QSize size, ViewShown shown)
{
    resetProgramGlobals();
    auto view = std::make_unique<KTProgramView>();
    view->resize(size);
    if (shown == ViewShown::Yes)
        view->show();
    return view;
}

supermodule* enterBlock(KTProgramView& view, supermodule* block, QPointF pos)
{
    // Post-increment: the block takes the current key and the counter moves on, so successive
    // blocks get 1, then 2.
    block->m_moduleKey = nextModuleKey++;
    moduleMap.insert(block->m_moduleKey, block);
    view.scene()->addItem(block);
    block->setPos(pos);
    return block;
}

supermodule* addLibraryBlock(KTProgramView& view, int type, QPointF pos)
{
    return enterBlock(view, createModuleById(type), pos);
}

void chainBlocks(supermodule* head, const QList<supermodule*>& blocks, ChainLayout layout)
{
    for (supermodule* block : blocks)
        head->appendModule(block);
    if (layout == ChainLayout::PositionsAndOpacity)
        head->updateTree();
    else
        head->relayout();
}

QList<supermodule*> buildLoopProgram(KTProgramView& view)
{
    supermodule* a = addLibraryBlock(view, MoveForwardTimeModuleId);
    supermodule* loop = addLibraryBlock(view, ForModuleId);
    supermodule* inner = addLibraryBlock(view, SpeedModuleId);
    supermodule* b = addLibraryBlock(view, StopMovingModuleId);
    supermodule* start = view.mainStartModule();
    start->appendModule(a);
    a->appendModule(loop);
    loop->appendModule(b);
    // The inner block goes into the loop's left branch, which chainShape prints in brackets.
    loop->insertLeftModule(inner);
    start->updateTree();
    return {a, loop, inner, b};
}

QString chainShape(const supermodule* block)
{
    QStringList parts;
    // Walks the next links and recurses into each left branch, so nested loops nest their
    // brackets.
    for (; block; block = block->m_next)
    {
        QString part = QString::number(block->m_id);
        if (block->m_left)
            part += QLatin1Char('[') + chainShape(block->m_left) + QLatin1Char(']');
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

const moduleUndoCommand::pasteCommand* lastPasteCommand(KTProgramView& view)
{
    const QUndoStack* stack = view.undoStack();
    // count() - 1 is the top command; dynamic_cast yields null when it is some other kind of
    // command.
    return dynamic_cast<const moduleUndoCommand::pasteCommand*>(stack->command(stack->count() - 1));
}

void putOnClipboard(const QString& format, const QByteArray& bytes)
{
    auto* data = new QMimeData; // the clipboard takes it
    data->setData(format, bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

QList<supermodule*> canvasBlocks(const KTProgramView& view)
{
    QList<supermodule*> blocks;
    for (QGraphicsItem* item : view.scene()->items())
    {
        if (auto* block = dynamic_cast<supermodule*>(item))
            blocks.append(block);
    }
    return blocks;
}
