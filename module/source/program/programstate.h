#pragma once

#include "programheads.h"

#include <QPair>
#include <QString>
#include <QVector>

class KTProgramView;

// Program-wide state of the program editor. All of it lives on the GUI thread.

// The one program view; set by KTProgramView::init before any block exists.
extern KTProgramView* programViewInstance;

// The 30 sub-program names {type id, name}, 404 "子程序一" .. 433 "子程序三十".
extern QVector<QPair<int, QString>> subProgramNames;

// The project has unsaved changes.
extern bool projectModified;
