/*
 * Each function opens the path, syncs it, closes it and hands back errno from the step that
 * failed.
 */
#include "disksync.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

int syncFileData(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // The result is fdatasync's errno.
    const int error = ::fdatasync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

int syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // EINVAL and ENOTSUP count as done; this is how a folder that cannot be synced is no failure.
    int error = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP ? 0 : errno;
    // A close error counts only when the sync succeeded and the error is not EINTR.
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error;
}
