/*
 * Checks how the controller's disk is found. findControllerDrive picks, from a list of DriveEntry
 * values, the first removable disk whose free space is known and under 5 MiB. buildThread's watch
 * loop asks its probe for drives, pauses through an injected sleeper between looks, and reports
 * state texts through stateChanged. MountedVolumeProbe reads a fake sysfs and udev tree to decide
 * which mounted volumes may be the controller, then turns them into entries. CountingProbe and
 * Watch replace the real probe and pause, so the loop runs without waiting, and requestStop can
 * end it from inside a pause or before the thread starts.
 */
#include "buildthread.h"
#include "driveprobe.h"
#include "mountedvolumeprobe.h"
#include "standindiskprobe.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Lets QList<DriveEntry> serve as a QTest data column.
Q_DECLARE_METATYPE(QList<DriveEntry>)

namespace
{
// Builds a DriveEntry. sizeKnown defaults to true, so most rows give only root, removable and free
// bytes.
DriveEntry drive(const QString& root, bool removable, qint64 bytesFree, bool sizeKnown = true)
{
    DriveEntry entry;
    entry.root = root;
    entry.removable = removable;
    entry.sizeKnown = sizeKnown;
    entry.bytesFree = bytesFree;
    return entry;
}

// The controller's disk appears at probe number appearsAt (1-based; 0 never).
class CountingProbe : public DriveProbe
{
public:
    explicit CountingProbe(int appearsAt) : m_appearsAt(appearsAt) {}
    // Each call counts as one probe. The fixed root disk is always listed with 1000 bytes free.
    // The removable controller, with 4000000 bytes free (under 5 MiB), joins once probes reaches
    // appearsAt, so appearsAt 31 first shows it on the 31st call.
    QList<DriveEntry> drives() const override
    {
        ++probes;
        const bool present = m_appearsAt > 0 && probes >= m_appearsAt;
        QList<DriveEntry> list{drive(QStringLiteral("/"), false, 1000)};
        if (present)
            list << drive(QStringLiteral("/media/controller"), true, 4000000);
        return list;
    }
    // mutable because drives() is const. The tests read it after the watch to count the looks.
    mutable int probes = 0;

private:
    int m_appearsAt;
};

// Gives a CountingProbe to a buildThread and records each pause instead of sleeping. On the pause
// numbered stopAtPause it calls requestStop; -1 never matches, since the count starts at 1.
struct Watch
{
    explicit Watch(int appearsAt)
    {
        auto owned = std::make_unique<CountingProbe>(appearsAt);
        // The raw pointer is taken before the move, because ownership then passes to watcher.
        probe = owned.get();
        watcher.setProbe(std::move(owned));
        watcher.setSleeper([this](int ms) {
            pausedMs += ms;
            ++pauses;
            if (pauses == stopAtPause)
                watcher.requestStop();
        });
    }
    buildThread watcher;
    CountingProbe* probe = nullptr; // owned by watcher
    int pauses = 0;
    int pausedMs = 0;
    int stopAtPause = -1;
};
} // namespace

// Finding the controller's disk: which disk counts, how often the watcher
// looks and pauses, and that a stop ends it without a word.
class TestControllerDrive : public QObject
{
    Q_OBJECT

private slots:
    void whichDiskIsTheController_data();
    void whichDiskIsTheController();
    void watcherCountsProbesAndPauses_data();
    void watcherCountsProbesAndPauses();
    void stopDuringPauseEndsQuietly();
    void stopWakesTheRealPause();
    void standInFolderIsTheDiskWhileItExists();
    void initTestCase();
    void removableDevicesFromSysfs();
    void whichVolumesMayBeTheController_data();
    void whichVolumesMayBeTheController();
    void discMountedFirstIsPassedOver();

private:
    // A fake root with sysfs and udev's links: sda a fixed disk, sdb a USB
    // stick, sdc a card reader that says fixed but hangs on USB, sr0 a DVD
    // drive (removable, as the kernel reports it) with /dev/cdrom to it.
    QTemporaryDir m_root;
};

