#pragma once

#include <QMap>
#include <QString>
#include <QVector>

#include <cstdint>

// Value types of a variable kind.
enum VariableValueType : int32_t
{
    VariableInt = 0,
    VariableFloat = 1,
};

// Kind ids are single bits; the parameter kind is not counted by naming.
constexpr int32_t IntegerVariableKind = 0x1;
constexpr int32_t ParameterVariableKind = 0x2000000;

// Every kind offers this many variables, indexes 0 .. count - 1.
constexpr int VariablesPerKind = 10;

// One row of the variable-kind table.
struct VariableKind
{
    int32_t kind = 0;      // single-bit id
    QString iconNormal;    // ":/...-nol.png"
    QString iconPressed;   // ":/...-pre.png"
    QString prefix;        // C name prefix, "gi_" ...
    QString displayName;   // translated when the table was built
    int32_t valueType = 0; // VariableValueType
};

// The 26 kinds in table order; empty until initVariableKinds.
extern QVector<VariableKind> variableKinds;
// Kind id -> use count per variable index, in ascending kind id; one entry per
// kind, never grown after initVariableKinds.
extern QMap<int, QVector<int32_t>> variableRegistry;
// 1 .. 10 -> the numerals of the user-facing variable labels.
extern QMap<int, QString> variableNumerals;

// Rebuilds the three tables; names and numerals follow the catalogue installed
// at the time of the call.
void initVariableKinds();

// The first row of the kind, or the integer-variable row when none matches.
VariableKind findVariableKind(int kind);
// "int", "float", or empty for an unknown value type.
QString variableCType(int kind);

// Sets every count back to 0.
void clearVariableRegistry();
// Count changes outside the table's kinds and indexes are ignored; counts
// never drop below 0.
void registerVariableUse(int kind, int index);
void releaseVariableUse(int kind, int index);

// The C name of the variable, e.g. "gi_1"; records one use of it, except for
// the parameter kind.
QString variableName(int kind, int index);
// The user's name of the variable, e.g. "整型变量三".
QString variableLabel(int kind, int index);
