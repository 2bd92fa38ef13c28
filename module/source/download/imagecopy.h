#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Why an image did not reach the controller's disk.
enum class CopyFailure
{
    None,
    DiskFull,     // no space left (or the file is too large for the disk)
    DiskReadOnly, // write-protected or not ours to write
    DiskGone,     // unplugged or unreadable while we wrote
    Other,
};

struct ImageCopyResult
{
    CopyFailure failure = CopyFailure::None;
    int error = 0; // the system's error number
    bool ok() const { return failure == CopyFailure::None; }
};

CopyFailure copyFailureFor(int error);

// Writes to a file descriptor as ::write does; tests give one that fails.
using DiskWriter = std::function<long(int fd, const char* data, unsigned long size)>;
// The bytes free on the disk holding the folder, -1 when unknown; tests give
// a small disk.
using FreeSpaceQuery = std::function<qint64(const QString& folder)>;

// Puts the image on the controller's disk as <targetName>.bin: written under
// a temporary name (.<targetName>.bin.stavlo-XXXXXX) in the disk's folder,
// flushed to the device, then renamed over the old file (replacing a link of
// that name, never following it). The old image stays until the new one is
// complete; on failure the temporary file is removed. A disk too small to
// hold both gets the old image deleted first when that makes room.
// Temporary images left by copies that were killed are removed before.
ImageCopyResult copyImageToDisk(const QByteArray& image, const QString& diskRoot,
                                const QString& targetName, const DiskWriter& writer = {},
                                const FreeSpaceQuery& freeSpace = {});

// Removes the temporary images in the folder that no running copy holds: a
// copy keeps an advisory lock (flock) on its temporary file while it writes.
// Only names this program gives its temporary images are taken.
// Returns how many were removed.
int removeStaleTemporaryImages(const QString& diskRoot);
