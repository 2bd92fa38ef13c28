// The program view's copy, paste and undo members: thin shells over
// clipboardchains and moduleUndoCommand that add the view's own state.

#include "ktprogramview.h"

#include "blockkeys.h"
#include "clipboard.h"
#include "clipboardchains.h"
#include "moduleundocommand.h"
#include "programstate.h"
#include "supermodule.h"
#include "treesnapshot.h"

namespace
{
// Copy and paste puts the copy this far right of and below the original.
constexpr int CopyAndPasteOffset = 160;
// Where copy and paste puts nothing when no chain was ever copied.
constexpr int NowherePoint = -99999;

QString modulesMimeType()
{
    return QString::fromLatin1(ModulesMimeType);
}
} // namespace

void KTProgramView::OnCopy()
{
    // The start block is the program itself, never a copy.
    if (m_selectModule && m_selectModule == m_mainModule)
        return;
    if (m_selectModule)
    {
        if (m_copyModule && m_copyModule != m_selectModule)
            m_copyModule->setTreeSelected(false);
        m_copyModule = m_selectModule;
        m_copyModule->setTreeSelected(true);
    }
    m_ownClipboardChange = true;
    ClipBoard::setData(modulesMimeType(), clipboardchains::copyText(m_selectModule));
    m_selectModule = nullptr;
}

void KTProgramView::OnPaste()
{
    const QPointF at = mapToScene(mapFromGlobal(m_menuGlobalPos));
    pasteAt(int(at.x()), int(at.y()));
}

void KTProgramView::OnCopyAndPaste()
{
    OnCopy();
    if (m_copyModule)
    {
        const QPointF at =
            m_copyModule->scenePos() + QPointF(CopyAndPasteOffset, CopyAndPasteOffset);
        pasteAt(int(at.x()), int(at.y()));
    }
    else
    {
        pasteAt(NowherePoint, NowherePoint);
    }
}

void KTProgramView::OnClipboardChanged(QClipboard::Mode mode)
{
    // The X11 selection changes with every text selected anywhere; only the
    // clipboard proper matters.
    if (mode != QClipboard::Clipboard)
        return;
    // What was copied is gone from the clipboard: so is its mark.
    if (!m_ownClipboardChange && m_copyModule)
    {
        m_copyModule->setTreeSelected(false);
        m_copyModule = nullptr;
    }
    m_ownClipboardChange = false;
}

void KTProgramView::pasteAt(int x, int y)
{
    m_undoStack.push(new moduleUndoCommand::pasteCommand(this, QPointF(x, y),
                                                         ClipBoard::getData(modulesMimeType())));
    projectModified = true;
}

void KTProgramView::pushModifyCommand(int key, const QDomElement& oldElement,
                                      const QDomElement& newElement)
{
    m_undoStack.push(new moduleUndoCommand::modifyCommand(key, oldElement, newElement));
}

void KTProgramView::pushDeleteCommand(supermodule* p_module, QPointF origin)
{
    int key = blockkeys::keyOf(p_module);
    if (key == 0)
    {
        // A block outside the map could not be found again by the command.
        key = nextModuleKey++;
        p_module->m_moduleKey = key;
        moduleMap.insert(key, p_module);
    }
    m_undoStack.push(new moduleUndoCommand::deleteCommand(
        this, key, treesnapshot::treeElement(p_module), origin));
}
