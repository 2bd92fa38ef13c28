/*
 * Tests the path a program image takes to the controller. A built image is checked for size and
 * start vectors, then gets the motion block and a fixed trailer appended. It is then copied onto
 * the controller's disk through a hidden temporary file, which the tests expect never to be left
 * behind. Helpers here fake the troubles: a writer callback and free-space query that model a
 * small or failing disk, a file-size limit, and a separate flock process that holds a temporary
 * image's lock. Other slots read firmware version records, check program names, and pick errors
 * and missing tools out of make's output.
 */
#include "builderrors.h"
#include "firmwareproject.h"
#include "fwinforeader.h"
#include "imagecopy.h"
#include "messagelog.h"
#include "motion_file.h"
#include "motiondata.h"
#include "programimage.h"
#include "programnameedit.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
// Byte i is (i*7+3) mod 256, so the first bytes are 3, 10, 17. As 7 is odd, the values run through
// all 256 before repeating, so a chunk landing at an offset that is not a multiple of 256 changes
// the bytes compared.
QByteArray patternBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + 3);
    return bytes;
}

// Everything in a folder, hidden files included.
QStringList folderEntries(const QString& folder)
{
    // A QDir built from a path sorts by name ignoring case, which the fixed-order comparisons
    // below rely on. Hidden is needed because temporary images start with a dot.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Files may grow to limit bytes while it lives; a write past it fails with
// EFBIG instead of ending the process.
class FileSizeLimit
{
public:
    // Saves the limits in force and ignores SIGXFSZ before the soft limit is lowered, so no write
    // can raise the signal in between.
    explicit FileSizeLimit(rlim_t limit)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only rlim_cur changes; the hard limit stays as it was, so the destructor can raise the
        // soft limit back.
        rlimit limited = m_old;
        limited.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Restores the limit before the handler, so SIGXFSZ stays ignored for as long as the lower
    // limit could apply.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // Limits and SIGXFSZ handler in force before construction, put back by the destructor.
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// A disk that holds capacity bytes: the files in its folder may together
// grow to that many, and a write past it fails for lack of room.
class SmallDisk
{
public:
    // The lambdas from writer() and freeSpace() capture this, so the SmallDisk must outlive every
    // copy that uses them.
    SmallDisk(const QString& folder, qint64 capacity) : m_folder(folder), m_capacity(capacity) {}

    // Sums the sizes of the folder's files, hidden ones included, so the temporary image being
    // written counts against the capacity; subfolders count nothing. Example: capacity 1000000
    // with a 600000-byte old image leaves 400000.
    qint64 bytesFree() const
    {
        qint64 used = 0;
        const QFileInfoList files =
            QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo& file : files)
            used += file.size();
        return qMax<qint64>(0, m_capacity - used);
    }
    // Writes what fits; once the image named gone is missing, the disk
    // fails as an unplugged one does.
    DiskWriter writer(const QString& gone = QString()) const
    {
        return [this, gone](int fd, const char* data, unsigned long size) -> long {
            // The named image is looked for on every write; once it has been deleted, this write
            // and every later one fail with EIO.
            if (!gone.isEmpty() && !QFileInfo::exists(QDir(m_folder).filePath(gone)))
            {
                errno = EIO;
                return -1;
            }
            // Writes at most room bytes, a short write the caller has to loop over; the next call,
            // with nothing left, gets ENOSPC. Example: 400000 free and a 600000-byte image give
            // one 400000-byte write, then ENOSPC.
            const qint64 room = bytesFree();
            if (room == 0)
            {
                errno = ENOSPC;
                return -1;
            }
            return ::write(fd, data, qMin<qint64>(qint64(size), room));
        };
    }
    FreeSpaceQuery freeSpace() const
    {
        // The path argument is ignored; the answer is always this folder's free bytes.
        return [this](const QString&) { return bytesFree(); };
    }

private:
    QString m_folder;
    qint64 m_capacity;
};

// Another process that holds the lock on a file, as a copy that writes it does.
class LockHolder
{
public:
    // With -F, flock does not fork: the locking process itself becomes the shell and then cat,
    // which waits on its input, so the lock lasts until that process dies. 'locked' is printed
    // only after the lock is taken.
    explicit LockHolder(const QString& path)
    {
        m_process.start(QStringLiteral("flock"),
                        {QStringLiteral("-F"), path, QStringLiteral("sh"), QStringLiteral("-c"),
                         QStringLiteral("echo locked; exec cat")});
    }
    // Kills and reaps the process so its lock cannot outlive the test.
    ~LockHolder()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    // Reads output until 'locked' has appeared, waiting up to 10 seconds for each new chunk; false
    // means the lock was never reported taken.
    bool holds()
    {
        while (!m_process.readAllStandardOutput().contains("locked"))
            if (!m_process.waitForReadyRead(10000))
                return false;
        return true;
    }
    // Killed as a copy can be, part-way: its lock goes with it.
    bool kill()
    {
        // A killed process loses its flock lock as its descriptors close, leaving the temporary
        // file behind unlocked.
        m_process.kill();
        return m_process.waitForFinished(10000);
    }

private:
    QProcess m_process;
};

// Ways failedCopyKeepsTheOldImage makes a copy fail; each data row pairs one with the errno and
// CopyFailure expected.
enum class CopyTrouble
{
    WriterFailsHalfway, // a disk that takes part of the image, then errs
    WriterStalls,       // a write that makes no progress
    FileSizeLimit,      // the system refuses to let the file grow
    // The disk path names a folder that was never created.
    DiskFolderGone,
    // RunA.bin on the disk is a folder, not a file.
    FolderHoldsTheName,
};
} // namespace
// Lets both enums serve as QTest data columns and QFETCH types.
Q_DECLARE_METATYPE(CopyTrouble)
Q_DECLARE_METATYPE(CopyFailure)

