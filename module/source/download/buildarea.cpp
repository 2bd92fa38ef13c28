#include "buildarea.h"

#include "disksync.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
const QString LockName = QStringLiteral("build.lock");
// Lies beside the lock while a build may be writing objects.
const QString BuildMarkName = QStringLiteral("build.running");
// The area's own list of the files it was copied with:
// "<size>\t<content hash>\t<path>" lines.
const QString ManifestName = QStringLiteral("template.manifest");
const QString ObjectsFolder = QStringLiteral("build/gcc/objects/");
const QString UserMainName = QStringLiteral("user_main.c");

// Build output and the files each build writes are no part of the template.
bool belongsToTemplate(const QString& relativePath)
{
    return !relativePath.startsWith(ObjectsFolder) && relativePath != UserMainName &&
           relativePath != QLatin1String(TemplateStampName) && relativePath != ManifestName;
}

QStringList templateFiles(const QString& projectFolder)
{
    const QDir root(projectFolder);
    QStringList files;
    QDirIterator it(projectFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString relative = root.relativeFilePath(it.next());
        if (belongsToTemplate(relative))
            files << relative;
    }
    std::sort(files.begin(), files.end());
    return files;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hex of the file's content hash; empty when it cannot be read. SHA-1 is
// enough to notice damage and costs half of SHA-256 before every build.
QByteArray contentHash(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QByteArray();
    return hash.result().toHex();
}

QByteArray manifestLine(const QString& path, const QString& relative)
{
    return QByteArray::number(QFileInfo(path).size()) + '\t' + contentHash(path) + '\t' +
           relative.toUtf8() + '\n';
}

// The first file of the copy that is missing or not what it was copied as,
// or a file of the template its list lacks; empty when the copy is whole. A
// copy without its list, or with a list that holds no hashes (as older
// versions wrote it), is not whole.
QString damagedFile(const QString& areaProject, const QStringList& templateFiles)
{
    QFile manifest(areaProject + QLatin1Char('/') + ManifestName);
    if (!manifest.open(QIODevice::ReadOnly))
        return ManifestName;
    QSet<QString> listed;
    for (const QByteArray& line : manifest.readAll().split('\n'))
    {
        if (line.isEmpty())
            continue;
        const int sizeEnd = line.indexOf('\t');
        const int hashEnd = line.indexOf('\t', sizeEnd + 1);
        if (sizeEnd < 0 || hashEnd < 0)
            return ManifestName;
        const QString relative = QString::fromUtf8(line.mid(hashEnd + 1));
        const QString path = areaProject + QLatin1Char('/') + relative;
        bool sized = false;
        const qint64 size = line.left(sizeEnd).toLongLong(&sized);
        const QFileInfo info(path);
        if (!sized || !info.isFile() || info.size() != size)
            return relative;
        const QByteArray hash = contentHash(path);
        if (hash.isEmpty() || hash != line.mid(sizeEnd + 1, hashEnd - sizeEnd - 1))
            return relative;
        listed.insert(relative);
    }
    // A list that lost lines would leave those files unchecked for good.
    for (const QString& relative : templateFiles)
    {
        if (!listed.contains(relative))
            return relative;
    }
    return QString();
}

// Creates the file and makes it last through a machine that stops.
int createDurably(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error != 0 ? error : syncFolder(QFile::encodeName(QFileInfo(path).path()));
}
} // namespace

BuildArea::BuildArea(const QString& programFolder, const QString& areaFolder)
    : m_programFolder(programFolder), m_areaFolder(areaFolder)
{
}

BuildArea::~BuildArea()
{
    unlock();
}

BuildArea::Lock BuildArea::tryLock()
{
    if (m_lockHeld)
        return Lock::Held;
    if (m_lockFd < 0)
    {
        if (m_areaFolder.isEmpty())
        {
            fail(Problem::AreaUnwritable, m_areaFolder, QString());
            return Lock::Failed;
        }
        // The area holds what the user's builds compile: theirs alone.
        const bool made = QDir().mkpath(m_areaFolder) &&
                          QFile::setPermissions(m_areaFolder, QFile::ReadOwner | QFile::WriteOwner |
                                                                  QFile::ExeOwner);
        const QString lockPath = m_areaFolder + QLatin1Char('/') + LockName;
        // Close-on-exec: of the programs a window starts, only a build's make
        // is handed the lock (MakeProcess clears the flag in make alone).
        m_lockFd = made ? ::open(QFile::encodeName(lockPath).constData(),
                                 O_RDWR | O_CREAT | O_CLOEXEC, 0600)
                        : -1;
        if (m_lockFd < 0)
        {
            fail(Problem::AreaUnwritable, made ? lockPath : m_areaFolder,
                 made ? qt_error_string(errno) : QString());
            return Lock::Failed;
        }
    }
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0)
    {
        m_lockHeld = true;
        return Lock::Held;
    }
    if (errno == EWOULDBLOCK || errno == EINTR)
        return Lock::Busy;
    fail(Problem::AreaUnwritable, m_areaFolder, qt_error_string(errno));
    return Lock::Failed;
}

void BuildArea::unlock()
{
    if (m_lockFd >= 0)
        ::close(m_lockFd); // also ends the lock
    m_lockFd = -1;
    m_lockHeld = false;
}

BuildArea::Problem BuildArea::fail(Problem problem, const QString& path, const QString& text)
{
    m_problemPath = path;
    m_problemText = text;
    return problem;
}

