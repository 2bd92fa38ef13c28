#include "regularfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
bool refuse(QString* problem, const QString& why)
{
    if (problem)
        *problem = why;
    return false;
}

QString tooLarge(qint64 maxBytes)
{
    return QStringLiteral("larger than %1 bytes").arg(maxBytes);
}
} // namespace

bool readRegularFile(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* problem)
{
    QFile file;
#ifdef Q_OS_UNIX
    // Opening a pipe waits for a writer unless told not to; what was opened
    // is looked at before anything is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refuse(problem, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
    {
        ::close(fd);
        return refuse(problem, QStringLiteral("not a regular file"));
    }
    if (status.st_size > maxBytes)
    {
        ::close(fd);
        return refuse(problem, tooLarge(maxBytes));
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
    {
        ::close(fd);
        return refuse(problem, file.errorString());
    }
#else
    file.setFileName(path);
    if (!QFileInfo(path).isFile())
        return refuse(problem, QStringLiteral("not a regular file"));
    if (!file.open(QIODevice::ReadOnly))
        return refuse(problem, file.errorString());
    if (file.size() > maxBytes)
        return refuse(problem, tooLarge(maxBytes));
#endif
    // Reading asks for room for what it may read: no more than the file held
    // when looked at, plus one byte that tells a file that grew past the limit.
    *bytes = file.read(qMin(file.size(), maxBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return refuse(problem, file.errorString());
    if (bytes->size() > maxBytes)
    {
        bytes->clear();
        return refuse(problem, tooLarge(maxBytes));
    }
    return true;
}
