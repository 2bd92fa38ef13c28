/*
 * Checks that MotionData lays its block out byte for byte as the firmware's file format expects,
 * and that loading, appending, writing and page naming keep that format and the modified flag
 * right. The helpers build expected images from raw offsets in little-endian order, and the tests
 * compare them with MotionData::bytes() or with struct memory. File tests share one QTemporaryDir
 * that the test object owns, so every path() lives there. Data-driven tests pair each *_data
 * method with its test, and each row runs once.
 */
#include <QtTest>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <functional>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

#include "motionblock.h"
#include "motiondata.h"

// The block's bytes are a file format read by the firmware, so the expected
// values here are written from raw offsets, never through the struct.
namespace
{

// The block is a 40-byte header, then 128 pages of 448 bytes, then an 88-byte tail: 40 + 128 * 448
// = 57384, and 57384 + 88 = 57472.
constexpr int kBlockSize = 57472;
constexpr int kPageBase = 40;
constexpr int kPageSize = 448;
// Within a page, steps start after the 6-byte prefix (nextPage, exitPage, repeatCount, a pad byte,
// a 2-byte executionRate). Eight 52-byte steps end at 6 + 8 * 52 = 422, where the 26-byte name
// runs to 448.
constexpr int kStepBase = 6;
constexpr int kStepSize = 52;

int pageOffset(int pageIndex)
{
    return kPageBase + kPageSize * pageIndex;
}

// For example, page 5 step 7 is at 40 + 448 * 5 + 6 + 52 * 7 = 2650.
int stepOffset(int pageIndex, int step)
{
    return pageOffset(pageIndex) + kStepBase + kStepSize * step;
}

// Writes the low byte first, so 100 with size 2 becomes 64 00. Only size bytes are written; higher
// bits of value are dropped.
void putLe(QByteArray& bytes, int offset, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xFF);
}

// Walks from the highest byte down, shifting each into place: bytes 04 03 02 01 at offset 6 read
// as 0x01020304.
quint32 getLe(const QByteArray& bytes, int offset, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(offset + i));
    return value;
}

// The block after a reset, byte by byte.
QByteArray expectedResetImage(quint16 executionTime = 100)
{
    // Bytes not set below stay zero, including the head marker at 5 and the tail marker at 57468.
    QByteArray bytes(kBlockSize, '\0');
    bytes.replace(0, 3, QByteArray(3, '\xFF'));
    bytes[3] = 1;
    bytes[4] = 1;
    bytes[5] = 0;
    putLe(bytes, 6, 0, 4);
    putLe(bytes, 10, 0xFFFFFFFF, 4);
    bytes.replace(14, 26, QByteArray(26, '\xFF'));
    // Per page: repeatCount 1 and executionRate 100. Per step: the given executionTime, waitTime
    // 0, twenty positions of 512, servoMask all ones, inUse 0 and three 0xFF bytes.
    for (int page = 0; page < 128; ++page)
    {
        const int p = pageOffset(page);
        bytes[p + 2] = 1;
        putLe(bytes, p + 4, 100, 2);
        for (int step = 0; step < 8; ++step)
        {
            const int s = stepOffset(page, step);
            putLe(bytes, s, executionTime, 2);
            for (int servo = 0; servo < 20; ++servo)
                putLe(bytes, s + 4 + 2 * servo, 512, 2);
            putLe(bytes, s + 44, 0xFFFFFFFF, 4);
            bytes.replace(s + 49, 3, QByteArray(3, '\xFF'));
        }
    }
    // The last three bytes of the tail are 0xFF; the rest of the tail, 57384 to 57468, stays zero.
    bytes.replace(57469, 3, QByteArray(3, '\xFF'));
    return bytes;
}

// A block a user has edited: the motions a previous project left behind.
QByteArray editedImage()
{
    // Edits page 4 and its step 1 so the image differs from any reset image that a load or reset
    // could leave behind.
    QByteArray bytes = expectedResetImage();
    const int p = pageOffset(4);
    bytes[p] = 6;     // nextPage
    bytes[p + 2] = 3; // repeatCount
    // The name starts at page offset 422; the four bytes are written without a NUL, and the reset
    // zeros after them end the string.
    bytes.replace(p + 422, 4, "wave");
    const int s = stepOffset(4, 1);
    putLe(bytes, s, 250, 2);
    putLe(bytes, s + 4 + 2 * 7, 300, 2);
    bytes[s + 48] = 1;
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Overwrites the live block with raw bytes, bypassing MotionData's own setters, so the modified
// flag is not touched here.
void setBytes(MotionData& data, const QByteArray& bytes)
{
    QCOMPARE(bytes.size(), kBlockSize);
    std::memcpy(&data.block(), bytes.constData(), size_t(kBlockSize));
}

// A short project prefix with no block, used as the XML part of project files.
const QByteArray kXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE stvx>\n"
                        "<root version=\"1.1.2\">\n</root>\n";

} // namespace