QByteArray BuildArea::templateStamp(const QString& projectFolder)
{
    const QByteArray laidOut =
        fileBytes(projectFolder + QLatin1Char('/') + QLatin1String(TemplateStampName)).trimmed();
    if (!laidOut.isEmpty())
        return laidOut;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& relative : templateFiles(projectFolder))
    {
        const QFileInfo info(projectFolder + QLatin1Char('/') + relative);
        hash.addData(relative.toUtf8() + '\t' + QByteArray::number(info.size()) + '\t' +
                     QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\n');
    }
    return "files:" + hash.result().toHex();
}

BuildArea::Problem BuildArea::prepare()
{
    const QString source = FirmwareProject(m_programFolder).projectFolder();
    if (!QFileInfo(source).isDir())
        return fail(Problem::TemplateMissing, source, QString());
    const QString target = project().projectFolder();
    const QString stampPath = target + QLatin1Char('/') + QLatin1String(TemplateStampName);
    const QByteArray stamp = templateStamp(source);
    if (fileBytes(stampPath) == stamp && QFileInfo(project().makeFolder()).isDir())
    {
        // A file removed or changed in the copy would fail every build to come.
        const QString damaged = damagedFile(target, templateFiles(source));
        if (damaged.isEmpty())
            return clearObjectsOfUnfinishedBuild();
        qWarning() << "the build area lacks or has a changed" << damaged;
    }

    qInfo() << "refreshing the build area" << target << "from" << source;
    // Old objects were built against the old runtime: start clean. The list
    // and then the stamp go last, so an interrupted copy is made again next time.
    if (QFileInfo::exists(target) && !QDir(target).removeRecursively())
        return fail(Problem::AreaUnwritable, target, QString());
    clearBuildMark(); // its objects went with the copy
    QByteArray manifest;
    if (!copyTemplate(source, target, manifest))
        return Problem::AreaUnwritable;
    for (const auto& [path, bytes] : {std::pair(target + QLatin1Char('/') + ManifestName, manifest),
                                      std::pair(stampPath, stamp)})
    {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return fail(Problem::AreaUnwritable, path, file.errorString());
    }
    return Problem::None;
}

bool BuildArea::copyTemplate(const QString& source, const QString& target, QByteArray& manifest)
{
    if (!QDir().mkpath(target + QStringLiteral("/build/gcc")))
    {
        fail(Problem::AreaUnwritable, target, QString());
        return false;
    }
    for (const QString& relative : templateFiles(source))
    {
        const QString from = source + QLatin1Char('/') + relative;
        const QString to = target + QLatin1Char('/') + relative;
        QFile file(from);
        if (!QDir().mkpath(QFileInfo(to).path()) || !file.copy(to))
        {
            fail(Problem::AreaUnwritable, to, file.errorString());
            return false;
        }
        // A read-only template must not give a copy the next refresh
        // cannot replace.
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (QFileInfo(from).isExecutable())
            permissions |= QFile::ExeOwner;
        QFile::setPermissions(to, permissions);
        manifest += manifestLine(to, relative);
    }
    return true;
}

QString BuildArea::buildMarkPath() const
{
    return m_areaFolder + QLatin1Char('/') + BuildMarkName;
}

bool BuildArea::hasBuildMark() const
{
    return QFileInfo::exists(buildMarkPath());
}

BuildArea::Problem BuildArea::clearObjectsOfUnfinishedBuild()
{
    if (!hasBuildMark())
        return Problem::None;
    const QString objects = project().makeFolder() + QStringLiteral("/objects");
    qInfo() << "a build in" << m_areaFolder << "did not end by itself: clearing" << objects;
    if (!QDir(objects).removeRecursively())
        return fail(Problem::AreaUnwritable, objects, QString());
    clearBuildMark();
    return Problem::None;
}

BuildArea::Problem BuildArea::markBuildRunning()
{
    const int error = createDurably(buildMarkPath());
    return error == 0 ? Problem::None
                      : fail(Problem::AreaUnwritable, buildMarkPath(), qt_error_string(error));
}

void BuildArea::clearBuildMark()
{
    QFile mark(buildMarkPath());
    // Left in place, it costs every later build a full compile.
    if (mark.exists() && !mark.remove())
        qWarning() << "cannot remove" << mark.fileName() << mark.errorString();
}

void BuildArea::finishBuild(const QString& targetName)
{
    const QFileInfo mark(buildMarkPath());
    if (!mark.exists())
        return;
    // A machine that stops before the system writes the new objects out
    // must find the mark still there. user_main.o and the target's own files
    // are made again by every build, so a later download pays for no sync.
    const QStringList madeByEveryBuild{QStringLiteral("user_main.o"), targetName + ".elf",
                                       targetName + ".bin", targetName + ".map"};
    const QDateTime marked = mark.lastModified();
    const QFileInfoList objects =
        QDir(project().makeFolder() + QStringLiteral("/objects")).entryInfoList(QDir::Files);
    for (const QFileInfo& object : objects)
    {
        if (object.lastModified() < marked || madeByEveryBuild.contains(object.fileName()))
            continue;
        const int error = syncFileData(QFile::encodeName(object.filePath()));
        if (error != 0)
        {
            qWarning() << "cannot sync" << object.filePath() << qt_error_string(error);
            return;
        }
    }
    clearBuildMark();
}