// The downloaded file (image, motion block, trailer), its checks, the copy
// onto the controller's disk and what make's output and images tell.
class TestDownloadImage : public QObject
{
    Q_OBJECT

private slots:
    void imageGetsBlockAndTrailer();
    void unwritableImageGetsNothing();
    void imageSizeIsCheckedBeforeAppending_data();
    void imageSizeIsCheckedBeforeAppending();
    void imageWithoutStartIsRefused_data();
    void imageWithoutStartIsRefused();
    void copyReplacesOnlyTheSameName();
    void failedCopyKeepsTheOldImage_data();
    void failedCopyKeepsTheOldImage();
    void smallDisk_data();
    void smallDisk();
    void staleTemporaryImagesAreRemoved();
    void linkNamedLikeTheImageIsReplaced_data();
    void linkNamedLikeTheImageIsReplaced();
    void firmwareInformation_data();
    void firmwareInformation();
    void programNames_data();
    void programNames();
    void makeArgumentsInOrder();
    void buildErrors();
};

void TestDownloadImage::imageGetsBlockAndTrailer()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RunA.bin"));
    const QByteArray image = patternBytes(1234);
    QVERIFY(writeFileBytes(path, image));
    MotionData motion;
    motion.block().pages[0].nextPage = 7; // the block as the editor holds it

    QVERIFY(appendMotionDataAndTrailer(path, motion));

    const QByteArray file = readFileBytes(path);
    const int L = image.size();
    // The appended part is the motion block followed by a 64-byte trailer, 57536 bytes in all, so
    // the trailer starts at L + 57472.
    QCOMPARE(file.size(), L + 57536);
    QCOMPARE(file.left(L), image);
    QCOMPARE(file.mid(L, int(MOTION_FILE_SIZE)), motion.bytes());
    const QByteArray trailer = file.right(64);
    QCOMPARE(trailer.left(8), QByteArray::fromHex("55AA5A5A55AA5A5A"));
    // L + 57480 is trailer byte 8, the first of the 25-byte text; L + 57505 is trailer byte 33,
    // the NUL after it. That leaves bytes 34 to 63 for the 30 bytes of 0xFF: 8 + 25 + 1 + 30 = 64.
    QCOMPARE(file.at(L + 57480), ' ');
    QCOMPARE(trailer.mid(8, 25), QByteArray(" TarvikRob Kineta Edition"));
    QCOMPARE(file.at(L + 57505), '\0');
    QCOMPARE(trailer.right(30), QByteArray(30, char(0xFF)));
    // The trailer built on its own must equal the one appended to the file.
    QCOMPARE(motionFileTrailer(), trailer);
}

// Each target must make appending fail: a folder, a file in a folder that does not exist, and a
// device that takes no bytes.
void TestDownloadImage::unwritableImageGetsNothing()
{
    QTemporaryDir dir;
    MotionData motion;
    // Cannot be opened for appending.
    QVERIFY(!appendMotionDataAndTrailer(dir.path(), motion));
    QVERIFY(!appendMotionDataAndTrailer(dir.filePath(QStringLiteral("none/RunA.bin")), motion));
    // Opens, but every write fails.
    if (QFile::exists(QStringLiteral("/dev/full")))
        QVERIFY(!appendMotionDataAndTrailer(QStringLiteral("/dev/full"), motion));
}

