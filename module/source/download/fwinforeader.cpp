/*
 * Pulls the version bytes and project identifier from a firmware image, either from a file or from
 * memory, and renders the version as dotted text. read fetches only the 522 bytes the block needs
 * and passes them to readBytes.
 */
#include "fwinforeader.h"

#include <QFile>

namespace
{
constexpr int VersionOffset = 512;
constexpr int VersionSize = 4;
constexpr int ProjectIdOffset = 516;
constexpr int ProjectIdSize = 6;
} // namespace

bool FwInfoReader::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    readBytes(file.read(ProjectIdOffset + ProjectIdSize));
    return true;
}

void FwInfoReader::readBytes(const QByteArray& image)
{
    m_version = image.mid(VersionOffset, VersionSize);
    QByteArray id = image.mid(ProjectIdOffset, ProjectIdSize);
    m_complete = m_version.size() == VersionSize && id.size() == ProjectIdSize;
    // An identifier shorter than six bytes ends at its first NUL, and anything after that NUL is
    // dropped.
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
