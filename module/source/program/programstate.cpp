/*
 * Holds the editor's shared globals: the program view pointer, the unsaved-changes flag and the
 * list of default sub-program names. The names come from a fixed table of translatable texts,
 * indexed by a sub-program's id minus FirstSubProgramId, and the list is built once during static
 * initialisation.
 */
#include "programstate.h"
#include "subprograms.h"

#include <QCoreApplication>

KTProgramView* programViewInstance = nullptr;
bool projectModified = false;

namespace
{

// QT_TRANSLATE_NOOP only marks the texts for translation tools; the translation itself happens
// later in defaultSubProgramName.
const char* const kSubProgramNameTexts[] = {
    QT_TRANSLATE_NOOP("QObject", "子程序一"),     QT_TRANSLATE_NOOP("QObject", "子程序二"),
    QT_TRANSLATE_NOOP("QObject", "子程序三"),     QT_TRANSLATE_NOOP("QObject", "子程序四"),
    QT_TRANSLATE_NOOP("QObject", "子程序五"),     QT_TRANSLATE_NOOP("QObject", "子程序六"),
    QT_TRANSLATE_NOOP("QObject", "子程序七"),     QT_TRANSLATE_NOOP("QObject", "子程序八"),
    QT_TRANSLATE_NOOP("QObject", "子程序九"),     QT_TRANSLATE_NOOP("QObject", "子程序十"),
    QT_TRANSLATE_NOOP("QObject", "子程序十一"),   QT_TRANSLATE_NOOP("QObject", "子程序十二"),
    QT_TRANSLATE_NOOP("QObject", "子程序十三"),   QT_TRANSLATE_NOOP("QObject", "子程序十四"),
    QT_TRANSLATE_NOOP("QObject", "子程序十五"),   QT_TRANSLATE_NOOP("QObject", "子程序十六"),
    QT_TRANSLATE_NOOP("QObject", "子程序十七"),   QT_TRANSLATE_NOOP("QObject", "子程序十八"),
    QT_TRANSLATE_NOOP("QObject", "子程序十九"),   QT_TRANSLATE_NOOP("QObject", "子程序二十"),
    QT_TRANSLATE_NOOP("QObject", "子程序二十一"), QT_TRANSLATE_NOOP("QObject", "子程序二十二"),
    QT_TRANSLATE_NOOP("QObject", "子程序二十三"), QT_TRANSLATE_NOOP("QObject", "子程序二十四"),
    QT_TRANSLATE_NOOP("QObject", "子程序二十五"), QT_TRANSLATE_NOOP("QObject", "子程序二十六"),
    QT_TRANSLATE_NOOP("QObject", "子程序二十七"), QT_TRANSLATE_NOOP("QObject", "子程序二十八"),
    QT_TRANSLATE_NOOP("QObject", "子程序二十九"), QT_TRANSLATE_NOOP("QObject", "子程序三十"),
};

// Adding or removing a sub-program id without a matching name here stops the build.
static_assert(sizeof(kSubProgramNameTexts) / sizeof(kSubProgramNameTexts[0]) == subProgramCount,
              "one name per sub-program");

// Pairs each id from FirstSubProgramId upward with its default name, in id order.
QVector<QPair<int, QString>> buildSubProgramNames()
{
    QVector<QPair<int, QString>> names;
    names.reserve(subProgramCount);
    for (int i = 0; i < subProgramCount; ++i)
        names.append(
            qMakePair(FirstSubProgramId + i, defaultSubProgramName(FirstSubProgramId + i)));
    return names;
}

} // namespace

QString defaultSubProgramName(int id)
{
    // This range check keeps the table index between 0 and subProgramCount - 1.
    if (!isSubProgramId(id))
        return QString();
    // The "QObject" context must match the one used to mark the texts, or no translation is found.
    return QCoreApplication::translate("QObject", kSubProgramNameTexts[id - FirstSubProgramId]);
}

// Built once when the program starts, so its names are in whatever language is active at that
// moment.
QVector<QPair<int, QString>> subProgramNames = buildSubProgramNames();
