#pragma once

#include <QList>

class supermodule;

// The heads of the program's chains and the keys of its blocks, kept beside
// moduleMap. All of it lives on the GUI thread.

// Entry 0 of both lists is the main program's start block; further entries are
// sub-program heads (404..433) and task heads (401). The lists do not own them.
extern QList<supermodule*> programHeadList;
extern QList<supermodule*> taskHeadList;

// The next key handed to a block entered in moduleMap; starts at 1.
extern int nextModuleKey;
