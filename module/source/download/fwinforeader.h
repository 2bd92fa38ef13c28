#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// Where a firmware image says what it is: the version bytes (byte 0 the
// lowest part, byte 3 not part of the version) and the project identifier,
// Latin-1 up to a NUL.
struct FwInfo
{
    static constexpr int VersionOffset = 512;
    static constexpr int VersionSize = 4;
    static constexpr int ProjectIdOffset = 516;
    static constexpr int ProjectIdSize = 6;
};

// Reads the FwInfo record of a firmware image.
class FwInfoReader : public QObject
{
public:
    explicit FwInfoReader(QObject* parent = nullptr) : QObject(parent) {}

    // False, with the last values kept, when the file cannot be opened.
    bool read(const QString& path);
    // The same from an image already in memory.
    void readBytes(const QByteArray& image);
    QByteArray version() const { return m_version; }
    QString projectId() const { return m_projectId; }
    // Whether the last read found the whole block: all 4 version bytes and
    // all 6 identifier bytes (a short file lacks some).
    bool hasCompleteInfo() const { return m_complete; }

private:
    QByteArray m_version;
    QString m_projectId;
    bool m_complete = false;
};

// "major.minor.patch" from version bytes 2, 1 and 0 as signed numbers; a
// missing byte counts as 0.
QString firmwareVersionText(const QByteArray& version);
