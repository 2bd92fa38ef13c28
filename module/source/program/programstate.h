#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

class supermodule;
class KTProgramView;

// Program-wide state of the program editor. All of it lives on the GUI thread.

// The one program view; set by KTProgramView::init before any block exists.
extern KTProgramView* programViewInstance;

// Entry 0 of both lists is the main program's start block; further entries are
// sub-program heads (404..433) and task heads (401). The lists do not own them.
extern QList<supermodule*> programHeadList;
extern QList<supermodule*> taskHeadList;

// The next key handed to a block entered in moduleMap; starts at 1.
extern int nextModuleKey;

// The 30 sub-program names {type id, name}, 404 "子程序一" .. 433 "子程序三十".
extern QVector<QPair<int, QString>> subProgramNames;

// The project has unsaved changes.
extern bool projectModified;