using MotionOperation = std::function<void(MotionData&, const QString& folder)>;
// Registering the std::function type lets QTest carry it in a data column and QFETCH it.
Q_DECLARE_METATYPE(MotionOperation)

class TestMotionData : public QObject
{
    Q_OBJECT

private slots:
    void fieldsLieAtTheirOffsetsLittleEndian();
    void resetWritesEveryByte();
    void newBlockHoldsCreationDefaults();
    void blankStepMatchesAFreeStep();

    void loadSizeTable_data();
    void loadSizeTable();
    void loadThatCannotOpenChangesNothing_data();
    void loadThatCannotOpenChangesNothing();

    void appendThenLoadRoundTrips();
    void appendKeepsImageAndAddsOneBlock();
    void appendFailureIsReported_data();
    void appendFailureIsReported();
    void partialAppendIsCutBack();
    void writeToDeviceGivesTheBlockBytes();

    void modifiedFlagRule_data();
    void modifiedFlagRule();

    void pageNames_data();
    void pageNames();
    void pageNameReadStopsAtNulOrFieldEnd();
    void longPageNameLeavesNextPageAlone();

private:
    // Created when the test object is built and removed with it, so files persist across rows and
    // tests within one run.
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }
};

void TestMotionData::fieldsLieAtTheirOffsetsLittleEndian()
{
    MotionFile block;
    // Zeroing first leaves every byte not set below at 0, which the count at the end relies on.
    std::memset(&block, 0, sizeof block);
    block.headMarker = 0xA5;
    block.reserved6 = 0x01020304;
    block.reserved10 = 0x05060708;
    block.pages[0].nextPage = 9;
    block.pages[127].exitPage = 0x7F;
    block.pages[2].repeatCount = 4;
    block.pages[3].executionRate = -2;
    block.pages[5].steps[7].executionTime = 0x1234;
    block.pages[5].steps[7].waitTime = 0x5678;
    block.pages[6].steps[3].positions[19] = -3;
    block.pages[6].steps[3].servoMask = 0x11223344;
    block.pages[6].steps[3].inUse = 1;
    block.pages[127].pageName[25] = 'z';
    block.tailMarker = 0x5A;

    // Copies the struct's memory as is, so padding or reordering in MotionFile would change these
    // bytes.
    const QByteArray bytes(reinterpret_cast<const char*>(&block), int(sizeof block));
    QCOMPARE(bytes.size(), kBlockSize);

    struct Field
    {
        const char* name;
        int offset;
        int size;
        quint32 value;
    };
    // Negative values read back as their two's-complement bit patterns: executionRate -2 is 0xFFFE
    // and position -3 is 0xFFFD. Servo 20 is at step offset 4 + 2 * 19 = 42.
    const Field fields[] = {
        {"headMarker", 5, 1, 0xA5},
        {"u32 at 6", 6, 4, 0x01020304},
        {"u32 at 10", 10, 4, 0x05060708},
        {"page 1 nextPage", pageOffset(0), 1, 9},
        {"page 128 exitPage", pageOffset(127) + 1, 1, 0x7F},
        {"page 3 repeatCount", pageOffset(2) + 2, 1, 4},
        {"page 4 executionRate", pageOffset(3) + 4, 2, 0xFFFE},
        {"last step executionTime", stepOffset(5, 7), 2, 0x1234},
        {"last step waitTime", stepOffset(5, 7) + 2, 2, 0x5678},
        {"servo 20 position", stepOffset(6, 3) + 4 + 38, 2, 0xFFFD},
        {"servoMask", stepOffset(6, 3) + 44, 4, 0x11223344},
        {"inUse", stepOffset(6, 3) + 48, 1, 1},
        {"last name byte", pageOffset(127) + 447, 1, 'z'},
        {"tailMarker", 57468, 1, 0x5A},
    };
    // Sums the field widths to compare against the non-zero byte count:
    // 1+4+4+1+1+1+2+2+2+2+4+1+1+1 = 27.
    int writtenBytes = 0;
    for (const Field& field : fields)
    {
        QVERIFY2(getLe(bytes, field.offset, field.size) == field.value, field.name);
        writtenBytes += field.size;
    }
    // Every byte of each value is non-zero, so a field landing elsewhere or
    // overlapping another shows up here.
    QCOMPARE(kBlockSize - bytes.count('\0'), writtenBytes);
}

