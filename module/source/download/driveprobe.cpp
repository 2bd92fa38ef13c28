/*
 * Takes the first matching entry in list order, so the probe's order decides between several
 * matches.
 */
#include "driveprobe.h"

QString findControllerDrive(const QList<DriveEntry>& drives)
{
    for (const DriveEntry& drive : drives)
    {
        if (drive.removable && drive.sizeKnown && drive.bytesFree < ControllerDiskFreeLimit)
            return drive.root;
    }
    return QString();
}
