#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The project files the user opened or saved, most recent first, without
// duplicates; the toolbar's recent menu shows them.
extern QStringList recentFiles;

// The recent-files list on disk and the folder that holds it and the autosave
// file.
namespace recentfiles
{
inline const QString RecordsFileName = QStringLiteral("records.txt");
inline const QString AutosaveFileName = QStringLiteral("temp.stvx");

// The program's folder, or the per-user data folder when the program's
// folder cannot be written (an installed program usually cannot).
QString dataFolder();
// Puts the data folder somewhere else (tests); an empty path restores it.
void setDataFolder(const QString& folder);
QString recordsPath();
QString autosavePath();

// One entry per line, UTF-8, each ended by a line feed. Reading turns
// backslashes into slashes, drops repeats and blank lines, and keeps a last
// line that has no line feed whole. A missing file reads as no entries.
QStringList read(const QString& path);
// False when the file could not be written.
bool write(const QString& path, const QStringList& entries);

// After a save to path: path moves to (or is put at) the front.
void noteSaved(QStringList& list, const QString& path);
// After a load of path: path moves to the front when listed; otherwise its
// slash form is put at the front unless that form is listed already.
void noteLoaded(QStringList& list, const QString& path);
// The user agreed to drop a missing file.
void forget(QStringList& list, const QString& path);

// Appends, in order, each item the list does not hold yet: one hash look-up
// per item, so a record of many thousand entries reads in linear time.
template <typename T> void appendMissing(QList<T>& list, const QList<T>& items)
{
    QSet<T> held(list.cbegin(), list.cend());
    held.reserve(list.size() + items.size());
    for (const T& item : items)
    {
        if (held.contains(item))
            continue;
        held.insert(item);
        list.append(item);
    }
}
} // namespace recentfiles
