#pragma once

class QMenu;
class QObject;

// Fills the file menu that every toolbar carries: new, open, save, save as, a
// separator and close, with their shortcuts, each wired to the receiver's
// slot OnNew, OnOpen, OnSave, OnSaveAs or OnQuit.
void addFileCommands(QMenu& menu, QObject* receiver);
