/*
 * Builds the two global name-to-number maps from fixed tables. fillNamedIds clears each map before
 * refilling it, so repeated calls replace entries rather than pile them up.
 */
#include "namedids.h"

#include <QObject>

QMap<QString, int> imageLabelIds;
QMap<QString, int> voiceCommandIds;

namespace
{
struct NamedId
{
    const char* name;
    int id;
};

// Numbers are not in table order. The map is keyed by translated name, so it serves lookups from
// name to number.
const NamedId ImageLabels[] = {
    {"apple", 0}, {"banana", 1}, {"cherry", 2},  {"chicken", 3}, {"dog", 4},     {"dragon", 6},
    {"goat", 10}, {"horse", 11}, {"monkey", 13}, {"mouse", 14},  {"ox", 17},     {"peach", 18},
    {"pear", 19}, {"pig", 20},   {"rabbit", 21}, {"snake", 25},  {"tiger", 27},  {"up", 30},
    {"down", 5},  {"left", 12},  {"right", 22},  {"uleft", 29},  {"uright", 31}, {"0", 32},
    {"1", 16},    {"2", 28},     {"3", 26},      {"4", 9},       {"5", 8},       {"6", 24},
    {"7", 23},    {"8", 7},      {"9", 15},
};

const NamedId VoiceCommands[] = {
    {"前进", 1}, {"后退", 2}, {"左转", 3}, {"右转", 4},  {"唱首歌", 5},  {"跳支舞", 6},
    {"开始", 7}, {"启动", 8}, {"停止", 9}, {"转圈", 10}, {"请开灯", 11}, {"请关灯", 12},
};
} // namespace

void fillNamedIds()
{
    imageLabelIds.clear();
    for (const NamedId& entry : ImageLabels)
        imageLabelIds.insert(QObject::tr(entry.name), entry.id);
    voiceCommandIds.clear();
    for (const NamedId& entry : VoiceCommands)
        voiceCommandIds.insert(QObject::tr(entry.name), entry.id);
}
