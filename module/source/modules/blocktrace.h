#pragma once

#include <QLoggingCategory>

// The debug traces of linking, docking and snapping blocks: one line per
// link, thousands while a large program is read. qCDebug(blockTrace) builds
// a line only when the category's debug output is on, so a program logging
// at a higher level spends nothing on them.
Q_DECLARE_LOGGING_CATEGORY(blockTrace)
