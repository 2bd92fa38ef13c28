#pragma once

#include "treesnapshot.h"

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QPointF>
#include <QString>
#include <QUndoCommand>

class KTProgramView;
class QGraphicsScene;
class supermodule;

// The program view's undoable block edits. Pushing a command performs the
// edit. A command never keeps a block between steps: it finds its blocks
// again in moduleMap by key, because a step may delete a block and a later
// one build a new object under the same key. Every step marks the project
// modified.
namespace moduleUndoCommand
{

// A block of a palette type added at a drop point (the middle of its top
// edge), docked on a free connector it overlaps there.
class addCommand : public QUndoCommand
{
public:
    addCommand(QGraphicsScene* scene, QPointF pos, int typeId, int key);
    void undo() override;
    void redo() override;

private:
    QGraphicsScene* m_scene;         // not owned: the view's scene
    supermodule* m_module = nullptr; // not owned; valid only inside a step
    QPointF m_pos;
    int m_typeId;
    int m_key;
};

// A block deleted with everything behind and inside it. Undo builds the
// whole tree again under its keys and docks it where it hung.
class deleteCommand : public QUndoCommand
{
public:
    // element: a "node" element holding the tree (treesnapshot::treeElement);
    // pos: where the tree comes back when it hung on no block.
    deleteCommand(KTProgramView* view, int key, const QDomElement& element, QPointF pos);
    void undo() override;
    void redo() override;

private:
    KTProgramView* m_view;           // not owned
    supermodule* m_module = nullptr; // not owned; valid only inside a step
    TreeSnapshot m_snapshot;
    int m_key;
};

// A block moved; the block docks on a free connector it overlaps at the
// position, or hangs on nothing.
class moveCommand : public QUndoCommand
{
public:
    moveCommand(int key, QPointF oldPos, QPointF newPos);
    void undo() override;
    void redo() override;

private:
    void moveTo(QPointF pos);

    supermodule* m_module = nullptr; // not owned; valid only inside a step
    QPointF m_oldPos;
    QPointF m_newPos;
    int m_key;
};

// A block's parameters changed: the first child of each element is the
// block's "module" element before and after.
class modifyCommand : public QUndoCommand
{
public:
    modifyCommand(int key, const QDomElement& oldElement, const QDomElement& newElement);
    void undo() override;
    void redo() override;

private:
    void load(const QDomElement& wrapper);

    supermodule* m_module = nullptr; // not owned; valid only inside a step
    QDomElement m_oldElement;
    QDomElement m_newElement;
    int m_key;
};

// Chains pasted from clipboard text, every head at the paste point. Undo
// takes back exactly the blocks the paste built; redo builds them again
// under the same keys, so later commands still find them.
class pasteCommand : public QUndoCommand
{
public:
    pasteCommand(KTProgramView* view, QPointF pos, const QString& text);
    void undo() override;
    void redo() override;

    // Key of the head of the last chain the latest redo pasted; 0 for none.
    int headKey() const { return m_headKey; }
    // Keys of every block the paste built.
    const QList<int>& pastedKeys() const { return m_keys; }

private:
    KTProgramView* m_view; // not owned
    int m_headKey = 0;
    QPointF m_pos;
    QString m_text;
    QList<int> m_keys;
};

} // namespace moduleUndoCommand
