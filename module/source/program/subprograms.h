#pragma once

#include "modulesid.h"

#include <QString>

// Sub-programs 1..30 have the head type ids FirstSubProgramId..LastSubProgramId.
constexpr int subProgramCount = LastSubProgramId - FirstSubProgramId + 1;

inline bool isSubProgramId(int id)
{
    return id >= FirstSubProgramId && id <= LastSubProgramId;
}

// The name a sub-program has before it is renamed, in the current language;
// empty for an id that names no sub-program.
QString defaultSubProgramName(int id);