// 196608 is 192 × 1024. The limit is inclusive, so 196608 fits and one byte more is too large. A
// size of -1 means no file is written at all.
void TestDownloadImage::imageSizeIsCheckedBeforeAppending_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("expected");
    QTest::newRow("small") << 13000 << int(ImageCheck::Fits);
    QTest::newRow("exactly the limit") << 196608 << int(ImageCheck::Fits);
    QTest::newRow("one byte over") << 196609 << int(ImageCheck::TooLarge);
    QTest::newRow("missing") << -1 << int(ImageCheck::Missing);
}

void TestDownloadImage::imageSizeIsCheckedBeforeAppending()
{
    QFETCH(int, size);
    QFETCH(int, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RunA.bin"));
    // startableImage is used so that, in these rows, the size alone decides the result.
    if (size >= 0)
        QVERIFY(writeFileBytes(path, startableImage(size)));
    QCOMPARE(int(checkProgramImage(path)), expected);
}

// The rows bound the two vectors. The stack top must lie above 0x20000000 and at most at
// 0x20010000. The reset entry must be odd, as Thumb code needs, and fall within the image, which
// the rows place at 0x08050000. Example: 13000 bytes end at 0x080532C7, so an entry of 0x080532C7
// starts and one of 0x080532C9 does not.
void TestDownloadImage::imageWithoutStartIsRefused_data()
{
    QTest::addColumn<quint32>("stackTop");
    QTest::addColumn<quint32>("reset");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("starts");
    const quint32 entry = 0x08050131;
    QTest::newRow("as the linker lays it out") << 0x20010000u << entry << 13000 << true;
    QTest::newRow("stack top low in RAM") << 0x20000004u << entry << 13000 << true;
    QTest::newRow("stack top at the start of RAM") << 0x20000000u << entry << 13000 << false;
    QTest::newRow("stack top above RAM") << 0x20010004u << entry << 13000 << false;
    // What a startup object cut short gives: the image begins with code.
    QTest::newRow("code where the vectors belong") << 0x4b044803u << 0x47704a04u << 13000 << false;
    QTest::newRow("reset entry not Thumb") << 0x20010000u << 0x08050130u << 13000 << false;
    QTest::newRow("reset entry first in the image") << 0x20010000u << 0x08050001u << 13000 << true;
    QTest::newRow("reset entry just below the image")
        << 0x20010000u << 0x0804FFFFu << 13000 << false;
    QTest::newRow("reset entry in the last halfword")
        << 0x20010000u << 0x080532C7u << 13000 << true;
    QTest::newRow("reset entry just past the image")
        << 0x20010000u << 0x080532C9u << 13000 << false;
    QTest::newRow("reset entry in an erased word") << 0x20010000u << 0xFFFFFFFFu << 13000 << false;
    // Four bytes hold a stack top but no reset entry; the empty image holds neither.
    QTest::newRow("only the stack top") << 0x20010000u << entry << 4 << false;
    QTest::newRow("empty") << 0u << 0u << 0 << false;
}

// An image the controller could not start is refused before anything is
// appended to it.
void TestDownloadImage::imageWithoutStartIsRefused()
{
    QFETCH(quint32, stackTop);
    QFETCH(quint32, reset);
    QFETCH(int, size);
    QFETCH(bool, starts);
    // At least 8 bytes are allocated so both words can be written, then the image is cut back to
    // size. A 4-byte row keeps only the stack top, a 0-byte row nothing.
    QByteArray image(qMax(size, 8), '\0');
    qToLittleEndian(stackTop, image.data());
    qToLittleEndian(reset, image.data() + 4);
    image.truncate(size);
    // hasStartVectors and checkProgramImage must agree: an image refused for its vectors gives
    // NoStart, an accepted one Fits.
    QCOMPARE(hasStartVectors(image, image.size()), starts);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RunA.bin"));
    QVERIFY(writeFileBytes(path, image));
    QCOMPARE(int(checkProgramImage(path)), int(starts ? ImageCheck::Fits : ImageCheck::NoStart));
}

// RunAB.bin and RunA.bin.txt share a prefix with the image name; only the exact RunA.bin may be
// replaced.
void TestDownloadImage::copyReplacesOnlyTheSameName()
{
    QTemporaryDir disk;
    QVERIFY(writeFileBytes(disk.filePath(QStringLiteral("RunA.bin")), "old program"));
    QVERIFY(writeFileBytes(disk.filePath(QStringLiteral("RunAB.bin")), "other"));
    QVERIFY(writeFileBytes(disk.filePath(QStringLiteral("RunA.bin.txt")), "note"));

    // 70000 bytes, so the new image differs from the old one in length as well as in content.
    QVERIFY(copyImageToDisk(patternBytes(70000), disk.path(), QStringLiteral("RunA")).ok());

    QCOMPARE(readFileBytes(disk.filePath(QStringLiteral("RunA.bin"))), patternBytes(70000));
    QCOMPARE(readFileBytes(disk.filePath(QStringLiteral("RunAB.bin"))), QByteArray("other"));
    QCOMPARE(readFileBytes(disk.filePath(QStringLiteral("RunA.bin.txt"))), QByteArray("note"));
    // No temporary file is left beside them.
    QCOMPARE(folderEntries(disk.path()), QStringList({"RunA.bin", "RunA.bin.txt", "RunAB.bin"}));
}

// The errno a copy reports decides its CopyFailure: ENOSPC and EFBIG read as a full disk, EROFS as
// read-only, EIO and ENOENT as a disk gone, and EISDIR as other.
void TestDownloadImage::failedCopyKeepsTheOldImage_data()
{
    QTest::addColumn<CopyTrouble>("trouble");
    QTest::addColumn<int>("error");
    QTest::addColumn<CopyFailure>("failure");
    QTest::newRow("disk full halfway")
        << CopyTrouble::WriterFailsHalfway << ENOSPC << CopyFailure::DiskFull;
    QTest::newRow("write-protected halfway")
        << CopyTrouble::WriterFailsHalfway << EROFS << CopyFailure::DiskReadOnly;
    QTest::newRow("unplugged halfway")
        << CopyTrouble::WriterFailsHalfway << EIO << CopyFailure::DiskGone;
    QTest::newRow("write makes no progress")
        << CopyTrouble::WriterStalls << ENOSPC << CopyFailure::DiskFull;
    QTest::newRow("file size limit")
        << CopyTrouble::FileSizeLimit << EFBIG << CopyFailure::DiskFull;
    QTest::newRow("disk folder gone")
        << CopyTrouble::DiskFolderGone << ENOENT << CopyFailure::DiskGone;
    QTest::newRow("a folder holds the name")
        << CopyTrouble::FolderHoldsTheName << EISDIR << CopyFailure::Other;
}

// The 300000-byte image exceeds the 100000-byte size limit, so each trouble strikes partway
// through the copy while the 5000-byte old image is in place.
void TestDownloadImage::failedCopyKeepsTheOldImage()
{
    QFETCH(CopyTrouble, trouble);
    QFETCH(int, error);
    QFETCH(CopyFailure, failure);
    QTemporaryDir dir;
    QString disk = dir.filePath(QStringLiteral("disk"));
    const QString old = QDir(disk).filePath(QStringLiteral("RunA.bin"));
    const QByteArray oldImage = patternBytes(5000);
    QVERIFY(writeFileBytes(old, oldImage));
    const QByteArray image = patternBytes(300000);

    int writes = 0;
    DiskWriter writer;
    std::unique_ptr<FileSizeLimit> limit;
    switch (trouble)
    {
    case CopyTrouble::WriterFailsHalfway:
        // The first call writes half of what is asked and returns that count; every later call
        // fails with the row's errno, so the copy stops after a partial write.
        writer = [&writes, error](int fd, const char* data, unsigned long size) -> long {
            if (writes++ == 0)
                return ::write(fd, data, size / 2);
            errno = error;
            return -1;
        };
        break;
    case CopyTrouble::WriterStalls:
        // A writer that only ever returns 0 must end the copy with ENOSPC.
        writer = [](int, const char*, unsigned long) -> long { return 0; };
        break;
    case CopyTrouble::FileSizeLimit:
        limit = std::make_unique<FileSizeLimit>(100000);
        break;
    case CopyTrouble::DiskFolderGone:
        // Only the path given to the copy changes; the disk folder holding the old image stays as
        // it is and is checked below.
        disk = dir.filePath(QStringLiteral("unplugged"));
        break;
    case CopyTrouble::FolderHoldsTheName:
        // The old file has to go before a folder of the same name can be made.
        QVERIFY(QFile::remove(old));
        QVERIFY(QDir().mkpath(old));
        break;
    }

    const ImageCopyResult result = copyImageToDisk(image, disk, QStringLiteral("RunA"), writer);
    // The limit is lifted right after the copy, so the checks below run under the process's usual
    // limit.
    limit.reset();

    QVERIFY(!result.ok());
    QCOMPARE(result.error, error);
    QCOMPARE(result.failure, failure);
    if (trouble == CopyTrouble::FolderHoldsTheName)
        QVERIFY(QFileInfo(old).isDir());
    else
        QCOMPARE(readFileBytes(old), oldImage);
    // Whatever failed, the disk folder holds only RunA.bin and no temporary image. For
    // DiskFolderGone this is the folder the copy never touched.
    QCOMPARE(folderEntries(dir.filePath(QStringLiteral("disk"))), QStringList{"RunA.bin"});
}

// Rows trace the 600000-byte image onto a disk of the given capacity. Example: capacity 1000000
// with a 600000-byte old image leaves 400000 free; deleting the old image would free 1000000,
// enough, so it is deleted first. At capacity 500000 even an empty disk is too small, so the old
// image stays and the copy ends with ENOSPC.
void TestDownloadImage::smallDisk_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("oldSize"); // 0: no old image
    QTest::addColumn<bool>("failsWithoutOldImage");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("oldImageDeleted");
    QTest::addColumn<bool>("freeSpaceKnown");
    QTest::newRow("room beside the old image") << 2000000 << 600000 << false << 0 << false << true;
    QTest::newRow("room once the old image is gone")
        << 1000000 << 600000 << false << 0 << true << true;
    QTest::newRow("no room even without the old image")
        << 500000 << 300000 << false << ENOSPC << false << true;
    QTest::newRow("no old image to make room") << 500000 << 0 << false << ENOSPC << false << true;
    QTest::newRow("the copy in its place fails too")
        << 1000000 << 600000 << true << EIO << true << true;
    // With free space unknown, the old image is not deleted, and the copy runs into the disk's
    // limit.
    QTest::newRow("free space unknown") << 1000000 << 600000 << false << ENOSPC << false << false;
    // Capacity equals the old image, so zero bytes are free, but deleting it frees exactly the
    // 600000 needed.
    QTest::newRow("a full disk (0 bytes free) holding the old image")
        << 600000 << 600000 << false << 0 << true << true;
    // Deleting the old image would make room, were the disk's "no room" about the image.
    QTest::newRow("free space unknown, old image larger")
        << 1000000 << 700000 << false << ENOSPC << false << false;
}