void TestMotionData::resetWritesEveryByte()
{
    MotionData data;
    // Filling with 0x5A first makes any byte that reset skips show up in the comparison.
    setBytes(data, QByteArray(kBlockSize, '\x5A'));
    data.setModified(true);

    data.reset();

    const QByteArray bytes = data.bytes();
    QCOMPARE(bytes, expectedResetImage());
    QVERIFY(!data.isModified());
    // Page 0's prefix: nextPage 0, exitPage 0, repeatCount 1, pad 0, executionRate 100 as 64 00.
    QCOMPARE(bytes.mid(40, 6), QByteArray::fromHex("000001006400"));
    // Page 0 step 0: executionTime 100, waitTime 0, twenty positions of 512 (00 02), servoMask,
    // inUse 0 and the three 0xFF bytes.
    QCOMPARE(bytes.mid(46, 52), QByteArray::fromHex("64000000" + QByteArray("0002").repeated(20) +
                                                    "ffffffff" + "00" + "ffffff"));
    QCOMPARE(bytes.right(3), QByteArray::fromHex("ffffff"));
}

void TestMotionData::newBlockHoldsCreationDefaults()
{
    const MotionData data;
    QCOMPARE(data.bytes(), expectedResetImage(50));
    // The creation executionTime 50 is 0x32, so the very last step starts 32 00; a default-built
    // MotionData differs from reset() only in this field.
    QCOMPARE(data.bytes().mid(stepOffset(127, 7), 2), QByteArray::fromHex("3200"));
    QVERIFY(!data.isModified());
}

void TestMotionData::blankStepMatchesAFreeStep()
{
    // The free-standing blank step must equal step 0 of page 0 in the creation image.
    const ActionStep step = blankActionStep(kCreationExecutionTime);
    const QByteArray bytes(reinterpret_cast<const char*>(&step), int(sizeof step));
    QCOMPARE(bytes, expectedResetImage(50).mid(stepOffset(0, 0), kStepSize));
}

// Each file ends in what its name says; before the load the live block holds
// another project's motions.
void TestMotionData::loadSizeTable_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("loads");

    // Only the last 57472 bytes count as the block, and they must also carry valid markers, as the
    // rows show.
    const QByteArray block = editedImage();
    QByteArray badHead = block;
    // The head marker at 5 and the tail marker at 57468 are 0 in a valid block; these nonzero
    // bytes make the checks reject it.
    badHead[5] = 1;
    QByteArray badTail = block;
    badTail[57468] = '>';

    QTest::newRow("block alone, 57472") << block << true;
    QTest::newRow("xml then block") << kXml + block << true;
    // A file longer than the block still loads, because the block is taken from its end.
    QTest::newRow("one byte before block, 57473") << QByteArray("x") + block << true;
    QTest::newRow("block cut by one, 57471") << block.mid(1) << false;
    QTest::newRow("block cut at the end, 57471") << block.left(kBlockSize - 1) << false;
    // A trailing line feed shifts the block one byte off the end, so its last 57472 bytes fail the
    // checks.
    QTest::newRow("block then a line feed, 57473") << block + "\n" << false;
    QTest::newRow("head marker broken") << kXml + badHead << false;
    QTest::newRow("tail marker broken") << kXml + badTail << false;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("short xml only") << kXml << false;
    // 11495 lines of five bytes make this longer than a block, so length alone cannot reject it;
    // the last 57472 bytes carry no valid markers.
    QTest::newRow("long xml only")
        << kXml + QByteArray("<a/>\n").repeated(kBlockSize / 5 + 1) << false;
}

