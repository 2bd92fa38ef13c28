/*
 * Keeps the global recent-files list and its text record in a data folder. read turns each line
 * into slash form, drops blank lines and repeats, and keeps the first copy of each entry. write
 * replaces the record in one commit. The note and forget helpers reorder or prune a list in memory
 * and never touch the disk. The data folder is chosen again on every call, so setDataFolder
 * changes the next path asked for.
 */
#include "recentfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

QStringList recentFiles;

namespace recentfiles
{
namespace
{
// A function-local static; empty means no override is set.
QString& folderOverride()
{
    static QString folder;
    return folder;
}

QString slashForm(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString join(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name;
}
} // namespace

QString dataFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    // The order is the override, then the program's folder when it can be written, then the
    // per-user app data folder, which is created on demand.
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (QFileInfo(programFolder).isWritable())
        return programFolder;
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(userFolder);
    return userFolder;
}

void setDataFolder(const QString& folder)
{
    folderOverride() = folder;
}

QString recordsPath()
{
    return join(dataFolder(), RecordsFileName);
}

QString autosavePath()
{
    return join(dataFolder(), AutosaveFileName);
}

QStringList read(const QString& path)
{
    QStringList lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    while (!file.atEnd())
    {
        QByteArray line = file.readLine();
        // The line feed is chopped first and then any CR, so "a\\b.stvx\r\n" ends up as
        // "a/b.stvx".
        if (line.endsWith('\n'))
            line.chop(1);
        // A list edited on Windows may end its lines in CR LF.
        if (line.endsWith('\r'))
            line.chop(1);
        // Everything from the first NUL on is dropped, so "x.stvx\0junk" reads as "x.stvx"; a line
        // that starts with NUL turns empty and is skipped.
        const int nul = line.indexOf('\0');
        if (nul >= 0)
            line.truncate(nul);
        const QString entry = slashForm(QString::fromUtf8(line));
        if (!entry.isEmpty())
            lines.append(entry);
    }
    QStringList entries;
    appendMissing(entries, lines);
    return entries;
}

bool write(const QString& path, const QStringList& entries)
{
    // QSaveFile writes to a temporary file and replaces the record only on commit, so a failed
    // write leaves the old record as it was.
    QSaveFile file(path);
    // Unbuffered: a buffered short write (disk full) is not reported.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    for (const QString& entry : entries)
    {
        const QByteArray line = entry.toUtf8() + '\n';
        if (file.write(line) != line.size())
        {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

void noteSaved(QStringList& list, const QString& path)
{
    // The path is kept as given, not in slash form as noteLoaded may store it.
    list.removeAll(path);
    list.prepend(path);
}

void noteLoaded(QStringList& list, const QString& path)
{
    // An exact entry moves to the front. Take a list holding "C:/p.stvx" and a load of
    // "C:\\p.stvx": no exact match, the slash form is listed, so the list stays unchanged.
    if (list.contains(path))
    {
        list.removeAll(path);
        list.prepend(path);
        return;
    }
    const QString slashed = slashForm(path);
    if (!list.contains(slashed))
        list.prepend(slashed);
}

void forget(QStringList& list, const QString& path)
{
    // Both forms are removed, because read stores slash forms while noteSaved stores the path as
    // given.
    list.removeAll(path);
    list.removeAll(slashForm(path));
}
} // namespace recentfiles