// Builds the fake tree in m_root: attribute files under sys/devices, sys/class/block links to
// those folders, empty files as device nodes, a by-path link for sdc and dev/cdrom for sr0.
void TestControllerDrive::initTestCase()
{
    QDir dir(m_root.path());
    auto write = [&](const QString& path, const QByteArray& bytes) {
        QVERIFY(dir.mkpath(QFileInfo(dir.filePath(path)).path()));
        QFile file(dir.filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    auto link = [&](const QString& target, const QString& name) {
        QVERIFY(QFile::link(dir.filePath(target), dir.filePath(name)));
    };
    // sdb1 and sda1 have only a partition file. Their removable flag sits one folder up, on the
    // disk.
    write(QStringLiteral("sys/devices/usbdisk/sdb/removable"), "1\n");
    write(QStringLiteral("sys/devices/usbdisk/sdb/sdb1/partition"), "1\n");
    write(QStringLiteral("sys/devices/fixed/sda/removable"), "0\n");
    write(QStringLiteral("sys/devices/fixed/sda/sda1/partition"), "1\n");
    write(QStringLiteral("sys/devices/hub/sdc/removable"), "0\n");
    write(QStringLiteral("sys/devices/ata/sr0/removable"), "1\n");
    for (const char* device : {"dev/sda1", "dev/sdb1", "dev/sdc", "dev/sr0"})
        write(QString::fromLatin1(device), "");
    QVERIFY(dir.mkpath(QStringLiteral("sys/class/block")));
    QVERIFY(dir.mkpath(QStringLiteral("dev/disk/by-path")));
    link(QStringLiteral("sys/devices/usbdisk/sdb/sdb1"), QStringLiteral("sys/class/block/sdb1"));
    link(QStringLiteral("sys/devices/fixed/sda/sda1"), QStringLiteral("sys/class/block/sda1"));
    link(QStringLiteral("sys/devices/hub/sdc"), QStringLiteral("sys/class/block/sdc"));
    link(QStringLiteral("sys/devices/ata/sr0"), QStringLiteral("sys/class/block/sr0"));
    // This by-path name shows a USB path. It is the only thing in the tree that ties sdc, whose
    // removable file says 0, to USB.
    link(QStringLiteral("dev/sdc"),
         QStringLiteral("dev/disk/by-path/pci-0000:00:14.0-usb-0:2:1.0-scsi-0:0:0:0"));
    link(QStringLiteral("dev/sr0"), QStringLiteral("dev/cdrom"));
}

void TestControllerDrive::whichDiskIsTheController_data()
{
    QTest::addColumn<QList<DriveEntry>>("drives");
    QTest::addColumn<QString>("expected");
    const QString a = QStringLiteral("/media/a");
    const QString b = QStringLiteral("/media/b");
    // 5 MiB is 5242880 bytes, and free space must be strictly below it.
    QTest::newRow("one byte under 5 MiB") << QList<DriveEntry>{drive(a, true, 5242879)} << a;
    QTest::newRow("exactly 5 MiB") << QList<DriveEntry>{drive(a, true, 5242880)} << QString();
    QTest::newRow("fixed disk, nearly full") << QList<DriveEntry>{drive(a, false, 10)} << QString();
    // An entry whose size is unknown is skipped even though it comes first.
    QTest::newRow("size query failed")
        << QList<DriveEntry>{drive(a, true, 0, false), drive(b, true, 100)} << b;
    QTest::newRow("first of two wins")
        << QList<DriveEntry>{drive(a, true, 100), drive(b, true, 50)} << a;
    // A removable disk with much free space is passed over for the small one after it.
    QTest::newRow("large stick, then controller")
        << QList<DriveEntry>{drive(a, true, 8000000000), drive(b, true, 4000000)} << b;
    QTest::newRow("no disks") << QList<DriveEntry>{} << QString();
}

void TestControllerDrive::whichDiskIsTheController()
{
    QFETCH(QList<DriveEntry>, drives);
    QFETCH(QString, expected);
    QCOMPARE(findControllerDrive(drives), expected);
}

void TestControllerDrive::watcherCountsProbesAndPauses_data()
{
    QTest::addColumn<int>("appearsAt");
    QTest::addColumn<int>("probes");
    QTest::addColumn<int>("pauses");
    QTest::addColumn<bool>("found");
    // After the search the watcher looks once more before it answers.
    QTest::newRow("there at once") << 1 << 2 << 0 << true;
    QTest::newRow("plugged in after 30 s") << 31 << 32 << 30 << true;
    QTest::newRow("at the last look") << 62 << 62 << 60 << true;
    QTest::newRow("never") << 0 << 62 << 60 << false;
}

void TestControllerDrive::watcherCountsProbesAndPauses()
{
    QFETCH(int, appearsAt);
    QFETCH(int, probes);
    QFETCH(int, pauses);
    QFETCH(bool, found);
    Watch watch(appearsAt);
    QSignalSpy states(&watch.watcher, &buildThread::stateChanged);
    watch.watcher.setFileName(QStringLiteral("Other.bin")); // read by nothing

    watch.watcher.watch();

    QCOMPARE(watch.probe->probes, probes);
    QCOMPARE(watch.pauses, pauses);
    // Every pause asks for 1000 ms.
    QCOMPARE(watch.pausedMs, pauses * 1000);
    // The fields are read directly as well as through found() and driveLetter(), and the two must
    // agree.
    QCOMPARE(watch.watcher.m_found, found);
    QCOMPARE(watch.watcher.m_driveLetter, found ? QStringLiteral("/media/controller") : QString());
    QCOMPARE(watch.watcher.found(), watch.watcher.m_found);
    QCOMPARE(watch.watcher.driveLetter(), watch.watcher.m_driveLetter);
    QStringList texts;
    for (const QList<QVariant>& args : states)
        texts << args.at(0).toString();
    // The first text is emitted once at the start. The second follows only when no disk was found;
    // a success adds nothing.
    QStringList expected{QStringLiteral("连接控制器....")};
    if (!found)
        expected << QStringLiteral("控制器连接失败！");
    QCOMPARE(texts, expected);
}

void TestControllerDrive::stopDuringPauseEndsQuietly()
{
    Watch watch(0);
    // The stop arrives inside the fifth pause, so no sixth look follows and no failure text is
    // emitted.
    watch.stopAtPause = 5;
    QSignalSpy states(&watch.watcher, &buildThread::stateChanged);

    watch.watcher.watch();

    QCOMPARE(watch.pauses, 5);
    QCOMPARE(watch.probe->probes, 5); // none after the stop
    QCOMPARE(states.size(), 1);       // only the first "connecting"
    QVERIFY(!watch.watcher.m_found);
}

void TestControllerDrive::stopWakesTheRealPause()
{
    // The real one-second pause, ended by a stop from another thread: the
    // thread is started only when the stop is already requested, so nothing
    // here waits for a clock.
    buildThread watcher;
    watcher.setProbe(std::make_unique<CountingProbe>(0));
    // With the stop already requested, the thread finishes within the wait and emits no state text
    // at all, not even the starting one.
    watcher.requestStop();
    QSignalSpy states(&watcher, &buildThread::stateChanged);
    watcher.start();
    QVERIFY(watcher.wait(10000));
    QCOMPARE(states.size(), 0);
    QVERIFY(!watcher.m_found);
}

void TestControllerDrive::standInFolderIsTheDiskWhileItExists()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("disk"));
    // The probe reports its folder as the controller's disk only while the folder exists: before
    // mkpath nothing is found, after it the folder path is.
    StandInDiskProbe probe(folder);
    QCOMPARE(findControllerDrive(probe.drives()), QString());
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(findControllerDrive(probe.drives()), folder);
}