// A disk too small for the new image beside the old one gets the old one
// deleted first, but only when that makes room; the user hears of it only
// when that copy fails too.
void TestDownloadImage::smallDisk()
{
    // Reports -1, which these rows treat as free space unknown.
    const FreeSpaceQuery unknownFreeSpace = [](const QString&) { return qint64(-1); };
    QFETCH(int, capacity);
    QFETCH(int, oldSize);
    QFETCH(bool, failsWithoutOldImage);
    QFETCH(int, error);
    QFETCH(bool, oldImageDeleted);
    QFETCH(bool, freeSpaceKnown);
    QTemporaryDir disk;
    const QString old = disk.filePath(QStringLiteral("RunA.bin"));
    // Size 0 gives an empty array, and no file is written for it.
    const QByteArray oldImage = QByteArray(oldSize, 'o');
    if (oldSize > 0)
        QVERIFY(writeFileBytes(old, oldImage));
    const QByteArray image = patternBytes(600000);
    const SmallDisk small(disk.path(), capacity);

    MessageLog log;
    // Only the failsWithoutOldImage row names RunA.bin, making writes fail with EIO once the old
    // image is gone; an empty name never triggers that.
    const ImageCopyResult result =
        copyImageToDisk(image, disk.path(), QStringLiteral("RunA"),
                        small.writer(failsWithoutOldImage ? "RunA.bin" : ""),
                        freeSpaceKnown ? small.freeSpace() : unknownFreeSpace);

    QCOMPARE(result.error, error);
    // copyFailureFor maps the errno to its category, 0 included.
    QCOMPARE(result.failure, copyFailureFor(error));
    // On success RunA.bin holds the new image; on failure the old image is checked only when there
    // was one and it was not deleted.
    if (error == 0)
        QCOMPARE(readFileBytes(old), image);
    else if (!oldImageDeleted && oldSize > 0)
        QCOMPARE(readFileBytes(old), oldImage);
    // Only RunA.bin or nothing may remain: no temporary image survives either a success or a
    // failure.
    QCOMPARE(folderEntries(disk.path()),
             QFileInfo::exists(old) ? QStringList{"RunA.bin"} : QStringList{});
    // The deletion is announced exactly once at info level when it happens, and never otherwise.
    QCOMPARE(log.matching(QtInfoMsg, QStringLiteral("deleting the old one first")).size(),
             oldImageDeleted ? 1 : 0);
    // An old image deleted to make room is not put back when the copy after it fails.
    if (error != 0 && oldImageDeleted)
        QVERIFY(!QFileInfo::exists(old));
}

