#include "imagecopy.h"

#include "disksync.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace
{
// Marks the temporary images as this program's: the cleaner takes nothing
// else, whatever the user keeps on the disk.
const QString TemporaryMark = QStringLiteral(".stavlo-");
// A new temporary name that a cleaner removed before we could lock it is
// given up for another; a few tries are plenty.
constexpr int TemporaryAttempts = 5;

ImageCopyResult resultFor(int error)
{
    return {copyFailureFor(error), error};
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

// Whether the open file is still the one the path names.
bool stillNamedBy(int fd, const QByteArray& path)
{
    struct stat open = {};
    struct stat named = {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Makes a new temporary file from the template and locks it for as long as
// it is open, so no cleaner takes it for a leftover. A file system without
// locks leaves it unlocked: cleaners there remove nothing. Returns the
// descriptor, or -1 with errno set.
int createLockedTemporary(const QByteArray& pattern, QByteArray* path)
{
    for (int attempt = 0; attempt < TemporaryAttempts; ++attempt)
    {
        *path = pattern;
        // A new name of our own (O_EXCL): nothing already on the disk is followed.
        const int fd = ::mkostemp(path->data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        const int lockError = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
        // Locked and not removed by a cleaner that came between: ours. Held
        // by a cleaner: it is removing the file.
        if (lockError == 0 ? stillNamedBy(fd, *path) : lockError != EWOULDBLOCK)
            return fd;
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

// Writes the image under a locked temporary name and renames it over the
// destination while still holding the lock. Removes the temporary file on
// failure. Returns the system's error number, 0 when the image is in place.
int writeThroughTemporary(const QByteArray& image, const QByteArray& pattern,
                          const QByteArray& destination, const DiskWriter& writer)
{
    QByteArray temporary;
    const int fd = createLockedTemporary(pattern, &temporary);
    if (fd < 0)
        return errno;
    ::fchmod(fd, 0644);

    int error = writeAll(fd, image, writer);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), destination.constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temporary.constData());
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error;
}

qint64 bytesFreeOn(const QString& folder)
{
    struct statvfs disk = {};
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return -1;
    return qint64(disk.f_bavail) * qint64(disk.f_frsize);
}

bool isLackOfRoom(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// Whether the image did not fit beside the old one but will once the old one
// is gone. With the free space unknown the old image is kept: the disk's "no
// room" may not be about the new image at all.
bool deletingOldImageMakesRoom(const QByteArray& destination, qint64 imageSize,
                               const QString& diskRoot, const FreeSpaceQuery& freeSpace)
{
    struct stat old = {};
    if (::lstat(destination.constData(), &old) != 0 || !S_ISREG(old.st_mode))
        return false;
    const qint64 free = freeSpace ? freeSpace(diskRoot) : bytesFreeOn(diskRoot);
    if (free < 0)
        return false;
    const qint64 block = old.st_blksize > 0 ? qint64(old.st_blksize) : 1;
    const qint64 needed = (imageSize + block - 1) / block * block;
    const qint64 freed = qint64(old.st_blocks) * 512;
    return free < needed && free + freed >= needed;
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

int removeStaleTemporaryImages(const QString& diskRoot)
{
    static const QRegularExpression temporaryName(QStringLiteral("^\\.[A-Za-z0-9]+\\.bin") +
                                                  QRegularExpression::escape(TemporaryMark) +
                                                  QStringLiteral("[A-Za-z0-9]{6}$"));
    const QDir disk(diskRoot);
    int removed = 0;
    const QStringList names = disk.entryList({QStringLiteral(".*.bin") + TemporaryMark + '*'},
                                             QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
    {
        if (!temporaryName.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(disk.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat file = {};
        // A lock we get is one no running copy holds; a file system without
        // locks gives none, and then nothing is removed.
        if (::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamedBy(fd, path) &&
            ::unlink(path.constData()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

ImageCopyResult copyImageToDisk(const QByteArray& image, const QString& diskRoot,
                                const QString& targetName, const DiskWriter& writer,
                                const FreeSpaceQuery& freeSpace)
{
    const QDir disk(diskRoot);
    const QString fileName = targetName + QStringLiteral(".bin");
    const QByteArray destination = QFile::encodeName(disk.filePath(fileName));
    const QByteArray pattern = QFile::encodeName(
        disk.filePath(QLatin1Char('.') + fileName + TemporaryMark + QStringLiteral("XXXXXX")));

    const int stale = removeStaleTemporaryImages(diskRoot);
    if (stale > 0)
        qInfo().noquote() << "removed" << stale << "temporary images of interrupted copies from"
                          << diskRoot;

    int error = writeThroughTemporary(image, pattern, destination, writer);
    if (isLackOfRoom(error) &&
        deletingOldImageMakesRoom(destination, image.size(), diskRoot, freeSpace))
    {
        // A small disk cannot hold the new image beside the old one.
        qInfo().noquote() << "no room for" << fileName << "beside the old one on" << diskRoot
                          << "- deleting the old one first";
        error = ::unlink(destination.constData()) == 0
                    ? writeThroughTemporary(image, pattern, destination, writer)
                    : errno;
    }
    if (error != 0)
        return resultFor(error);
    return resultFor(syncFolder(QFile::encodeName(diskRoot)));
}