void TestMotionData::loadSizeTable()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, loads);
    const QString project = path("size.stvx");
    writeFile(project, file);

    MotionData data;
    // A named page 0 and a set modified flag stand for another project, so both outcomes must
    // replace that state.
    data.reset();
    QByteArray previous = editedImage();
    previous[pageOffset(0) + 422] = 'p';
    setBytes(data, previous);
    data.setModified(true);

    const MotionData::LoadResult result = data.load(project);

    QCOMPARE(result, loads ? MotionData::LoadResult::Loaded : MotionData::LoadResult::NoBlock);
    // A successful load takes the file's last 57472 bytes; NoBlock leaves a reset block
    // (executionTime 100, not the creation 50). The flag is cleared either way.
    QCOMPARE(data.bytes(), loads ? file.right(kBlockSize) : expectedResetImage());
    QVERIFY(!data.isModified());
}

void TestMotionData::loadThatCannotOpenChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << "missing.stvx";
    QTest::newRow("empty path") << "";
    QTest::newRow("a folder") << "folder.stvx";
}

void TestMotionData::loadThatCannotOpenChangesNothing()
{
    QFETCH(QString, name);
    // Made on every row so that the "a folder" row names a directory, which load cannot open as a
    // file.
    QVERIFY(QDir(m_dir.path()).mkpath("folder.stvx"));
    const QString target = name.isEmpty() ? QString() : path(name);

    MotionData data;
    setBytes(data, editedImage());
    data.setModified(true);

    // CannotOpen leaves the old block and the set modified flag exactly as they were.
    QCOMPARE(data.load(target), MotionData::LoadResult::CannotOpen);
    QCOMPARE(data.bytes(), editedImage());
    QVERIFY(data.isModified());
}

void TestMotionData::appendThenLoadRoundTrips()
{
    const QString project = path("round.stvx");
    writeFile(project, kXml);

    MotionData saved;
    setBytes(saved, editedImage());
    // Every byte value a field can hold survives, including the name's UTF-8.
    setPageName(saved.block().pages[127], QStringLiteral("挥手"));
    // -1 stores as FF FF, so bytes of value 0xFF survive the round trip as well as the name's
    // UTF-8.
    saved.block().pages[127].steps[7].positions[0] = -1;
    QVERIFY(saved.appendToProject(project));

    const QByteArray written = readFile(project);
    // Appending adds exactly one block after the existing XML and leaves that XML as it was.
    QCOMPARE(written.size(), kXml.size() + kBlockSize);
    QCOMPARE(written.left(kXml.size()), kXml);

    MotionData opened;
    QCOMPARE(opened.load(project), MotionData::LoadResult::Loaded);
    QCOMPARE(opened.bytes(), saved.bytes());
    QCOMPARE(pageName(opened.block().pages[127]), QStringLiteral("挥手"));
    QCOMPARE(opened.block().pages[127].steps[7].positions[0], qint16(-1));
}

void TestMotionData::appendKeepsImageAndAddsOneBlock()
{
    const QString image = path("RunA.bin");
    QByteArray program(1000, '\0');
    // Bytes of i * 7 vary along the file, so any shift or overwrite of the existing content shows
    // up.
    for (int i = 0; i < program.size(); ++i)
        program[i] = char(i * 7);
    writeFile(image, program);

    MotionData data;
    QVERIFY(data.appendTo(image));

    const QByteArray written = readFile(image);
    QCOMPARE(written.size(), program.size() + kBlockSize);
    QCOMPARE(written.left(program.size()), program);
    QCOMPARE(written.mid(program.size()), data.bytes());

    // A file that is not there yet is created.
    const QString fresh = path("fresh.bin");
    // A path with no file yet ends up holding the block alone.
    QVERIFY(data.appendTo(fresh));
    QCOMPARE(readFile(fresh), data.bytes());
}

void TestMotionData::appendFailureIsReported_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("folder missing") << QStringLiteral("no-such-folder/RunA.bin");
    QTest::newRow("a folder") << QStringLiteral("folder.bin");
    // This row is added only where the device exists.
    if (QFile::exists("/dev/full"))
        QTest::newRow("device full") << QStringLiteral("/dev/full");
}

