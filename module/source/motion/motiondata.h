#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

#include "motion_file.h"

class QIODevice;

// The project's servo motions: the one live motion data block, read from the
// end of a project file and written after project files and program images.
// The motion editor window wraps it; this class knows nothing of widgets.
class MotionData
{
public:
    enum class LoadResult
    {
        Loaded,     // the file's last MOTION_FILE_SIZE bytes are the block now
        NoBlock,    // the file carries no block: the block was reset
        CannotOpen, // nothing changed
    };

    // Holds the creation defaults until the first reset or load.
    MotionData();
    ~MotionData();
    MotionData(const MotionData&) = delete;
    MotionData& operator=(const MotionData&) = delete;

    // The same block for the object's whole life; loads copy into it.
    MotionFile& block() { return *m_block; }
    const MotionFile& block() const { return *m_block; }
    QByteArray bytes() const;

    // Reset values everywhere; clears the modified flag.
    void reset();

    // Takes the file's last MOTION_FILE_SIZE bytes when they carry both
    // markers, else resets; either way clears the modified flag. A file that
    // cannot be opened changes nothing.
    LoadResult load(const QString& path);

    // Appends the block to a program image or the autosave file. The user's
    // edits are not saved by that, so the modified flag stays as it is. A file
    // left with part of a block is cut back; returns false then.
    bool appendTo(const QString& path) const;

    // Appends the block to a project file just written; clears the modified
    // flag only when the whole block was written.
    bool appendToProject(const QString& path);

    // Writes the block to an open device, for a save that commits the XML and
    // the block together; the caller clears the flag once the save committed.
    bool writeTo(QIODevice& device) const;

    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

private:
    std::unique_ptr<MotionFile> m_block;
    bool m_modified = false;
};
