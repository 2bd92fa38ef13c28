#pragma once

#include "driveprobe.h"

// A folder that stands in for the controller's disk, so the whole download
// runs on a machine without a controller: it is the controller's disk while
// it exists, whatever the free space of the disk it lives on.
class StandInDiskProbe : public DriveProbe
{
public:
    explicit StandInDiskProbe(const QString& folder) : m_folder(folder) {}
    QList<DriveEntry> drives() const override;

private:
    QString m_folder;
};