void TestMotionData::appendFailureIsReported()
{
    QFETCH(QString, target);
    QVERIFY(QDir(m_dir.path()).mkpath("folder.bin"));
    // The absolute device path is used as is; other targets live in the temporary directory.
    const QString file = target.startsWith('/') ? target : path(target);

    if (file == QLatin1String("/dev/full"))
    {
        // On this device each of the two appends below prints one "Cannot call seek" warning;
        // ignoreMessage both silences it and fails the test if it does not appear.
        for (int append = 0; append < 2; ++append)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot call seek"));
    }
    MotionData data;
    data.setModified(true);
    QVERIFY(!data.appendTo(file));
    QVERIFY(!data.appendToProject(file));
    QVERIFY(data.isModified());
}

// The file may grow by only 1000 bytes, so the block is written in part.
void TestMotionData::partialAppendIsCutBack()
{
#ifdef Q_OS_UNIX
    const QString image = path("partial.bin");
    const QByteArray program(4096, '\x42');
    writeFile(image, program);

    // The old limit is kept so it can be restored; the new soft limit lets the file reach 5096
    // bytes.
    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    rlimit limited = saved;
    limited.rlim_cur = rlim_t(program.size() + 1000);
    // Past the limit the process would otherwise get SIGXFSZ; ignored, the write fails instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);

    MotionData data;
    data.setModified(true);
    const bool appended = data.appendToProject(image);

    // Restored before any check, because a failing QVERIFY returns at once and would leave the
    // limit and handler in place.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!appended);
    QVERIFY(data.isModified());
    // The 1000 bytes written before the limit was hit are removed, so the file is back to its
    // original 4096 bytes.
    QCOMPARE(readFile(image), program);
#else
    QSKIP("needs a file size limit");
#endif
}

void TestMotionData::writeToDeviceGivesTheBlockBytes()
{
    MotionData data;
    setBytes(data, editedImage());
    data.setModified(true);

    QByteArray out = kXml;
    QBuffer buffer(&out);
    // Append mode places the block after the XML already in the buffer.
    QVERIFY(buffer.open(QIODevice::WriteOnly | QIODevice::Append));
    QVERIFY(data.writeTo(buffer));
    QCOMPARE(out, kXml + editedImage());
    // Writing to a device does not clear the flag; only a project save does.
    QVERIFY(data.isModified());

    QBuffer closed;
    // A device that was never opened makes writeTo return false, and QIODevice prints this
    // warning.
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): device not open");
    QVERIFY(!data.writeTo(closed));
}

// Only a project save and what replaces the whole block clear the flag.
void TestMotionData::modifiedFlagRule_data()
{
    using Operation = MotionOperation;
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("stillModified");

    QTest::newRow("append to image")
        << Operation([](MotionData& d, const QString& dir) { d.appendTo(dir + "/RunA.bin"); })
        << true;
    QTest::newRow("append to autosave")
        << Operation([](MotionData& d, const QString& dir) { d.appendTo(dir + "/temp.stvx"); })
        << true;
    // Only this successful project save clears the flag; the row below shows a failed one keeps
    // it.
    QTest::newRow("append to project") << Operation([](MotionData& d, const QString& dir) {
        d.appendToProject(dir + "/saved.stvx");
    }) << false;
    QTest::newRow("project save that fails") << Operation([](MotionData& d, const QString& dir) {
        d.appendToProject(dir + "/missing/saved.stvx");
    }) << true;
    QTest::newRow("reset") << Operation([](MotionData& d, const QString&) { d.reset(); }) << false;
    // xml.stvx holds only the XML, so this load gives NoBlock, which resets the block and clears
    // the flag; a missing file gives CannotOpen and keeps it.
    QTest::newRow("load of a file without block")
        << Operation([](MotionData& d, const QString& dir) { d.load(dir + "/xml.stvx"); }) << false;
    QTest::newRow("load of a missing file")
        << Operation([](MotionData& d, const QString& dir) { d.load(dir + "/missing.stvx"); })
        << true;
}

void TestMotionData::modifiedFlagRule()
{
    QFETCH(MotionOperation, operation);
    QFETCH(bool, stillModified);
    // Rewritten before every row so the NoBlock load always finds it.
    writeFile(path("xml.stvx"), kXml);

    MotionData data;
    data.setModified(true);
    operation(data, m_dir.path());
    QCOMPARE(data.isModified(), stillModified);
}

