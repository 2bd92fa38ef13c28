#include "imagecopy.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
ImageCopyResult resultFor(int error)
{
    return {copyFailureFor(error), error};
}

// fsync of a folder is not supported everywhere; that is no failure.
int syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP ? 0 : errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error;
}

int writeAll(int fd, const QByteArray& bytes, const DiskWriter& writer)
{
    const char* data = bytes.constData();
    unsigned long left = static_cast<unsigned long>(bytes.size());
    while (left > 0)
    {
        const long written = writer ? writer(fd, data, left) : ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written == 0 ? ENOSPC : errno;
        data += written;
        left -= static_cast<unsigned long>(written);
    }
    return 0;
}
} // namespace

CopyFailure copyFailureFor(int error)
{
    switch (error)
    {
    case 0:
        return CopyFailure::None;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return CopyFailure::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
        return CopyFailure::DiskReadOnly;
    case ENOENT:
    case ENOTDIR:
    case ENODEV:
    case ENXIO:
    case EIO:
    case ESTALE:
    case ENOMEDIUM:
        return CopyFailure::DiskGone;
    default:
        return CopyFailure::Other;
    }
}

ImageCopyResult copyImageToDisk(const QByteArray& image, const QString& diskRoot,
                                const QString& targetName, const DiskWriter& writer)
{
    const QDir disk(diskRoot);
    const QByteArray destination =
        QFile::encodeName(disk.filePath(targetName + QStringLiteral(".bin")));
    QByteArray temporary = QFile::encodeName(
        disk.filePath(QLatin1Char('.') + targetName + QStringLiteral(".bin.XXXXXX")));
    // A new name of our own (O_EXCL): nothing already on the disk is followed.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return resultFor(errno);
    ::fchmod(fd, 0644);

    int error = writeAll(fd, image, writer);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), destination.constData()) != 0)
        error = errno;
    if (error != 0)
    {
        ::unlink(temporary.constData());
        return resultFor(error);
    }
    return resultFor(syncFolder(QFile::encodeName(diskRoot)));
}
