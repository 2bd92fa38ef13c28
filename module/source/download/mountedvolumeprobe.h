#pragma once

#include "driveprobe.h"

#include <QByteArray>

// One mounted file system as the system lists it.
struct MountedVolume
{
    QString device;        // such as /dev/sdb1
    QString root;          // the mount point
    QByteArray fileSystem; // such as vfat
    bool readOnly = false;
    bool sizeKnown = false;
    qint64 bytesFree = 0;
};

// The disks of a Linux machine. Only a writable volume on a removable, non-
// optical device can be the controller's disk: a disc reports itself
// removable too, and a mounted one shows no free space at all.
class MountedVolumeProbe : public DriveProbe
{
public:
    QList<DriveEntry> drives() const override;

    // The volumes as the controller search sees them, sorted by mount point;
    // sysRoot is "/" on a real system.
    static QList<DriveEntry> entries(const QList<MountedVolume>& volumes,
                                     const QString& sysRoot = QStringLiteral("/"));
    static bool mayBeController(const MountedVolume& volume,
                                const QString& sysRoot = QStringLiteral("/"));

    // Whether a device such as /dev/sdb1 is removable, from sysfs and the
    // by-path links below sysRoot.
    static bool isRemovableDevice(const QString& device,
                                  const QString& sysRoot = QStringLiteral("/"));
    // Whether a device is an optical drive (sr0, or a link such as /dev/cdrom to one).
    static bool isOpticalDevice(const QString& device,
                                const QString& sysRoot = QStringLiteral("/"));
};
