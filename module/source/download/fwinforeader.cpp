#include "fwinforeader.h"

#include <QFile>

namespace
{
constexpr qint64 VersionOffset = 512;
constexpr qint64 VersionSize = 4;
constexpr qint64 ProjectIdOffset = 516;
constexpr qint64 ProjectIdSize = 6;

QByteArray readAt(QFile& file, qint64 offset, qint64 size)
{
    return file.seek(offset) ? file.read(size) : QByteArray();
}
} // namespace

bool FwInfoReader::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    m_version = readAt(file, VersionOffset, VersionSize);
    QByteArray id = readAt(file, ProjectIdOffset, ProjectIdSize);
    m_complete = m_version.size() == VersionSize && id.size() == ProjectIdSize;
    const int nul = id.indexOf('\0');
    if (nul >= 0)
        id.truncate(nul);
    m_projectId = QString::fromLatin1(id);
    return true;
}

QString firmwareVersionText(const QByteArray& version)
{
    auto part = [&version](int i) { return i < version.size() ? int(qint8(version.at(i))) : 0; };
    return QStringLiteral("%1.%2.%3").arg(part(2)).arg(part(1)).arg(part(0));
}
