#pragma once

#include "firmwareproject.h"

#include <QByteArray>
#include <QString>

// The layout writes this file beside the firmware project; it changes
// whenever a file of the project changes.
constexpr char TemplateStampName[] = "template.stamp";

// A user's own copy of the program folder's firmware project, where that
// user's downloads build: the program folder may be read-only, and its
// project is only the template. The copy is made on first use and made again
// when the template's stamp differs from the one it was made from, or when a
// file it was made with is missing or its content changed; the runtime library
// in it stays prebuilt. A lock file in the area lets one build at a time use
// it, across processes; a build's make and everything it starts inherit the
// lock, so the area stays held until the last process of a build has ended,
// even when the window that started it is gone. A build that does not end by
// itself (cancelled, its window or its compilers killed, the machine stopped)
// may leave an object cut short with a fresh time, which make would trust for
// ever: a mark in the area says a build runs, and the build after one that
// left its mark starts from no objects.
class BuildArea
{
public:
    BuildArea(const QString& programFolder, const QString& areaFolder);
    ~BuildArea();
    BuildArea(const BuildArea&) = delete;
    BuildArea& operator=(const BuildArea&) = delete;

    FirmwareProject project() const { return FirmwareProject(m_areaFolder); }

    enum class Lock
    {
        Held,
        Busy,   // another build holds it; try again later
        Failed, // the area cannot be made: see problemPath()
    };
    // Never blocks. The lock ends with unlock(), the object or the process.
    Lock tryLock();
    void unlock();
    bool isLocked() const { return m_lockHeld; }
    // The open lock file while the lock is held, -1 otherwise: the lock lasts
    // while any process holds this descriptor.
    int lockDescriptor() const { return m_lockHeld ? m_lockFd : -1; }

    enum class Problem
    {
        None,
        TemplateMissing, // no firmware project in the program folder
        AreaUnwritable,  // the copy cannot be made or brought up to date
    };
    // Brings the copy up to date with the template, and clears the objects a
    // build that never ended left behind; call with the lock held.
    Problem prepare();

    // Sets the mark, on disk before make starts; call with the lock held.
    Problem markBuildRunning();
    // The build of targetName ended by itself and left nothing that cannot
    // be trusted: what it wrote that a later build may reuse goes to disk,
    // then the mark goes. Call with the lock held.
    void finishBuild(const QString& targetName);
    bool hasBuildMark() const;
    QString problemPath() const { return m_problemPath; }
    QString problemText() const { return m_problemText; }

    // What a copy is compared by: the template's stamp file, or for a project
    // laid out by hand the names, sizes and times of its files.
    static QByteArray templateStamp(const QString& projectFolder);

private:
    Problem fail(Problem problem, const QString& path, const QString& text);
    // Adds a "<size>\t<content hash>\t<path>" line to the manifest for each
    // file copied.
    bool copyTemplate(const QString& source, const QString& target, QByteArray& manifest);
    QString buildMarkPath() const;
    void clearBuildMark();
    // Removes the objects when a build left its mark.
    Problem clearObjectsOfUnfinishedBuild();

    QString m_programFolder;
    QString m_areaFolder;
    int m_lockFd = -1;
    bool m_lockHeld = false;
    QString m_problemPath;
    QString m_problemText;
};