// Temporary images of copies that were killed part-way are removed before
// the next copy, whatever program they were; one a running copy still
// writes, and anything not named like them (the user's own hidden files
// among them), stays.
void TestDownloadImage::staleTemporaryImagesAreRemoved()
{
    // plant writes a 300000-byte file and returns its path, or an empty string if writing failed.
    QTemporaryDir disk;
    auto plant = [&disk](const char* name) {
        const QString path = disk.filePath(QString::fromLatin1(name));
        return writeFileBytes(path, QByteArray(300000, 't')) ? path : QString();
    };
    // Unlocked temporary images of RunA and of another program; both are expected to go.
    QVERIFY(!plant(".RunA.bin.stavlo-a1B2c3").isEmpty());
    QVERIFY(!plant(".RunB.bin.stavlo-Zz9Yy8").isEmpty());
    // This one is locked by a process that is then killed, so it too is expected to go.
    const QString killed = plant(".RunA.bin.stavlo-kiLLed");
    const QString heldHere = plant(".RunA.bin.stavlo-HeLd01");
    const QString heldElsewhere = plant(".RunC.bin.stavlo-HeLd02");
    // Each name misses the temporary-image pattern in one way: another tag or none, a suffix of
    // three or seven characters, no leading dot, .txt in place of .bin, or an underscore in place
    // of the hyphen.
    const QStringList others = {".notes.bin.backup",        ".photo.bin.2024ab",
                                ".RunA.bin.a1B2c3",         ".RunA.bin.stavlo-tmp",
                                "RunA.bin.stavlo-abcdef",   ".RunA.txt.stavlo-abcdef",
                                ".RunA.bin.stavlo-abcdefg", ".RunA.bin.stavlo_abcdef"};
    for (const QString& name : others)
        QVERIFY(writeFileBytes(disk.filePath(name), "not ours"));
    // A folder whose name fits the pattern stays; only files are removed.
    QVERIFY(QDir(disk.path()).mkdir(QStringLiteral(".RunD.bin.stavlo-folder")));

    // A copy in this process: its own open file, locked.
    const int fd = ::open(QFile::encodeName(heldHere).constData(), O_RDONLY | O_CLOEXEC);
    // LOCK_NB makes flock return at once instead of waiting; 0 means this process now holds the
    // exclusive lock, as a running copy would.
    QVERIFY(fd >= 0);
    QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    // A copy in another process, and one killed part-way.
    LockHolder elsewhere(heldElsewhere);
    // Waits until the other process reports its lock, so the copy below cannot run before the lock
    // is taken.
    QVERIFY(elsewhere.holds());
    LockHolder dead(killed);
    QVERIFY(dead.holds());
    // Once its holder is killed, that file's lock is gone and the file counts as stale.
    QVERIFY(dead.kill());

    // fd is closed only after this copy, so its lock lasts through the copy's clean-up.
    QVERIFY(copyImageToDisk(patternBytes(4000), disk.path(), QStringLiteral("RunA")).ok());
    ::close(fd);

    // Kept: every name not ours, both held images, the folder and the new RunA.bin. Gone: the two
    // unlocked images and the killed copy's.
    QStringList expected = others;
    expected << ".RunA.bin.stavlo-HeLd01"
             << ".RunC.bin.stavlo-HeLd02"
             << ".RunD.bin.stavlo-folder"
             << "RunA.bin";
    expected.sort();
    QStringList entries = folderEntries(disk.path());
    // Sorting both sides makes the comparison independent of directory order.
    entries.sort();
    QCOMPARE(entries, expected);
    QCOMPARE(readFileBytes(disk.filePath(QStringLiteral("RunA.bin"))), patternBytes(4000));
    // The held file keeps its full contents, not just its name.
    QCOMPARE(readFileBytes(heldHere), QByteArray(300000, 't'));
    for (const QString& name : others)
        QCOMPARE(readFileBytes(disk.filePath(name)), QByteArray("not ours"));

    // A copy holds its own temporary image while it writes: another copy's
    // clean-up, coming in between, leaves it.
    int removedMidway = -1;
    QStringList midway;
    // On its first call, while the copy's own temporary image exists, the writer lists the folder
    // and runs the cleaner once; later calls only write.
    const DiskWriter cleanMidway = [&](int file, const char* data, unsigned long size) -> long {
        if (removedMidway < 0)
        {
            midway = folderEntries(disk.path());
            removedMidway = removeStaleTemporaryImages(disk.path());
        }
        return ::write(file, data, size);
    };
    QVERIFY(
        copyImageToDisk(patternBytes(5000), disk.path(), QStringLiteral("RunA"), cleanMidway).ok());
    // Nothing is removed: the running copy's file is locked and the other process still holds its
    // file. Only one RunA name may match midway, so the file fd held, unlocked once fd closed,
    // must already be gone, cleared by this copy before it began writing.
    QCOMPARE(removedMidway, 0);
    // It is named as the temporary images the cleaner takes for its own.
    const QRegularExpression marked(QStringLiteral("^\\.RunA\\.bin\\.stavlo-[A-Za-z0-9]{6}$"));
    QCOMPARE(midway.filter(marked).size(), 1);
    QCOMPARE(readFileBytes(disk.filePath(QStringLiteral("RunA.bin"))), patternBytes(5000));
}

