#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// What a firmware image says about itself: the version bytes at offset 512
// and the project identifier at offset 516.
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
