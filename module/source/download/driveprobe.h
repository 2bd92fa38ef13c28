#pragma once

#include <QList>
#include <QString>

// One mounted disk as the controller search sees it.
struct DriveEntry
{
    QString root;           // where files are copied to
    bool removable = false; // a removable or USB disk
    bool sizeKnown = false; // the free-space query succeeded
    qint64 bytesFree = 0;   // total free bytes, not only those the user may use
};

// Lists the disks in a stable order (by root), once per call.
class DriveProbe
{
public:
    virtual ~DriveProbe() = default;
    virtual QList<DriveEntry> drives() const = 0;
};

// The controller's disk has less free space than this.
constexpr qint64 ControllerDiskFreeLimit = 5242880;

// The root of the first removable disk with less than ControllerDiskFreeLimit
// free bytes; empty when there is none. Disks whose size is unknown are skipped.
QString findControllerDrive(const QList<DriveEntry>& drives);