void TestDownloadImage::linkNamedLikeTheImageIsReplaced_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("dangling link") << false;
    QTest::newRow("link to a file outside the disk") << true;
}

// RunA.bin on the disk is made a symbolic link to a file outside it, either absent or present.
void TestDownloadImage::linkNamedLikeTheImageIsReplaced()
{
    QFETCH(bool, targetExists);
    QTemporaryDir dir;
    const QString disk = dir.filePath(QStringLiteral("disk"));
    const QString outside = dir.filePath(QStringLiteral("outside/RunA.bin"));
    QVERIFY(QDir().mkpath(disk));
    QVERIFY(QDir().mkpath(QFileInfo(outside).path()));
    if (targetExists)
        QVERIFY(writeFileBytes(outside, "not the disk's"));
    const QString onDisk = QDir(disk).filePath(QStringLiteral("RunA.bin"));
    QVERIFY(QFile::link(outside, onDisk));

    QVERIFY(copyImageToDisk(patternBytes(4000), disk, QStringLiteral("RunA")).ok());

    // The copy puts a regular file in the link's place rather than writing through it: the outside
    // folder holds only what it held before, and the outside file keeps its text.
    QVERIFY(!QFileInfo(onDisk).isSymLink());
    QCOMPARE(readFileBytes(onDisk), patternBytes(4000));
    QCOMPARE(folderEntries(QFileInfo(outside).path()),
             targetExists ? QStringList{"RunA.bin"} : QStringList{});
    if (targetExists)
        QCOMPARE(readFileBytes(outside), QByteArray("not the disk's"));
}

