#pragma once

#include <QByteArray>

// Making what was written survive a machine that stops. Each returns the
// system's error number, 0 when done.

// Syncs the file's data (and its size) to disk.
int syncFileData(const QByteArray& path);

// Syncs the folder's entries to disk; a file system that cannot sync a
// folder is no failure.
int syncFolder(const QByteArray& folder);
