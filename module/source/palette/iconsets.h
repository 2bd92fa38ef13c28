#pragma once

#include <QMap>
#include <QStringList>

// Pictures a block can ask the palette for, by set number; a block receives
// the 0-based position of the chosen picture. Voice sets 1..4, expression
// sets 1..5; any other number has no entry.
extern const QMap<int, QStringList> voiceIconSets;
extern const QMap<int, QStringList> expressionIconSets;
