#include "stockfirmware.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

StockFirmware::StockFirmware(const QString& shippedPath, const QString& userCopyPath)
    : m_shippedPath(shippedPath), m_userCopyPath(userCopyPath)
{
}

bool StockFirmware::userCopyInUse() const
{
    if (m_userCopyPath.isEmpty())
        return false;
    const QFileInfo folder(QFileInfo(m_shippedPath).absolutePath());
    return !folder.isDir() || !folder.isWritable();
}

QString StockFirmware::currentPath() const
{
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
        if (chunk.isEmpty() || file.write(chunk) != chunk.size())
        {
            file.cancelWriting();
            break;
        }
    }
    return file.commit();
}
