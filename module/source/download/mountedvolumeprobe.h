#pragma once

#include "driveprobe.h"

// The disks of a Linux machine: mounted volumes whose block device the kernel
// marks removable or that hang on a USB bus.
class MountedVolumeProbe : public DriveProbe
{
public:
    QList<DriveEntry> drives() const override;

    // Whether a device such as /dev/sdb1 is removable, from sysfs and the
    // by-path links below sysRoot ("/" on a real system).
    static bool isRemovableDevice(const QString& device, const QString& sysRoot = QStringLiteral("/"));
};
