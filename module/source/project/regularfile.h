#pragma once

#include <QByteArray>
#include <QString>

// Reads the whole of a regular file no larger than maxBytes. Anything else (a
// pipe, a device, a folder, a file too large) is refused without waiting on it
// or reading it; *problem, when given, then says why.
bool readRegularFile(const QString& path, qint64 maxBytes, QByteArray* bytes,
                     QString* problem = nullptr);
