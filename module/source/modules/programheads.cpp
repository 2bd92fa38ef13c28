/*
 * Defines the two chain-head lists, which start empty, and the key counter, which starts at 1.
 */
#include "programheads.h"

QList<supermodule*> programHeadList;
QList<supermodule*> taskHeadList;
int nextModuleKey = 1;
