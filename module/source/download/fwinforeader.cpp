#include "fwinforeader.h"

#include <QFile>

bool FwInfoReader::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    readBytes(file.read(FwInfo::ProjectIdOffset + FwInfo::ProjectIdSize));
    return true;
}

void FwInfoReader::readBytes(const QByteArray& image)
{
    m_version = image.mid(FwInfo::VersionOffset, FwInfo::VersionSize);
    QByteArray id = image.mid(FwInfo::ProjectIdOffset, FwInfo::ProjectIdSize);
    m_complete = m_version.size() == FwInfo::VersionSize && id.size() == FwInfo::ProjectIdSize;
    const int nul = id.indexOf('\0');
    if (nul >= 0)
        id.truncate(nul);
    m_projectId = QString::fromLatin1(id);
}

QString firmwareVersionText(const QByteArray& version)
{
    auto part = [&version](int i) { return i < version.size() ? int(qint8(version.at(i))) : 0; };
    return QStringLiteral("%1.%2.%3").arg(part(2)).arg(part(1)).arg(part(0));
}
