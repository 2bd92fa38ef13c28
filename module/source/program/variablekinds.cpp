/*
 * Builds the global variable-kind list, a per-kind use-count registry and the label numerals from
 * a fixed 26-row table, and answers lookups on them. initVariableKinds has to run first. Until
 * then variableKinds is empty, so findVariableKind falls back to building the table's first row,
 * and use counts for any kind are ignored. variableName hands out C names and counts each use in
 * the registry. clearVariableRegistry zeroes the counts, and releaseVariableUse takes single uses
 * back.
 */
#include "variablekinds.h"

#include <QCoreApplication>

QVector<VariableKind> variableKinds;
QMap<int, QVector<int32_t>> variableRegistry;
QMap<int, QString> variableNumerals;

namespace
{

// Has to match the context of the QT_TRANSLATE_NOOP marks below, or translate finds no catalogue
// entry.
const char* const TranslationContext = "QObject";
const QString NormalIconSuffix = QStringLiteral("-nol.png");
const QString PressedIconSuffix = QStringLiteral("-pre.png");

// A compile-time row; its strings become QStrings only in kindFromRow.
struct KindRow
{
    int32_t kind;
    const char* prefix;
    const char* icon; // normal-state path; the pressed one differs in the suffix
    const char* displayName;
    int32_t valueType;
};

// Table order, which is not kind-id order.
constexpr KindRow KindRows[] = {
    {0x1, "gi_", ":/zhengxingbianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "整型变量"),
     VariableInt},
    {0x2, "gf_", ":/fudianbianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "浮点变量"),
     VariableFloat},
    {0x4, "ana_", ":/monibianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "模拟变量"), VariableInt},
    {0x8, "math_", ":/shuzishurubianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "数字输入变量"),
     VariableInt},
    {0x10, "eeprom_", ":/EEPROMbianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "EEPROM变量"),
     VariableInt},
    {0x20000, "image_", ":/tuxiangshibei-nol.png", QT_TRANSLATE_NOOP("QObject", "图像变量"),
     VariableInt},
    {0x40000, "voice_", ":/yuyinshibiebianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "语音变量"),
     VariableInt},
    {0x1000000, "ctrl_", ":/controlbianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "遥控变量"),
     VariableInt},
    {0x800000, "angle_", ":/duojijiaodubianliang-nol.png",
     QT_TRANSLATE_NOOP("QObject", "舵机角度变量"), VariableInt},
    {0x20, "button_", ":/anniubianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "按钮变量"),
     VariableInt},
    {0x40, "light_", ":/liangdubianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "亮度变量"),
     VariableInt},
    {0x80, "temper_", ":/wendubianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "温度变量"),
     VariableInt},
    {0x100, "mag_", ":/ciminbianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "磁敏变量"),
     VariableInt},
    {0x200, "swi_", ":/kaiguanbianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "开关变量"),
     VariableInt},
    {0x400, "gray_", ":/huidubianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "灰度变量"),
     VariableInt},
    {0x800, "flame_", ":/huoyanbianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "火焰变量"),
     VariableInt},
    {0x1000, "sound_", ":/shengyinbianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "麦克风变量"),
     VariableInt},
    {0x2000, "time_", ":/shijianbianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "时间变量"),
     VariableFloat},
    {0x10000, "infra_", ":/hongwaicejubianliang-nol.png",
     QT_TRANSLATE_NOOP("QObject", "红外测距变量"), VariableInt},
    {0x80000, "gray5_", ":/5gray bianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "5灰度变量"),
     VariableInt},
    {0x100000, "pot_", ":/dianweiqbianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "电位器变量"),
     VariableInt},
    {0x200000, "ult_", ":/ultrasonicbianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "超声变量"),
     VariableInt},
    {0x400000, "hum_", ":/shidubianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "湿度变量"),
     VariableInt},
    {0x4000, "logic_", ":/luojibianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "逻辑变量"),
     VariableInt},
    {0x8000, "ran_", ":/suijishubianliang-nol.png", QT_TRANSLATE_NOOP("QObject", "随机数变量"),
     VariableInt},
    {ParameterVariableKind, "param_", ":/canshubianliang-nol.png",
     QT_TRANSLATE_NOOP("QObject", "参数变量"), VariableFloat},
};
// Adding or dropping a row without also changing the count here fails the build.
static_assert(sizeof(KindRows) / sizeof(KindRows[0]) == 26, "26 variable kinds");

// Entry i is the numeral of label number i + 1; the array size ties it to VariablesPerKind.
const char* const NumeralTexts[VariablesPerKind] = {
    QT_TRANSLATE_NOOP("QObject", "一"), QT_TRANSLATE_NOOP("QObject", "二"),
    QT_TRANSLATE_NOOP("QObject", "三"), QT_TRANSLATE_NOOP("QObject", "四"),
    QT_TRANSLATE_NOOP("QObject", "五"), QT_TRANSLATE_NOOP("QObject", "六"),
    QT_TRANSLATE_NOOP("QObject", "七"), QT_TRANSLATE_NOOP("QObject", "八"),
    QT_TRANSLATE_NOOP("QObject", "九"), QT_TRANSLATE_NOOP("QObject", "十"),
};

QString translated(const char* text)
{
    // When no catalogue entry matches, translate returns the source text unchanged.
    return QCoreApplication::translate(TranslationContext, text);
}

// Only a trailing "-nol.png" is swapped, e.g. ":/x-nol.png" becomes ":/x-pre.png"; a path without
// that suffix comes back as it is, so the pressed icon equals the normal one.
QString pressedIcon(const QString& normal)
{
    QString pressed = normal;
    if (pressed.endsWith(NormalIconSuffix))
        pressed.replace(pressed.size() - NormalIconSuffix.size(), NormalIconSuffix.size(),
                        PressedIconSuffix);
    return pressed;
}

VariableKind kindFromRow(const KindRow& row)
{
    // The display name is translated here, so the built list keeps the language in effect at init.
    const QString icon = QString::fromUtf8(row.icon);
    return VariableKind{row.kind,
                        icon,
                        pressedIcon(icon),
                        QString::fromUtf8(row.prefix),
                        translated(row.displayName),
                        row.valueType};
}

// The count of a table kind and index, or null for anything else.
int32_t* useCount(int kind, int index)
{
    const auto entry = variableRegistry.find(kind);
    // An unknown kind or an index outside 0 .. size - 1 gives null, which turns register and
    // release into no-ops.
    if (entry == variableRegistry.end() || index < 0 || index >= entry->size())
        return nullptr;
    return &(*entry)[index];
}

} // namespace

void initVariableKinds()
{
    // Clearing first makes a repeated call rebuild the tables rather than append duplicates, and
    // it resets every count to 0.
    variableKinds.clear();
    variableRegistry.clear();
    variableNumerals.clear();
    for (const KindRow& row : KindRows)
    {
        variableKinds.append(kindFromRow(row));
        // QMap keeps its keys sorted, so the registry runs in ascending kind id whatever the table
        // order.
        variableRegistry.insert(row.kind, QVector<int32_t>(VariablesPerKind, 0));
    }
    for (int i = 0; i < VariablesPerKind; ++i)
        variableNumerals.insert(i + 1, translated(NumeralTexts[i]));
}

VariableKind findVariableKind(int kind)
{
    // A linear scan; the first row with the kind wins.
    for (const VariableKind& row : qAsConst(variableKinds))
    {
        if (row.kind == kind)
            return row;
    }
    // Built afresh from the first row, the integer kind, so the fallback works even before
    // initVariableKinds.
    return kindFromRow(KindRows[0]);
}

QString variableCType(int kind)
{
    // An unknown kind reaches here as the integer row and so gives "int"; the empty result needs a
    // value type outside VariableValueType.
    switch (findVariableKind(kind).valueType)
    {
    case VariableInt:
        return QStringLiteral("int");
    case VariableFloat:
        return QStringLiteral("float");
    default:
        return QString();
    }
}

void clearVariableRegistry()
{
    // Only the counts change; each kind keeps its entry and size.
    for (QVector<int32_t>& counts : variableRegistry)
        counts.fill(0);
}

void registerVariableUse(int kind, int index)
{
    if (int32_t* count = useCount(kind, index))
        ++*count;
}

void releaseVariableUse(int kind, int index)
{
    int32_t* count = useCount(kind, index);
    // An unmatched release on a zero count leaves it at 0.
    if (count && *count > 0)
        --*count;
}

QString variableName(int kind, int index)
{
    // Example: kind 0x1 with index 2 gives "gi_3" and adds one to variableRegistry[0x1][2].
    const VariableKind row = findVariableKind(kind);
    // The use goes to the kind whose name is handed out, so that an unknown
    // kind's "gi_" name is declared too.
    if (row.kind != ParameterVariableKind)
        registerVariableUse(row.kind, index);
    // The name is built even when the index is out of range and no use was counted, e.g. index 10
    // gives suffix 11.
    return QStringLiteral("%1%2").arg(row.prefix).arg(index + 1);
}

QString variableLabel(int kind, int index)
{
    // An index outside 0 .. 9 finds no numeral, and value() then gives an empty string, leaving
    // the display name alone.
    return QStringLiteral("%1%2").arg(findVariableKind(kind).displayName,
                                      variableNumerals.value(index + 1));
}
