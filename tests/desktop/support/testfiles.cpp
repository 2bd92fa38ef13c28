#include "testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

QByteArray readFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

bool overwriteFileBytes(const QString& path, qint64 offset, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && offset >= 0 && offset + bytes.size() <= file.size() &&
           file.seek(offset) && file.write(bytes) == bytes.size() && file.flush();
}

bool copyFirmwareProject(const QString& projectFolder, const QString& programFolder)
{
    const QDir source(projectFolder);
    const QString target = programFolder + QStringLiteral("/gcc/example");
    QDirIterator it(projectFolder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString file = it.next();
        const QString relative = source.relativeFilePath(file);
        if (relative.startsWith(QStringLiteral("build/gcc/objects/")))
            continue;
        const QString copy = target + QLatin1Char('/') + relative;
        if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(file, copy))
            return false;
    }
    return true;
}

BuildSettings programFolderSettings(const QString& programFolder)
{
    const QDir folder(programFolder);
    BuildSettings settings = BuildSettings::defaults();
    settings.programFolder = programFolder;
    settings.buildAreaFolder = folder.filePath(QStringLiteral("area"));
    settings.controllerDiskFolder = folder.filePath(QStringLiteral("disk"));
    QDir().mkpath(settings.controllerDiskFolder);
    return settings;
}