// The record at offset 512 is four bytes, the first three giving the version from last component
// to first, then up to six identifier characters. Example: 05 00 01 00 reads 1.0.5; FF 01 02 reads
// 2.1.-1, the byte taken as signed. Trailing NULs end the identifier, extra characters are
// dropped, and only all ten bytes make the record complete.
void TestDownloadImage::firmwareInformation_data()
{
    QTest::addColumn<QByteArray>("tail"); // the bytes from offset 512
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("projectId");
    QTest::addColumn<bool>("complete");
    QTest::newRow("full") << QByteArray::fromHex("05000100") + "KT" + QByteArray(4, '\0') << "1.0.5"
                          << "KT" << true;
    QTest::newRow("six letters") << QByteArray::fromHex("03020100") + "ABCDEFGH"
                                 << "1.2.3"
                                 << "ABCDEF" << true;
    QTest::newRow("0xFF reads -1") << QByteArray::fromHex("FF0102") << "2.1.-1"
                                   << "" << false;
    QTest::newRow("ends after two version bytes") << QByteArray::fromHex("0500") << "0.0.5"
                                                  << "" << false;
    QTest::newRow("identifier cut short") << QByteArray::fromHex("05000100") + "KT"
                                          << "1.0.5"
                                          << "KT" << false;
    QTest::newRow("ends before the record") << QByteArray() << "0.0.0"
                                            << "" << false;
}

void TestDownloadImage::firmwareInformation()
{
    QFETCH(QByteArray, tail);
    QFETCH(QString, version);
    QFETCH(QString, projectId);
    QFETCH(bool, complete);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("UPDATE.bin"));
    // An empty tail comes with a 300-byte head, so the file ends before offset 512; otherwise the
    // record starts right at 512.
    const QByteArray head = tail.isEmpty() ? QByteArray(300, 'x') : QByteArray(512, 'x');
    QVERIFY(writeFileBytes(path, head + tail));

    FwInfoReader reader;
    // read succeeds on a short file too; the values and hasCompleteInfo show what was missing.
    QVERIFY(reader.read(path));
    QCOMPARE(firmwareVersionText(reader.version()), version);
    QCOMPARE(reader.projectId(), projectId);
    QCOMPARE(reader.hasCompleteInfo(), complete);
    // An unreadable file keeps what was read last.
    QVERIFY(!reader.read(dir.filePath(QStringLiteral("missing.bin"))));
    QCOMPARE(reader.projectId(), projectId);
}