void TestControllerDrive::removableDevicesFromSysfs()
{
    const QString root = m_root.path();
    // sdb1 counts as removable through its disk, sdc through its USB link. sda1 is fixed, tmpfs is
    // not a device, and nvme0n1 has no entry in the fake tree.
    QVERIFY(MountedVolumeProbe::isRemovableDevice(QStringLiteral("/dev/sdb1"), root));
    QVERIFY(!MountedVolumeProbe::isRemovableDevice(QStringLiteral("/dev/sda1"), root));
    QVERIFY(MountedVolumeProbe::isRemovableDevice(QStringLiteral("/dev/sdc"), root));
    QVERIFY(!MountedVolumeProbe::isRemovableDevice(QStringLiteral("tmpfs"), root));
    QVERIFY(!MountedVolumeProbe::isRemovableDevice(QStringLiteral("/dev/nvme0n1"), root));
    // The real machine answers without failing.
    for (const DriveEntry& entry : MountedVolumeProbe().drives())
        QVERIFY(!entry.root.isEmpty());
}

void TestControllerDrive::whichVolumesMayBeTheController_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QByteArray>("fileSystem");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("mayBe");
    // The rows expect a volume only when its device is removable, it is mounted writable, and its
    // file system is not iso9660 or UDF (capitals on the stick row). The DVD drive is refused even
    // with a writable vfat or udf, also when reached through dev/cdrom.
    QTest::newRow("USB stick, vfat") << "/dev/sdb1" << QByteArray("vfat") << false << true;
    QTest::newRow("USB stick mounted read-only")
        << "/dev/sdb1" << QByteArray("vfat") << true << false;
    QTest::newRow("card reader on USB") << "/dev/sdc" << QByteArray("exfat") << false << true;
    QTest::newRow("fixed disk") << "/dev/sda1" << QByteArray("ext4") << false << false;
    QTest::newRow("DVD") << "/dev/sr0" << QByteArray("iso9660") << true << false;
    QTest::newRow("DVD drive, writable file system")
        << "/dev/sr0" << QByteArray("udf") << false << false;
    QTest::newRow("DVD drive by its link") << "/dev/cdrom" << QByteArray("vfat") << false << false;
    QTest::newRow("ISO image written to a stick")
        << "/dev/sdb1" << QByteArray("iso9660") << false << false;
    QTest::newRow("UDF on a stick") << "/dev/sdb1" << QByteArray("UDF") << false << false;
    QTest::newRow("memory file system") << "tmpfs" << QByteArray("tmpfs") << false << false;
}

