/*
 * Names the update files inside one working folder and prepares that folder for its owner alone.
 * makePrivate refuses a link or a non-folder, creates a missing folder, and sets owner-only bits.
 * It then looks at the result again; on Unix it also requires the effective user's ownership and
 * no group or other bits.
 */
#include "updatefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace
{
// Both the Owner and User flags are listed, and every group and other bit is left out.
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                               QFileDevice::WriteUser | QFileDevice::ExeUser;
} // namespace

UpdateFolder::UpdateFolder(const QString& path) : m_path(path) {}

QString UpdateFolder::upgradeConfigPath() const
{
    return m_path + QStringLiteral("/upgrade_config.json");
}

QString UpdateFolder::installerPath() const
{
#ifdef Q_OS_WIN
    return m_path + QStringLiteral("/app_installer.exe");
#else
    return m_path + QStringLiteral("/app_installer.run");
#endif
}

QString UpdateFolder::firmwareDownloadPath() const
{
    return m_path + QStringLiteral("/UPDATE.bin");
}

bool UpdateFolder::makePrivate() const
{
    if (m_path.isEmpty())
        return false;
    const QFileInfo before(m_path);
    if (before.isSymLink() || (before.exists() && !before.isDir()))
        return false;
    if (!before.exists() && !QDir().mkpath(m_path))
        return false;
    // The result of setPermissions is not checked; the second look decides.
    QFile::setPermissions(m_path, OwnerOnly);
    const QFileInfo after(m_path);
    if (after.isSymLink() || !after.isDir())
        return false;
#ifdef Q_OS_UNIX
    // A folder made earlier by another user fails here even when it is owner-only.
    if (after.ownerId() != uint(::geteuid()))
        return false;
    if ((after.permissions() & ~OwnerOnly) != 0)
        return false;
#endif
    return true;
}
