#pragma once

// A program view on fresh program globals, and blocks placed on it the way a
// drop places them: in the view's scene and in moduleMap under a new key.

#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>

#include <memory>

class KTProgramView;
class QByteArray;
class supermodule;

namespace moduleUndoCommand
{
class pasteCommand;
}

// The size most canvas tests give their view.
constexpr QSize CanvasTestSize(1000, 700);

enum class ViewShown
{
    No,
    Yes
};

// Clears what an earlier view or test left in the program globals: the head
// lists, moduleMap, the key counter, the block an open panel edits and the
// modified flag.
void resetProgramGlobals();

// A new view on fresh program globals, resized, and shown unless asked not to.
std::unique_ptr<KTProgramView> freshProgramView(QSize size = CanvasTestSize,
                                                ViewShown shown = ViewShown::Yes);

// Puts the block into the view's scene at pos and into moduleMap under the
// next key.
supermodule* enterBlock(KTProgramView& view, supermodule* block, QPointF pos = QPointF());
// A library block of the type, made by the factory and entered as above.
supermodule* addLibraryBlock(KTProgramView& view, int type, QPointF pos = QPointF());

enum class ChainLayout
{
    PositionsAndOpacity, // as an edit leaves a chain: a loose one dimmed
    PositionsOnly
};

// head -> blocks..., appended in order, then laid out from the head.
void chainBlocks(supermodule* head, const QList<supermodule*>& blocks,
                 ChainLayout layout = ChainLayout::PositionsAndOpacity);

// start -> a -> loop[inner] -> b from library blocks, shaped
// "104 301[100] 105"; returns {a, loop, inner, b}.
QList<supermodule*> buildLoopProgram(KTProgramView& view);

// Type ids along a chain and into its loops, as "104 301[100] 105".
QString chainShape(const supermodule* block);

// The command on top of the view's undo stack if it is a paste, else null.
const moduleUndoCommand::pasteCommand* lastPasteCommand(KTProgramView& view);

// Replaces the system clipboard's contents with one format holding the bytes.
void putOnClipboard(const QString& format, const QByteArray& bytes);

// Blocks of the view's scene, the placeholder included.
QList<supermodule*> canvasBlocks(const KTProgramView& view);