void TestDownloadImage::programNames_data()
{
    // One rule for the field and the build; only the build refuses empty.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inField");
    QTest::addColumn<bool>("buildable");
    // Names of one to six ASCII letters or digits pass; anything longer, and any other character,
    // a trailing newline included, is refused.
    QTest::newRow("default") << "RunA" << true << true;
    QTest::newRow("six") << "Ab12Cd" << true << true;
    QTest::newRow("one digit") << "7" << true << true;
    QTest::newRow("empty") << "" << true << false;
    QTest::newRow("seven") << "Abcdefg" << false << false;
    QTest::newRow("make expansion") << "$(rm)" << false << false;
    QTest::newRow("path") << "../a" << false << false;
    QTest::newRow("space") << "Run A" << false << false;
    QTest::newRow("not ASCII") << QString::fromUtf8("程序") << false << false;
    QTest::newRow("trailing newline") << "RunA\n" << false << false;
}

void TestDownloadImage::programNames()
{
    QFETCH(QString, name);
    QFETCH(bool, inField);
    QFETCH(bool, buildable);
    // isAccepted is the field's rule, and isBuildable is the same rule with the empty name
    // refused.
    QCOMPARE(programname::isAccepted(name), inField);
    QCOMPARE(programname::isBuildable(name), buildable);
}

// makeArguments gives the target name first, then the task number, as make variable assignments;
// imagePath and userMainPath are fixed paths under the project root.
void TestDownloadImage::makeArgumentsInOrder()
{
    QCOMPARE(FirmwareProject::makeArguments(QStringLiteral("RunA"), 0),
             QStringList({"TARGET_NAME=RunA", "USER_TASK_NUMBER=0"}));
    const FirmwareProject project(QStringLiteral("/opt/stavlo"));
    QCOMPARE(project.imagePath(QStringLiteral("RunA")),
             QStringLiteral("/opt/stavlo/gcc/example/build/gcc/objects/RunA.bin"));
    QCOMPARE(project.userMainPath(), QStringLiteral("/opt/stavlo/gcc/example/user_main.c"));
}

void TestDownloadImage::buildErrors()
{
    const QString output =
        QStringLiteral("make: Entering directory\n"
                       "../../../example/user_main.c: In function 'user_main':\n"
                       "../../../example/user_main.c:4:5: warning: unused variable 'x'\n"
                       "../../../example/user_main.c:7:1: error: expected ';' before '}' token\n"
                       "make: *** [Makefile:60: objects/user_main.o] Error 1\n");
    // Only compiler lines are kept, with the path and its colon cut off, which leaves the space
    // before 'In function'; make's own lines are dropped.
    QCOMPARE(parseBuildErrors(output),
             QStringList({" In function 'user_main':", "4:5: warning: unused variable 'x'",
                          "7:1: error: expected ';' before '}' token"}));
    // The first line with 'error:' wins over an earlier warning.
    QCOMPARE(firstBuildError(output), QStringLiteral("7:1: error: expected ';' before '}' token"));
    // ld's line has no 'error:', so the collect2 line is taken. With no such line at all, the
    // first non-empty line is returned, and empty input gives an empty string.
    QCOMPARE(firstBuildError(QStringLiteral("ld: cannot find -lvantrel\ncollect2: error: ld\n")),
             QStringLiteral("collect2: error: ld"));
    QCOMPARE(firstBuildError(QStringLiteral("\nsomething odd\n")), QStringLiteral("something odd"));
    QCOMPARE(firstBuildError(QString()), QString());

    // A tool make could not run, as make and the shell say it; a missing
    // header is no missing tool.
    QCOMPARE(missingBuildTool(
                 QStringLiteral("make: arm-none-eabi-gcc: No such file or directory\n"
                                "make: *** [Makefile:64: objects/startup_vantrel.o] Error 127\n")),
             QStringLiteral("arm-none-eabi-gcc"));
    QCOMPARE(missingBuildTool(QStringLiteral("/bin/sh: 1: arm-none-eabi-objcopy: not found\n")),
             QStringLiteral("arm-none-eabi-objcopy"));
    // A missing header names no tool, though it carries the same 'No such file or directory' text.
    QCOMPARE(missingBuildTool(QStringLiteral(
                 "../../main.c:1:10: fatal error: vantrel.h: No such file or directory\n")),
             QString());
}

QTEST_MAIN(TestDownloadImage)
#include "tst_downloadimage.moc"
