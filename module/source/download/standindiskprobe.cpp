/*
 * Lists the folder as one removable drive with zero free bytes while it is a directory, and lists
 * nothing otherwise.
 */
#include "standindiskprobe.h"

#include <QFileInfo>

QList<DriveEntry> StandInDiskProbe::drives() const
{
    if (!QFileInfo(m_folder).isDir())
        return {};
    DriveEntry entry;
    entry.root = m_folder;
    entry.removable = true;
    entry.sizeKnown = true;
    entry.bytesFree = 0;
    return {entry};
}