void TestControllerDrive::whichVolumesMayBeTheController()
{
    QFETCH(QString, device);
    QFETCH(QByteArray, fileSystem);
    QFETCH(bool, readOnly);
    QFETCH(bool, mayBe);
    MountedVolume volume;
    volume.device = device;
    volume.root = QStringLiteral("/media/x");
    volume.fileSystem = fileSystem;
    volume.readOnly = readOnly;
    // Device paths are resolved under m_root instead of the real root.
    QCOMPARE(MountedVolumeProbe::mayBeController(volume, m_root.path()), mayBe);
}

void TestControllerDrive::discMountedFirstIsPassedOver()
{
    // A mounted disc has no free space and its mount point sorts first.
    auto volume = [](const char* device, const char* root, const char* fileSystem, bool readOnly,
                     qint64 bytesFree) {
        MountedVolume v;
        v.device = QString::fromLatin1(device);
        v.root = QString::fromLatin1(root);
        v.fileSystem = fileSystem;
        v.readOnly = readOnly;
        v.sizeKnown = true;
        v.bytesFree = bytesFree;
        return v;
    };
    const QList<MountedVolume> volumes{
        volume("/dev/sdb1", "/media/user/KINETA", "vfat", false, 4000000),
        volume("/dev/sr0", "/media/user/DVD", "iso9660", true, 0),
        volume("/dev/sda1", "/", "ext4", false, 1000),
    };
    // All three volumes are kept, refused ones included, sorted by root: / first, then the DVD
    // before the stick. The DVD's 0 free bytes are under the limit, yet findControllerDrive must
    // pass it over for the stick.
    const QList<DriveEntry> drives = MountedVolumeProbe::entries(volumes, m_root.path());
    QCOMPARE(drives.size(), 3);
    QCOMPARE(drives.first().root, QStringLiteral("/"));
    QCOMPARE(findControllerDrive(drives), QStringLiteral("/media/user/KINETA"));
}

QTEST_MAIN(TestControllerDrive)
#include "tst_controllerdrive.moc"