void TestMotionData::pageNames_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("readBack");

    const QString ideographs = QStringLiteral("一二三四五六七八九十");
    const QString ascii26 = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    const QByteArray zeros(26, '\0');

    QTest::newRow("shorter name replaces longer")
        << "abcdef"
        << "xy" << QByteArray("xy") + QByteArray(24, '\0') << "xy";
    // Each ideograph takes three UTF-8 bytes: eight fill 24 bytes, and a ninth would need 27, so
    // it is dropped and the last two bytes are NUL.
    QTest::newRow("ten ideographs keep eight")
        << "" << ideographs << ideographs.left(8).toUtf8() + QByteArray(2, '\0')
        << ideographs.left(8);
    QTest::newRow("nine ideographs keep eight")
        << "" << ideographs.left(9) << ideographs.left(8).toUtf8() + QByteArray(2, '\0')
        << ideographs.left(8);
    QTest::newRow("26 bytes fill the field unterminated")
        << "" << ascii26 << ascii26.toUtf8() << ascii26;
    QTest::newRow("27 ASCII bytes are cut to 26")
        << "" << ascii26 + "!" << ascii26.toUtf8() << ascii26;
    // 25 bytes plus the two-byte é is 27, so the whole character is dropped rather than split,
    // leaving one NUL.
    QTest::newRow("two-byte character across the end")
        << "" << QString(25, 'a') + QStringLiteral("é") << QByteArray(25, 'a') + '\0'
        << QString(25, 'a');
    // 24 + 4 = 28 exceeds 26, so the character goes and two NULs remain.
    QTest::newRow("four-byte character across the end")
        << "" << QString(24, 'a') + QStringLiteral("\U0001F600")
        << QByteArray(24, 'a') + QByteArray(2, '\0') << QString(24, 'a');
    // 22 + 4 = 26 fills the field exactly.
    QTest::newRow("four-byte character that fits")
        << "" << QString(22, 'a') + QStringLiteral("\U0001F600")
        << QByteArray(22, 'a') + "\xF0\x9F\x98\x80"
        << QString(22, 'a') + QStringLiteral("\U0001F600");
    QTest::newRow("empty name clears") << "walk"
                                       << "" << zeros << "";
}

void TestMotionData::pageNames()
{
    QFETCH(QString, before);
    QFETCH(QString, name);
    QFETCH(QByteArray, field);
    QFETCH(QString, readBack);
    QCOMPARE(field.size(), 26);

    ActionPage page;
    // Filling with 0x11 shows that setPageName writes only the 26 name bytes and leaves the first
    // 422 alone.
    std::memset(&page, 0x11, sizeof page);
    // Writing a longer name first checks that a shorter one zeros the rest of the field.
    setPageName(page, before);
    setPageName(page, name);

    const QByteArray bytes(reinterpret_cast<const char*>(&page), int(sizeof page));
    QCOMPARE(bytes.mid(422), field);
    QCOMPARE(bytes.left(422), QByteArray(422, '\x11'));
    QCOMPARE(pageName(page), readBack);
}

void TestMotionData::pageNameReadStopsAtNulOrFieldEnd()
{
    MotionData data;
    // Bytes after the first NUL are ignored.
    std::memcpy(data.block().pages[0].pageName, "ab\0cd", 5);
    QCOMPARE(pageName(data.block().pages[0]), QStringLiteral("ab"));

    // A full field reads to its end and not into the next page.
    std::memset(data.block().pages[1].pageName, 'q', 26);
    // The byte after page 1's name is page 2's nextPage; setting it to 'r' would show in the
    // result if the read ran past 26 bytes.
    data.block().pages[2].nextPage = 'r';
    QCOMPARE(pageName(data.block().pages[1]), QString(26, 'q'));
}

void TestMotionData::longPageNameLeavesNextPageAlone()
{
    MotionData data;
    data.reset();
    data.block().pages[1].nextPage = 7;
    // Ten ideographs need 30 bytes, four more than the field, so anything not cut to 26 would
    // reach page 1's first bytes.
    setPageName(data.block().pages[0], QStringLiteral("一二三四五六七八九十"));
    QCOMPARE(data.block().pages[1].nextPage, quint8(7));
    // The rest of the block past page 1's nextPage still matches the reset image.
    QCOMPARE(data.bytes().mid(pageOffset(1) + 1), expectedResetImage().mid(pageOffset(1) + 1));
}

QTEST_GUILESS_MAIN(TestMotionData)
#include "tst_motiondata.moc"
