#include "imagecopy.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace
{
bool syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

bool writeAndSync(const QByteArray& bytes, const QString& destination)
{
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    const bool written = out.write(bytes) == bytes.size() && ::fsync(out.handle()) == 0;
    out.close();
    return written && out.error() == QFileDevice::NoError;
}
} // namespace

bool copyImageToDisk(const QString& imagePath, const QString& diskRoot, const QString& targetName)
{
    QFile source(imagePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return false;

    const QString destination =
        QDir(diskRoot).filePath(targetName + QStringLiteral(".bin"));
    if (QFile::exists(destination) && !QFile::remove(destination))
        return false;
    if (writeAndSync(bytes, destination) && syncFolder(diskRoot))
        return true;
    // The controller would try to install a broken image.
    QFile::remove(destination);
    return false;
}
