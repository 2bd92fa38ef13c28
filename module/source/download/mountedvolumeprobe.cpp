#include "mountedvolumeprobe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace
{
// sysfs names a partition's disk as the parent folder of the partition.
QString sysBlockFolder(const QString& deviceName, const QString& sysRoot)
{
    const QString classLink = sysRoot + QStringLiteral("/sys/class/block/") + deviceName;
    const QFileInfo link(classLink);
    if (!link.exists())
        return QString();
    QString folder = link.canonicalFilePath();
    if (!QFile::exists(folder + QStringLiteral("/removable")))
        folder = QFileInfo(folder).path(); // a partition: ask its disk
    return folder;
}

bool readsOne(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(1) == "1";
}

bool onUsbBus(const QString& devicePath, const QString& sysRoot)
{
    const QDir byPath(sysRoot + QStringLiteral("/dev/disk/by-path"));
    for (const QFileInfo& link : byPath.entryInfoList(QDir::Files | QDir::System))
    {
        if (link.fileName().contains(QStringLiteral("usb")) &&
            link.canonicalFilePath() == devicePath)
            return true;
    }
    return false;
}
} // namespace

bool MountedVolumeProbe::isRemovableDevice(const QString& device, const QString& sysRoot)
{
    if (!device.startsWith(QStringLiteral("/dev/")))
        return false;
    const QString devicePath = QFileInfo(sysRoot + device).canonicalFilePath();
    const QString deviceName = QFileInfo(devicePath.isEmpty() ? device : devicePath).fileName();
    const QString folder = sysBlockFolder(deviceName, sysRoot);
    if (!folder.isEmpty() && readsOne(folder + QStringLiteral("/removable")))
        return true;
    return !devicePath.isEmpty() && onUsbBus(devicePath, sysRoot);
}

QList<DriveEntry> MountedVolumeProbe::drives() const
{
    QList<DriveEntry> drives;
    for (QStorageInfo volume : QStorageInfo::mountedVolumes())
    {
        volume.refresh();
        DriveEntry entry;
        entry.root = volume.rootPath();
        entry.removable = isRemovableDevice(QString::fromLocal8Bit(volume.device()));
        entry.sizeKnown = volume.isValid() && volume.isReady() && volume.bytesFree() >= 0;
        entry.bytesFree = volume.bytesFree();
        drives.append(entry);
    }
    std::sort(drives.begin(), drives.end(),
              [](const DriveEntry& a, const DriveEntry& b) { return a.root < b.root; });
    return drives;
}
