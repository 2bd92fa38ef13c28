#include "stockfirmware.h"
#include "testfiles.h"
#include "updatefolder.h"
#include "updatetestbed.h"
#include "upgradedialog.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <unistd.h>

namespace
{
// A firmware image with its information block: version bytes 0..2 give
// "major.minor.patch" as bytes 2.1.0.
QByteArray firmware(int major, int minor, int patch, const QByteArray& projectId)
{
    QByteArray bytes(512, '\x5a');
    bytes += char(patch);
    bytes += char(minor);
    bytes += char(major);
    bytes += char(0);
    bytes += projectId.leftJustified(6, '\0', true);
    bytes += QByteArray(100, '\x11');
    return bytes;
}

// The service offers the served bytes as firmware of the given version; a
// fresh dialog starts its check.
UpgradeDialog& offerFirmware(UpdateTestBed& bed, const QString& version, const QByteArray& served)
{
    bed.answerFirmwareCheck(versionRecord(version, bed.server->url("/UPDATE.bin").toString()));
    bed.server->answer("/UPDATE.bin", {200, served, {}, CannedResponse::Complete});
    UpgradeDialog& dialog = bed.dialog();
    bed.startCheck();
    return dialog;
}
} // namespace

class TestFirmwareUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(UpdateTestBed::authority().isValid(),
                 qPrintable(UpdateTestBed::authority().error()));
    }

    void firmwareOffers_data()
    {
        QTest::addColumn<QByteArray>("local"); // empty: no local file
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<bool>("downloads");
        QTest::addColumn<bool>("replaces");
        const QByteArray local = firmware(1, 0, 5, "KT");
        const QByteArray newer = firmware(1, 0, 6, "KT");
        QTest::newRow("equal") << local << "1.0.5" << local << false << false;
        QTest::newRow("older") << local << "1.0.4" << local << false << false;
        QTest::newRow("newer") << local << "1.0.6" << newer << true << true;
        QTest::newRow("no local file") << QByteArray() << "1.0.6" << newer << true << true;
        QTest::newRow("wrong project id")
            << local << "1.0.6" << firmware(1, 0, 6, "OTHER") << true << false;
        QTest::newRow("wrong version in the file")
            << local << "1.0.6" << firmware(1, 0, 7, "KT") << true << false;
        QTest::newRow("no information block")
            << local << "1.0.6" << QByteArray(515, 'x') << true << false;
    }

    void firmwareOffers()
    {
        QFETCH(QByteArray, local);
        QFETCH(QString, offered);
        QFETCH(QByteArray, served);
        QFETCH(bool, downloads);
        QFETCH(bool, replaces);
        UpdateTestBed bed;
        const QString stock = bed.settings.shippedFirmwarePath;
        QVERIFY(QDir().mkpath(QFileInfo(stock).absolutePath()));
        if (!local.isEmpty())
            QVERIFY(writeFileBytes(stock, local));
        UpgradeDialog& dialog = offerFirmware(bed, offered, served);
        QVERIFY(bed.waitForFirmwareAnswers(1));
        QVERIFY(bed.waitForFirmwareDownload());

        QCOMPARE(bed.server->requests().contains("/UPDATE.bin"), downloads);
        QCOMPARE(readFileBytes(stock), replaces ? served : local);
        QCOMPARE(bed.host.reminders, replaces ? 1 : 0);
        QCOMPARE(bed.host.questions, replaces ? 1 : 0);
        QCOMPARE(bed.host.copiedFirmware, replaces ? QStringList{stock} : QStringList{});
        if (downloads && !replaces)
            QVERIFY(!QFile::exists(dialog.folder().firmwareDownloadPath()));
    }

    // The firmware check is not retried and a "No" leaves the notice only.
    void decliningTheCopyKeepsTheNotice()
    {
        UpdateTestBed bed;
        bed.host.copyAnswer = false;
        QVERIFY(QDir().mkpath(QFileInfo(bed.settings.shippedFirmwarePath).absolutePath()));
        offerFirmware(bed, "1.0.6", firmware(1, 0, 6, "KT"));
        QVERIFY(bed.waitForFirmwareAnswers(1));
        QVERIFY(bed.waitForFirmwareDownload());
        QCOMPARE(bed.host.reminders, 1);
        QCOMPARE(bed.host.questions, 1);
        QVERIFY(bed.host.copiedFirmware.isEmpty());
        QVERIFY(QFile::exists(bed.settings.shippedFirmwarePath));
    }

    // The new file goes in under a temporary neighbour and one rename; when
    // that neighbour cannot be made the old file stays and nothing is shown.
    void failedReplaceKeepsTheOldFile()
    {
        UpdateTestBed bed;
        // A name so long that no temporary neighbour fits beside it.
        bed.settings.shippedFirmwarePath = bed.path("program/firmwares/") + QString(250, 'U');
        const QByteArray old = firmware(1, 0, 5, "KT");
        QVERIFY(writeFileBytes(bed.settings.shippedFirmwarePath, old));
        offerFirmware(bed, "1.0.6", firmware(1, 0, 6, "KT"));
        QVERIFY(bed.waitForFirmwareAnswers(1));
        QVERIFY(bed.waitForFirmwareDownload());
        QVERIFY(bed.server->requests().contains("/UPDATE.bin"));
        QCOMPARE(readFileBytes(bed.settings.shippedFirmwarePath), old);
        QCOMPARE(bed.host.reminders, 0);
        QCOMPARE(bed.host.questions, 0);
    }

    // A program folder that cannot take the file leaves it to the user's copy,
    // which is read from then on.
    void userCopyStandsInForAReadOnlyProgramFolder()
    {
        QTemporaryDir dir;
        const QString shipped = dir.filePath("missing-folder/UPDATE.bin");
        const QString user = dir.filePath("user/UPDATE.bin");
        const StockFirmware stock(shipped, user);
        QCOMPARE(stock.currentPath(), shipped);
        QCOMPARE(stock.writablePath(), user);
        QVERIFY(writeFileBytes(dir.filePath("download.bin"), "new firmware"));
        QVERIFY(stock.replaceWith(dir.filePath("download.bin")));
        QCOMPARE(stock.currentPath(), user);
        QCOMPARE(readFileBytes(user), QByteArray("new firmware"));

        QVERIFY(writeFileBytes(dir.filePath("program/UPDATE.bin"), "shipped"));
        const StockFirmware writable(dir.filePath("program/UPDATE.bin"), user);
        QCOMPARE(writable.currentPath(), dir.filePath("program/UPDATE.bin"));
        QCOMPARE(writable.writablePath(), dir.filePath("program/UPDATE.bin"));
    }

    // "固件升级" and the firmware check take the newer of the shipped file
    // and the user's downloaded copy, by their version bytes; a copy whose
    // record cannot be read gives way to the other.
    void theNewerOfShippedAndDownloadedIsUsed_data()
    {
        QTest::addColumn<QByteArray>("shipped"); // empty: no file
        QTest::addColumn<QByteArray>("user");    // empty: no file; "folder": a folder in its place
        QTest::addColumn<bool>("userChosen");
        const QByteArray v105 = firmware(1, 0, 5, "KT");
        const QByteArray v106 = firmware(1, 0, 6, "KT");
        const QByteArray cut = firmware(1, 0, 9, "KT").left(514);
        QTest::newRow("shipped newer") << v106 << v105 << false;
        QTest::newRow("downloaded newer") << v105 << v106 << true;
        QTest::newRow("minor beats patch")
            << firmware(1, 1, 0, "KT") << firmware(1, 0, 9, "KT") << false;
        QTest::newRow("major beats minor")
            << firmware(1, 9, 9, "KT") << firmware(2, 0, 0, "KT") << true;
        QTest::newRow("the same version") << v105 << v105 << false;
        QTest::newRow("no downloaded copy") << v105 << QByteArray() << false;
        QTest::newRow("downloaded copy unreadable") << v105 << QByteArray("folder") << false;
        QTest::newRow("downloaded record cut short") << v105 << cut << false;
        QTest::newRow("shipped record cut short") << cut << v105 << true;
        QTest::newRow("no shipped file") << QByteArray() << v105 << true;
    }

    void theNewerOfShippedAndDownloadedIsUsed()
    {
        QFETCH(QByteArray, shipped);
        QFETCH(QByteArray, user);
        QFETCH(bool, userChosen);
        QTemporaryDir dir;
        const QString shippedPath = dir.filePath("program/firmwares/UPDATE.bin");
        const QString userPath = dir.filePath("user/firmwares/UPDATE.bin");
        QVERIFY(QDir().mkpath(QFileInfo(shippedPath).absolutePath()));
        if (!shipped.isEmpty())
            QVERIFY(writeFileBytes(shippedPath, shipped));
        if (user == "folder")
            QVERIFY(QDir().mkpath(userPath));
        else if (!user.isEmpty())
            QVERIFY(writeFileBytes(userPath, user));
        const StockFirmware stock(shippedPath, userPath);
        QCOMPARE(stock.currentPath(), userChosen ? userPath : shippedPath);
        QCOMPARE(stock.writablePath(), shippedPath);
    }

    // The offer is weighed against the newer of the two: a downloaded copy
    // newer than the shipped file is not fetched again.
    void firmwareCheckWeighsTheNewerCopy()
    {
        UpdateTestBed bed;
        QVERIFY(writeFileBytes(bed.settings.shippedFirmwarePath, firmware(1, 0, 5, "KT")));
        QVERIFY(writeFileBytes(bed.settings.userFirmwarePath, firmware(1, 0, 6, "KT")));
        offerFirmware(bed, "1.0.6", firmware(1, 0, 6, "KT"));
        QVERIFY(bed.waitForFirmwareAnswers(1));
        QVERIFY(bed.waitForFirmwareDownload());
        QVERIFY(!bed.server->requests().contains("/UPDATE.bin"));
        QCOMPARE(bed.host.reminders, 0);
    }

    // A firmware transfer that stalls or runs past 1 MiB ends silently and
    // changes nothing; nothing of an oversized file is kept.
    void firmwareTransfersThatGoWrong_data()
    {
        QTest::addColumn<int>("ending");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("replaces");
        const int limit = int(UpgradeDialog::MaxFirmwareBytes);
        QTest::newRow("at the limit") << int(CannedResponse::Complete) << limit << true;
        QTest::newRow("one byte over") << int(CannedResponse::Complete) << limit + 1 << false;
        QTest::newRow("stalled") << int(CannedResponse::HoldHalfway) << 4096 << false;
    }

    void firmwareTransfersThatGoWrong()
    {
        QFETCH(int, ending);
        QFETCH(int, size);
        QFETCH(bool, replaces);
        UpdateTestBed bed;
        bed.settings.stallTimeoutMs = 1000; // the check before it must not stall on a busy machine
        const QString stock = bed.settings.shippedFirmwarePath;
        const QByteArray local = firmware(1, 0, 5, "KT");
        QVERIFY(writeFileBytes(stock, local));
        QByteArray served = firmware(1, 0, 6, "KT");
        served += QByteArray(size - served.size(), '\xff');
        bed.answerFirmwareCheck(versionRecord("1.0.6", bed.server->url("/UPDATE.bin").toString()));
        bed.server->answer("/UPDATE.bin", {200, served, {}, CannedResponse::Ending(ending)});
        UpgradeDialog& dialog = bed.dialog();
        bed.startCheck();
        QVERIFY(bed.waitForFirmwareAnswers(1));
        QVERIFY(dialog.firmwareDownload());
        QVERIFY(bed.waitForFirmwareDownload());
        QCOMPARE(readFileBytes(stock), replaces ? served : local);
        QCOMPARE(bed.host.reminders, replaces ? 1 : 0);
        if (size > UpgradeDialog::MaxFirmwareBytes)
            QVERIFY(!QFile::exists(dialog.folder().firmwareDownloadPath()));
    }

    // A firmware whose end the reply does not establish may be cut anywhere
    // after its information record: it is never put in place, and nothing of
    // it is kept. In chunks it is taken.
    void firmwareWithoutAKnownEndIsRefused_data()
    {
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<int>("ending");
        QTest::addColumn<bool>("replaces");
        const int whole = CannedResponse::Complete;
        QTest::newRow("chunked") << true << whole << true;
        QTest::newRow("no length, whole") << false << whole << false;
        QTest::newRow("no length, cut at 60 %")
            << false << int(CannedResponse::DropHalfway) << false;
    }

    void firmwareWithoutAKnownEndIsRefused()
    {
        QFETCH(bool, chunked);
        QFETCH(int, ending);
        QFETCH(bool, replaces);
        UpdateTestBed bed;
        const QString stock = bed.settings.shippedFirmwarePath;
        const QByteArray local = firmware(1, 0, 5, "KT");
        QVERIFY(writeFileBytes(stock, local));
        QByteArray served = firmware(1, 0, 6, "KT");
        served += QByteArray(100000, '\x22');
        CannedResponse response{200, served, {}, CannedResponse::Ending(ending)};
        response.withLength = false;
        response.chunked = chunked;
        response.cutPercent = 60;
        bed.answerFirmwareCheck(versionRecord("1.0.6", bed.server->url("/UPDATE.bin").toString()));
        bed.server->answer("/UPDATE.bin", response);
        UpgradeDialog& dialog = bed.dialog();
        bed.startCheck();
        QVERIFY(bed.waitForFirmwareAnswers(1));
        QVERIFY(dialog.firmwareDownload());
        QVERIFY(bed.waitForFirmwareDownload());
        QCOMPARE(readFileBytes(stock), replaces ? served : local);
        QCOMPARE(bed.host.reminders, replaces ? 1 : 0);
        QCOMPARE(bed.host.questions, replaces ? 1 : 0);
        if (!replaces)
            QVERIFY(!QFile::exists(dialog.folder().firmwareDownloadPath()));
    }

    // A folder that was open to others may hold a link planted at the
    // download's name; the download replaces it and never writes through it.
    void aLinkPlantedInTheWorkingFolderIsNotFollowed()
    {
        UpdateTestBed bed;
        const QString work = bed.settings.workFolder;
        QVERIFY(QDir().mkpath(work));
        QVERIFY(QFile::setPermissions(work, QFileDevice::Permissions(0x7777)));
        const QString victim = bed.path("victim.bin");
        QVERIFY(writeFileBytes(victim, "someone else's file"));
        QVERIFY(QFile::link(victim, UpdateFolder(work).firmwareDownloadPath()));
        QVERIFY(writeFileBytes(bed.settings.shippedFirmwarePath, firmware(1, 0, 5, "KT")));

        const QByteArray served = firmware(1, 0, 6, "KT");
        UpgradeDialog& dialog = offerFirmware(bed, "1.0.6", served);
        QVERIFY(bed.waitForFirmwareAnswers(1));
        QVERIFY(bed.waitForFirmwareDownload());
        QCOMPARE(QFileInfo(work).permissions() & 0x0077, 0);
        QCOMPARE(readFileBytes(victim), QByteArray("someone else's file"));
        QVERIFY(!QFileInfo(dialog.folder().firmwareDownloadPath()).isSymLink());
        QCOMPARE(readFileBytes(bed.settings.shippedFirmwarePath), served);
    }

    // Nothing is downloaded into a folder another user could change.
    void workingFolderMustBePrivate()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("real")));
        QVERIFY(QFile::link(dir.filePath("real"), dir.filePath("link")));
        QVERIFY(!UpdateFolder(dir.filePath("link")).makePrivate());
        QVERIFY(writeFileBytes(dir.filePath("file"), "x"));
        QVERIFY(!UpdateFolder(dir.filePath("file")).makePrivate());
        QVERIFY(UpdateFolder(dir.filePath("new/update")).makePrivate());
        if (::geteuid() == 0)
        {
            QVERIFY(QDir().mkpath(dir.filePath("theirs")));
            QCOMPARE(::chown(QFile::encodeName(dir.filePath("theirs")).constData(), 1, 1), 0);
            QVERIFY(!UpdateFolder(dir.filePath("theirs")).makePrivate());
        }

        UpdateTestBed bed;
        bed.settings.workFolder = dir.filePath("link");
        bed.answerFirmwareCheck(versionRecord("1.0.6", bed.server->url("/UPDATE.bin").toString()));
        UpgradeDialog& dialog = bed.dialog();
        bed.startCheck();
        QVERIFY(bed.waitForFirmwareAnswers(1));
        QVERIFY(!dialog.firmwareDownload());
        dialog.onOkButtonReleased();
        QVERIFY(!dialog.installerDownload());
    }
};

QTEST_MAIN(TestFirmwareUpdate)
#include "tst_firmwareupdate.moc"
