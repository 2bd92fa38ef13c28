/*
 * Chooses between the shipped firmware and the user's copy by the version bytes that FwInfoReader
 * reads, and puts a download in the writable one. currentPath reads both records on every call and
 * prefers the newer. writablePath depends only on whether the shipped file's folder can be
 * written. replaceWith copies through a QSaveFile, so the target changes only when commit
 * succeeds.
 */
#include "stockfirmware.h"

#include "fwinforeader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace
{
// The version bytes of the file's information record; none when the file
// cannot be read or ends before the record does.
std::optional<QByteArray> recordedVersion(const QString& path)
{
    FwInfoReader reader;
    if (!reader.read(path) || !reader.hasCompleteInfo())
        return std::nullopt;
    return reader.version();
}

// Version bytes 2, 1, 0 compared in turn, each signed as the version text
// shows it; 1 when a is newer, 0 equal, -1 older.
int compareVersionBytes(const QByteArray& a, const QByteArray& b)
{
    for (int i = 2; i >= 0; --i)
    {
        // Bytes are read as signed 8-bit values, so 0xFF counts as -1. For a={0,5,1} and
        // b={9,4,1}: at i=2 they are equal, and at i=1 5>4 gives 1, so byte 0 is never looked at.
        // Both arrays need at least three bytes.
        const int left = qint8(a.at(i));
        const int right = qint8(b.at(i));
        if (left != right)
            return left > right ? 1 : -1;
    }
    return 0;
}
} // namespace

StockFirmware::StockFirmware(const QString& shippedPath, const QString& userCopyPath)
    : m_shippedPath(shippedPath), m_userCopyPath(userCopyPath)
{
}

bool StockFirmware::userCopyInUse() const
{
    if (m_userCopyPath.isEmpty())
        return false;
    // The user copy is used when the shipped file's folder is missing or cannot be written.
    const QFileInfo folder(QFileInfo(m_shippedPath).absolutePath());
    return !folder.isDir() || !folder.isWritable();
}

QString StockFirmware::currentPath() const
{
    if (m_userCopyPath.isEmpty())
        return m_shippedPath;
    const std::optional<QByteArray> shipped = recordedVersion(m_shippedPath);
    const std::optional<QByteArray> user = recordedVersion(m_userCopyPath);
    // The comparison is strict, so equal versions pick the shipped file.
    if (shipped && user)
        return compareVersionBytes(*user, *shipped) > 0 ? m_userCopyPath : m_shippedPath;
    if (shipped || user)
        return shipped ? m_shippedPath : m_userCopyPath;
    // When neither record is readable, the user copy is taken only when it is in use and exists.
    return userCopyInUse() && QFileInfo::exists(m_userCopyPath) ? m_userCopyPath : m_shippedPath;
}

QString StockFirmware::writablePath() const
{
    return userCopyInUse() ? m_userCopyPath : m_shippedPath;
}

bool StockFirmware::replaceWith(const QString& downloadedPath) const
{
    QFile source(downloadedPath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QString target = writablePath();
    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    while (!source.atEnd())
    {
        const QByteArray chunk = source.read(64 * 1024);
        // An empty read before the end means the read failed; cancelWriting then makes commit
        // return false and leaves the target untouched.
        if (chunk.isEmpty() || file.write(chunk) != chunk.size())
        {
            file.cancelWriting();
            break;
        }
    }
    return file.commit();
}
