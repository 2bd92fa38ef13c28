/*
 * Adds the five file commands and a separator to a menu. Each label goes through translate with
 * the "FileCommands" context. Actions connect by SLOT name strings, so a receiver without the
 * named slot is found only at run time. Save As is bound to Ctrl+A.
 */
#include "filecommands.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

void addFileCommands(QMenu& menu, QObject* receiver)
{
    const auto text = [](const char* source) {
        return QCoreApplication::translate("FileCommands", source);
    };
    menu.addAction(text("新建"), receiver, SLOT(OnNew()), QKeySequence(Qt::CTRL + Qt::Key_N));
    menu.addAction(text("打开"), receiver, SLOT(OnOpen()), QKeySequence(Qt::CTRL + Qt::Key_O));
    menu.addAction(text("保存"), receiver, SLOT(OnSave()), QKeySequence(Qt::CTRL + Qt::Key_S));
    menu.addAction(text("另存为"), receiver, SLOT(OnSaveAs()), QKeySequence(Qt::CTRL + Qt::Key_A));
    menu.addSeparator();
    menu.addAction(text("关闭"), receiver, SLOT(OnQuit()), QKeySequence(Qt::CTRL + Qt::Key_Q));
}
