/*
 * Decides which mounted volumes on a Linux machine could be the controller's disk. drives collects
 * each mounted file system from QStorageInfo into MountedVolume records and hands them to entries.
 * entries marks each volume with mayBeController and sorts the list by mount point.
 * mayBeController rejects read-only volumes, disc file systems and optical devices, then asks
 * isRemovableDevice. isRemovableDevice tries sysfs's removable flag first and the by-path links
 * naming a USB bus second. Every file lookup goes below sysRoot.
 */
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
    // Only a whole disk has a removable file, so a partition folder such as .../sdb/sdb1 is
    // swapped for its disk sdb.
    if (!QFile::exists(folder + QStringLiteral("/removable")))
        folder = QFileInfo(folder).path(); // a partition: ask its disk
    return folder;
}

bool readsOne(const QString& path)
{
    QFile file(path);
    // Only a first byte of "1" counts; a missing or unreadable file counts as not removable.
    return file.open(QIODevice::ReadOnly) && file.read(1) == "1";
}

bool onUsbBus(const QString& devicePath, const QString& sysRoot)
{
    const QDir byPath(sysRoot + QStringLiteral("/dev/disk/by-path"));
    for (const QFileInfo& link : byPath.entryInfoList(QDir::Files | QDir::System))
    {
        // A by-path link whose name mentions usb and that resolves to this same device marks it as
        // USB-attached. This is the fallback when the removable flag is absent or 0.
        if (link.fileName().contains(QStringLiteral("usb")) &&
            link.canonicalFilePath() == devicePath)
            return true;
    }
    return false;
}

// The kernel's name of a device such as /dev/cdrom: sr0.
QString kernelName(const QString& device, const QString& sysRoot)
{
    const QString devicePath = QFileInfo(sysRoot + device).canonicalFilePath();
    // A device that cannot be resolved below sysRoot keeps its own last path component, so
    // /dev/sr0 still yields sr0.
    return QFileInfo(devicePath.isEmpty() ? device : devicePath).fileName();
}
} // namespace

bool MountedVolumeProbe::isOpticalDevice(const QString& device, const QString& sysRoot)
{
    return kernelName(device, sysRoot).startsWith(QStringLiteral("sr"));
}

bool MountedVolumeProbe::isRemovableDevice(const QString& device, const QString& sysRoot)
{
    // A volume not backed by a /dev node, such as tmpfs, is never removable.
    if (!device.startsWith(QStringLiteral("/dev/")))
        return false;
    const QString devicePath = QFileInfo(sysRoot + device).canonicalFilePath();
    const QString deviceName = kernelName(device, sysRoot);
    const QString folder = sysBlockFolder(deviceName, sysRoot);
    if (!folder.isEmpty() && readsOne(folder + QStringLiteral("/removable")))
        return true;
    return !devicePath.isEmpty() && onUsbBus(devicePath, sysRoot);
}

bool MountedVolumeProbe::mayBeController(const MountedVolume& volume, const QString& sysRoot)
{
    static const QList<QByteArray> discFileSystems = {"iso9660", "udf"};
    // The cheap checks run first, so isRemovableDevice reads sysfs and lists the by-path folder
    // only for volumes that pass them.
    return !volume.readOnly && !discFileSystems.contains(volume.fileSystem.toLower()) &&
           !isOpticalDevice(volume.device, sysRoot) && isRemovableDevice(volume.device, sysRoot);
}

QList<DriveEntry> MountedVolumeProbe::entries(const QList<MountedVolume>& volumes,
                                              const QString& sysRoot)
{
    QList<DriveEntry> drives;
    for (const MountedVolume& volume : volumes)
    {
        DriveEntry entry;
        entry.root = volume.root;
        entry.removable = mayBeController(volume, sysRoot);
        entry.sizeKnown = volume.sizeKnown;
        entry.bytesFree = volume.bytesFree;
        drives.append(entry);
    }
    std::sort(drives.begin(), drives.end(),
              [](const DriveEntry& a, const DriveEntry& b) { return a.root < b.root; });
    return drives;
}

QList<DriveEntry> MountedVolumeProbe::drives() const
{
    QList<MountedVolume> volumes;
    for (QStorageInfo info : QStorageInfo::mountedVolumes())
    {
        info.refresh();
        MountedVolume volume;
        volume.device = QString::fromLocal8Bit(info.device());
        volume.root = info.rootPath();
        volume.fileSystem = info.fileSystemType();
        volume.readOnly = info.isReadOnly();
        // bytesFree is -1 for an invalid volume, so sizeKnown also demands a non-negative value.
        volume.sizeKnown = info.isValid() && info.isReady() && info.bytesFree() >= 0;
        volume.bytesFree = info.bytesFree();
        volumes.append(volume);
    }
    return entries(volumes);
}
