/*
 * File helpers for build and download tests, reporting failure through an empty array or false.
 * Writes create parent folders first, while overwriteFileBytes only patches bytes inside an
 * existing file. The startable image is made either directly or as a shell command for a fake
 * build.
 */
#include "testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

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
    // The checks run left to right. The range check uses the opened file's size, so writing 4
    // bytes at offset 10 of a 12-byte file fails before any seek.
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
        // Skipped by path relative to the project root, so only that object folder is left out.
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

namespace
{
constexpr quint32 StackTop = 0x20010000;
constexpr quint32 ResetEntry = 0x08050009;
} // namespace

QByteArray startableImage(int size)
{
    QByteArray image(size, '\0');
    // Little-endian words: the stack top fills bytes 0 to 3 and the reset entry fills bytes 4 to
    // 7.
    qToLittleEndian(StackTop, image.data());
    qToLittleEndian(ResetEntry, image.data() + 4);
    return image;
}

QByteArray startableImageCommand(int size, const QByteArray& path)
{
    QByteArray vectors;
    // Each of the first 8 bytes becomes a three-digit octal escape for printf, so a byte of 8
    // becomes \010. head then appends size - 8 zero bytes.
    for (const char byte : startableImage(8))
        vectors += '\\' + QByteArray::number(quint8(byte), 8).rightJustified(3, '0');
    return "{ printf '" + vectors + "'; head -c " + QByteArray::number(size - 8) +
           " /dev/zero; } > " + path + "\n";
}

bool dropListLines(const QString& listPath, const QByteArray& prefix)
{
    const QByteArray list = readFileBytes(listPath);
    QByteArray kept;
    for (const QByteArray& line : list.split('\n'))
    {
        // The path is what follows the last tab; a line without a tab is taken whole as its path.
        const QByteArray path = line.mid(line.lastIndexOf('\t') + 1);
        if (!line.isEmpty() && !prefix.isEmpty() && !path.startsWith(prefix))
            kept += line + '\n';
    }
    // kept is shorter only when some line went, so an unchanged list is never rewritten.
    return kept.size() < list.size() && writeFileBytes(listPath, kept);
}
