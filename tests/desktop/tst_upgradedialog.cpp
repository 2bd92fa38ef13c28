/*
 * Drives UpgradeDialog through UpdateTestBed against local servers. The bed answers the program
 * and firmware checks with canned replies and signs installers with its publisher key. It also
 * records what the host does: launches, ignored versions, saves and the deleted flag. A test first
 * sets the replies and settings, takes bed.dialog() and calls bed.startCheck(). It then waits for
 * answers and for any installer download before checking labels, buttons, timers and files. The
 * tables cover how a reply is read, when an offer is shown or installed, how bad transfers end,
 * and the installer folder kept between runs.
 */
#include "httpdownload.h"
#include "testfiles.h"
#include "updatetestbed.h"
#include "upgradedialog.h"
#include "versionreply.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace
{
// A small shell script padded with 50000 '#' bytes. Tests sign these exact bytes, and
// installerTransfersThatGoWrong sets the size limit to their length or one less.
const QByteArray InstallerBytes = "#!/bin/sh\necho installing stavlo\n" + QByteArray(50000, '#');
// Marks rows of the downloadError column where the dialog must have created no installer download
// at all.
constexpr int NoDownload = -1000;

// Builds a QString from UTF-8 bytes, which is how the expected dialog texts here are written.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Where the installer address leads: the https server, a plain http server
// that would answer, or the https server redirecting to it.
enum class Source
{
    // The bed's own https server serves the installer.
    Https,
    // A separate plain http server serves the same bytes; it must never be asked.
    PlainHttp,
    // The https server answers /moved with a 302 toward the plain http address.
    RedirectToHttp,
};
} // namespace

// Lets Source be a column type for QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(Source)

class TestUpgradeDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure in initTestCase skips every test and reports the authority's error text; all
        // the tests rely on the authority.
        QVERIFY2(UpdateTestBed::authority().isValid(),
                 qPrintable(UpdateTestBed::authority().error()));
    }

    void versionReplies_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("update");
        QTest::addColumn<QString>("appversion");
        QTest::addColumn<QString>("appurl");
        QTest::addColumn<QString>("msg");
        // A reply without state reads as state 0 with the format-error text, whatever else it
        // holds.
        QTest::newRow("no state") << QByteArray("{\"appversion\":\"1.2.0\"}") << 0 << 0 << ""
                                  << "" << text("数据格式错误");
        // With state 0, appversion is not taken and msg is passed through.
        QTest::newRow("no record")
            << QByteArray("{\"state\":0,\"msg\":\"none\",\"appversion\":\"9\"}") << 0 << 0 << ""
            << ""
            << "none";
        // A state given as the string "1" is not read as a number and counts as 0.
        QTest::newRow("state as text")
            << QByteArray("{\"state\":\"1\",\"msg\":\"m\"}") << 0 << 0 << ""
            << ""
            << "m";
        QTest::newRow("record") << QByteArray("{\"state\":1,\"appversion\":\"1.2.0\",\"appurl\":"
                                              "\"https://h/i\",\"update\":\"1\"}")
                                << 1 << 1 << "1.2.0"
                                << "https://h/i"
                                << "";
        // update is only read from a string: "1" gives 1, while the number 1 gives 0.
        QTest::newRow("update as number counts 0")
            << QByteArray("{\"state\":1,\"appversion\":\"1.2.0\",\"update\":1}") << 1 << 0
            << "1.2.0"
            << ""
            << "";
        QTest::newRow("update not a number")
            << QByteArray("{\"state\":1,\"update\":\"soon\"}") << 1 << 0 << ""
            << ""
            << "";
        // Members of the wrong JSON type read as empty strings instead of being converted.
        QTest::newRow("members of the wrong type read empty")
            << QByteArray("{\"state\":1,\"appversion\":3,\"appurl\":[1]}") << 1 << 0 << ""
            << ""
            << "";
    }

    void versionReplies()
    {
        QFETCH(QByteArray, json);
        const VersionReply reply = parseVersionReply(QJsonDocument::fromJson(json).object());
        QTEST(reply.state, "state");
        QTEST(reply.update, "update");
        QTEST(reply.appversion, "appversion");
        QTEST(reply.appurl, "appurl");
        QTEST(reply.msg, "msg");
    }

    void decisions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("update");
        QTest::addColumn<bool>("ignored");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<bool>("installs");
        // The text these rows expect when no newer version is offered; below, its presence decides
        // whether the dialog counts as having found one.
        const QString latest = text("已经是最新版本，不需要更新");
        const QString notes = text("中文说明");
        // Per these rows 1.1.2 counts as the running version: equal and older versions only set
        // the text and keep the dialog hidden.
        QTest::newRow("same version") << "1.1.2"
                                      << "0" << false << false << latest << false;
        QTest::newRow("older") << "1.0.9"
                               << "0" << false << false << latest << false;
        QTest::newRow("newer") << "1.2.0"
                               << "0" << false << true << notes << false;
        // Per this row, 1.1.02 counts as newer than 1.1.2, so the parts are not compared by
        // numeric value alone.
        QTest::newRow("leading zero is newer") << "1.1.02"
                                               << "0" << false << true << notes << false;
        QTest::newRow("ignored") << "1.2.0"
                                 << "0" << true << false << notes << false;
        // update "1" makes the offer compulsory: the download and the launch start without a
        // click.
        QTest::newRow("compulsory") << "1.2.0"
                                    << "1" << false << true << notes << true;
        // An ignored version is neither shown nor installed, even when it is compulsory.
        QTest::newRow("compulsory and ignored") << "1.2.0"
                                                << "1" << true << false << notes << false;
    }

    void decisions()
    {
        QFETCH(QString, version);
        QFETCH(QString, update);
        QFETCH(bool, ignored);
        QFETCH(bool, shown);
        QFETCH(QString, notes);
        QFETCH(bool, installs);
        UpdateTestBed bed;
        if (ignored)
            bed.host.ignored = QStringList{QStringLiteral("1.0.0"), version};
        QJsonObject record =
            versionRecord(version, bed.server->url("/installer.run").toString(), update);
        record["appsig"] = QString::fromLatin1(bed.publisher.sign(InstallerBytes).toBase64());
        bed.answerAppCheck(record);
        bed.server->answer("/installer.run", {200, InstallerBytes, {}, CannedResponse::Complete});
        UpgradeDialog& dialog = bed.dialog();
        bed.startCheck();
        QVERIFY(bed.waitForAppAnswers(1));

        QCOMPARE(dialog.isVisible(), shown);
        QCOMPARE(dialog.notesLabel()->text(), notes);
        // The dialog is in the found state unless it shows the up-to-date text; the title, the
        // buttons and the version label follow from that.
        const bool found = notes != text("已经是最新版本，不需要更新");
        QCOMPARE(dialog.titleLabel()->text(), found ? text("发现新版本") : text("新版本检测"));
        QCOMPARE(dialog.closeButton()->isVisibleTo(&dialog), !found);
        QCOMPARE(dialog.okButton()->isVisibleTo(&dialog), found);
        if (found)
            QCOMPARE(dialog.versionLabel()->text(), "version:" + version);
        // A compulsory offer disables both OK and Cancel while it installs.
        QCOMPARE(dialog.okButton()->isEnabled(), !installs);
        QCOMPARE(dialog.cancelButton()->isEnabled(), !installs);
        // This wait runs in every row, so rows without an install show that no installer was
        // launched or requested.
        QVERIFY(bed.waitForInstallerDownload());
        QCOMPARE(bed.host.launched.size(), installs ? 1 : 0);
        QCOMPARE(bed.server->requests().contains("/installer.run"), installs);
    }

    void releaseNotesFollowTheLanguage()
    {
        UpdateTestBed bed;
        // Language setting 2 picks the record's English notes instead of the notes the other tests
        // expect.
        bed.settings.language = 2;
        UpgradeDialog& dialog = bed.dialog();
        dialog.showReleaseNotes(parseVersionReply(versionRecord("1.2.0", "https://h/i")));
        QCOMPARE(dialog.notesLabel()->text(), QString("English notes"));
    }

    // What the service writes is shown as text: markup stays as written,
    // nothing it names is loaded, line breaks stay.
    void serviceTextsArePlain()
    {
        UpdateTestBed bed;
        // Tall enough to show in a label's size if it were loaded.
        QImage picture(8, 600, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString picturePath = bed.path("tall.png");
        QVERIFY(picture.save(picturePath));
        const QString image = "<img src='file://" + picturePath + "'>";
        QJsonObject record = versionRecord("2.0." + image, "https://h/i");
        // The line ends \r\n, a lone \r and \n are all expected to show as \n, giving four lines.
        record["content"] = image + "\r\n<b>second</b>\rthird\nfourth";
        bed.answerAppCheck(record);
        UpgradeDialog& dialog = bed.dialog();
        bed.startCheck();
        QVERIFY(bed.waitForAppAnswers(1));
        QVERIFY(dialog.isVisible());

        QCOMPARE(dialog.notesLabel()->text(), image + "\n<b>second</b>\nthird\nfourth");
        QCOMPARE(dialog.versionLabel()->text(), "version:2.0." + image);
        const int line = dialog.notesLabel()->fontMetrics().lineSpacing();
        // Four lines need at least four line spacings, so the breaks were kept and not folded into
        // one line.
        QVERIFY(dialog.notesLabel()->sizeHint().height() >= 4 * line);
        QVERIFY(dialog.notesLabel()->sizeHint().height() < 600);
        QVERIFY(dialog.versionLabel()->sizeHint().height() < 600);
    }

    // A failed program check says so and is retried every 5 minutes by one
    // timer; the firmware check is not retried; an answer stops the timer.
    void failedChecksAreRetried()
    {
        UpdateTestBed bed;
        // With the server closed the connection is refused, so the first check fails at once.
        bed.server->close(); // nobody listens: the connection is refused
        UpgradeDialog& dialog = bed.dialog();
        dialog.show();
        bed.startCheck();
        QVERIFY(bed.waitForAppAnswers(1));
        QCOMPARE(dialog.notesLabel()->text(), text("检测新版本失败"));
        QVERIFY(dialog.retryTimer()->isActive());
        // 300000 ms is the 5-minute retry interval.
        QCOMPARE(dialog.retryTimer()->interval(), 300000);
        // A new check stops the pending retry and reuses the same timer: the dialog still has
        // exactly one direct QTimer child.
        bed.startCheck();
        QCOMPARE(dialog.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        QVERIFY(!dialog.retryTimer()->isActive());
        QVERIFY(bed.waitForAppAnswers(2));
        QVERIFY(dialog.retryTimer()->isActive());

        UpdateTestBed listening;
        listening.answerAppCheck(
            CannedResponse{200, "{\"state\":", {}, CannedResponse::DropHalfway});
        listening.answerFirmwareCheck(QJsonObject{{"state", 0}});
        UpgradeDialog& retrying = listening.dialog();
        listening.startCheck();
        QVERIFY(listening.waitForAppAnswers(1));
        QVERIFY(listening.waitForFirmwareAnswers(1));
        QVERIFY(retrying.retryTimer()->isActive());
        // The next program answer is a plain up-to-date record. Firing the timer by hand runs the
        // retry at once instead of after five minutes.
        listening.answerAppCheck(versionRecord("1.1.2", "https://h/i"));
        QVERIFY(QMetaObject::invokeMethod(retrying.retryTimer(), "timeout"));
        QVERIFY(listening.waitForAppAnswers(2));
        QVERIFY(!retrying.retryTimer()->isActive());
        // The firmware check ran once and the program check twice: only the program check is
        // retried.
        QCOMPARE(listening.server->requests().count(UpdateTestBed::firmwareTarget()), 1);
        QCOMPARE(listening.server->requests().count(UpdateTestBed::appTarget()), 2);
    }

    // A service that takes the request and says nothing fails both checks
    // after the stall time like any network error: the program check says
    // so and is retried, the firmware check just ends.
    void silentServiceFailsTheCheck()
    {
        UpdateTestBed bed;
        // 200 ms without data counts as a stall, and Silent replies never send their body.
        bed.settings.stallTimeoutMs = 200;
        bed.answerAppCheck(CannedResponse{200, "{}", {}, CannedResponse::Silent});
        bed.answerFirmwareCheck(CannedResponse{200, "{}", {}, CannedResponse::Silent});
        UpgradeDialog& dialog = bed.dialog();
        bed.startCheck();
        // Until the stall ends the check, the dialog shows the checking text.
        QCOMPARE(dialog.notesLabel()->text(), text("正在检测新版本..."));
        QVERIFY(bed.waitForAppAnswers(1));
        QVERIFY(bed.waitForFirmwareAnswers(1));
        QCOMPARE(dialog.notesLabel()->text(), text("检测新版本失败"));
        QVERIFY(dialog.retryTimer()->isActive());
        // The failed firmware check leaves no firmware download behind.
        QVERIFY(!dialog.firmwareDownload());
    }

    // An answer longer than 1 MiB is not read to its end; it fails like a
    // network error. One of exactly 1 MiB is read.
    void overlongAnswersFail_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("withLength");
        QTest::addColumn<bool>("offered");
        // The limit is UpgradeDialog::MaxReplyBytes; each body is padded with spaces up to the
        // row's size.
        const int limit = int(UpgradeDialog::MaxReplyBytes);
        QTest::newRow("at the limit") << limit << true << true;
        // One byte over is refused even when the length is announced. The last row sends three
        // times the limit without a length, so the cap must hold while reading.
        QTest::newRow("one byte over") << limit + 1 << true << false;
        QTest::newRow("over, unannounced") << 3 * limit << false << false;
    }

    void overlongAnswersFail()
    {
        QFETCH(int, size);
        QFETCH(bool, withLength);
        QFETCH(bool, offered);
        UpdateTestBed bed;
        QByteArray body = QJsonDocument(versionRecord("1.2.0", "https://h/i")).toJson();
        // Spaces after the JSON object keep it parseable, so only the size decides the outcome.
        body += QByteArray(size - body.size(), ' ');
        CannedResponse response{200, body, {}, CannedResponse::Complete};
        response.withLength = withLength;
        bed.answerAppCheck(response);
        UpgradeDialog& dialog = bed.dialog();
        bed.startCheck();
        QVERIFY(bed.waitForAppAnswers(1));
        QCOMPARE(dialog.isVisible(), offered);
        // A refused reply starts the retry timer like a network error does; a reply that was read
        // does not.
        QCOMPARE(dialog.retryTimer()->isActive(), !offered);
        QCOMPARE(dialog.notesLabel()->text(), offered ? text("中文说明") : text("检测新版本失败"));
    }

    // An installer that stalls, or runs past the configured size, fails with
    // the failure text; nothing of an oversized one is kept, and the dialog
    // can always be closed.
    void installerTransfersThatGoWrong_data()
    {
        QTest::addColumn<int>("ending");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("compulsory");
        QTest::addColumn<int>("error");
        const qint64 size = InstallerBytes.size();
        const int complete = CannedResponse::Complete;
        const int held = CannedResponse::HoldHalfway;
        // The limit equals the installer's size, so the transfer fits exactly and the installer is
        // launched.
        QTest::newRow("at the size limit") << complete << size << false << 0;
        // With the limit one byte under the installer's size, the transfer ends with
        // TooLargeError.
        QTest::newRow("over the size limit")
            << complete << size - 1 << false << HttpDownload::TooLargeError;
        QTest::newRow("compulsory, over the size limit")
            << complete << size - 1 << true << HttpDownload::TooLargeError;
        // HoldHalfway sends part of the body and then waits, so the stall timeout ends it.
        QTest::newRow("stalled") << held << size << false << HttpDownload::StalledError;
        QTest::newRow("compulsory, stalled") << held << size << true << HttpDownload::StalledError;
    }

    void installerTransfersThatGoWrong()
    {
        QFETCH(int, ending);
        QFETCH(qint64, limit);
        QFETCH(bool, compulsory);
        QFETCH(int, error);
        UpdateTestBed bed;
        bed.settings.stallTimeoutMs = 1000; // the check before it must not stall on a busy machine
        bed.settings.maxInstallerBytes = limit;
        bed.server->answer("/installer.run",
                           {200, InstallerBytes, {}, CannedResponse::Ending(ending)});
        QJsonObject record = versionRecord("1.2.0", bed.server->url("/installer.run").toString(),
                                           compulsory ? "1" : "0");
        record["appsig"] = QString::fromLatin1(bed.publisher.sign(InstallerBytes).toBase64());
        bed.answerAppCheck(record);
        UpgradeDialog& dialog = bed.dialog();
        bed.startCheck();
        QVERIFY(bed.waitForAppAnswers(1));
        // A compulsory offer starts the download itself; otherwise OK starts it.
        if (!compulsory)
            dialog.onOkButtonReleased();
        QVERIFY(dialog.installerDownload());
        QVERIFY(bed.waitForInstallerDownload());
        QCOMPARE(dialog.installerDownload()->error(), error);
        if (error == 0)
        {
            QCOMPARE(bed.host.launched.size(), 1);
            return;
        }
        QVERIFY(bed.host.launched.isEmpty());
        QCOMPARE(dialog.notesLabel()->text(), text("下载安装包失败"));
        QVERIFY(dialog.progressBar()->isHidden());
        // An oversized transfer leaves no installer file behind; a stalled one is not checked for
        // this.
        if (error == HttpDownload::TooLargeError)
            QVERIFY(!QFile::exists(dialog.folder().installerPath()));
        // A compulsory offer disables Cancel, so Close is the way out. Either button must be shown
        // and enabled, and must hide the dialog.
        QPushButton* way = compulsory ? dialog.closeButton() : dialog.cancelButton();
        QVERIFY(way->isVisibleTo(&dialog));
        QVERIFY(way->isEnabled());
        way->click();
        QVERIFY(!dialog.isVisible());
    }

    // An installer is taken only when the reply says where it ends; one that
    // ends with the connection, whole or cut, is refused and deleted even
    // when its signature would hold.
    void installerWithoutAKnownEndIsRefused_data()
    {
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<int>("ending");
        QTest::addColumn<int>("error");
        const int whole = CannedResponse::Complete;
        // Chunked encoding marks its own end, so the installer is taken and launched.
        QTest::newRow("chunked") << true << whole << 0;
        // With no length and no chunking, the body ends only when the connection closes, so even a
        // whole body is refused.
        QTest::newRow("no length, whole") << false << whole << HttpDownload::BodyEndUnknownError;
        QTest::newRow("no length, cut at 60 %")
            << false << int(CannedResponse::DropHalfway) << HttpDownload::BodyEndUnknownError;
    }

    void installerWithoutAKnownEndIsRefused()
    {
        QFETCH(bool, chunked);
        QFETCH(int, ending);
        QFETCH(int, error);
        UpdateTestBed bed;
        CannedResponse response{200, InstallerBytes, {}, CannedResponse::Ending(ending)};
        response.withLength = false;
        response.chunked = chunked;
        // Only the DropHalfway row uses this: its connection closes after 60 percent of the body.
        response.cutPercent = 60;
        bed.server->answer("/installer.run", response);
        QJsonObject record = versionRecord("1.2.0", bed.server->url("/installer.run").toString());
        record["appsig"] = QString::fromLatin1(bed.publisher.sign(InstallerBytes).toBase64());
        bed.answerAppCheck(record);
        UpgradeDialog& dialog = bed.dialog();
        bed.startCheck();
        QVERIFY(bed.waitForAppAnswers(1));
        dialog.onOkButtonReleased();
        QVERIFY(bed.waitForInstallerDownload());
        QCOMPARE(dialog.installerDownload()->error(), error);
        const QString installer = dialog.folder().installerPath();
        if (error == 0)
        {
            // The installer is launched from the folder's installer path and holds exactly the
            // served bytes.
            QCOMPARE(bed.host.launched, QStringList{installer});
            QCOMPARE(readFileBytes(installer), InstallerBytes);
            return;
        }
        QVERIFY(bed.host.launched.isEmpty());
        QCOMPARE(dialog.notesLabel()->text(), text("下载安装包失败"));
        // A refused installer is deleted, whether it arrived whole or cut.
        QVERIFY(!QFile::exists(installer));
    }

    void answersWithoutAnOfferSaySo_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("notes");
        // A body that is not JSON gets its own text; valid JSON without an offer gets the failure
        // text.
        QTest::newRow("not JSON") << QByteArray("<html>") << text("版本号检测错误");
        QTest::newRow("no record")
            << QByteArray("{\"state\":0,\"msg\":\"x\"}") << text("检测新版本失败");
        QTest::newRow("no state") << QByteArray("{\"msg\":\"x\"}") << text("检测新版本失败");
    }

    void answersWithoutAnOfferSaySo()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, notes);
        UpdateTestBed bed;
        bed.server->answerJson(UpdateTestBed::appTarget(), body);
        UpgradeDialog& dialog = bed.dialog();
        bed.startCheck();
        QVERIFY(bed.waitForAppAnswers(1));
        QCOMPARE(dialog.notesLabel()->text(), notes);
        // Unlike network failures, none of these answers is retried, and the dialog stays hidden.
        QVERIFY(!dialog.retryTimer()->isActive());
        QVERIFY(!dialog.isVisible());
    }

    void decliningRemembersOnlyWithTheTick()
    {
        UpdateTestBed bed;
        bed.answerAppCheck(versionRecord("1.2.0", "https://h/i"));
        UpgradeDialog& dialog = bed.dialog();
        bed.startCheck();
        QVERIFY(bed.waitForAppAnswers(1));
        QVERIFY(dialog.isVisible());
        // Cancel without the tick closes the dialog and records nothing, so the next check offers
        // 1.2.0 again.
        dialog.onCancelButtonReleased();
        QVERIFY(!dialog.isVisible());
        QVERIFY(bed.host.ignored.isEmpty());

        bed.startCheck();
        QVERIFY(bed.waitForAppAnswers(2));
        QVERIFY(dialog.isVisible());
        // With the tick set, Cancel records 1.2.0 as ignored and saves once.
        dialog.ignoreBox()->setChecked(true);
        dialog.onCancelButtonReleased();
        QCOMPARE(bed.host.ignored, QStringList{"1.2.0"});
        QCOMPARE(bed.host.saves, 1);

        bed.startCheck();
        QVERIFY(bed.waitForAppAnswers(3));
        // The ignored version is no longer shown, but a newer one is.
        QVERIFY(!dialog.isVisible());
        bed.answerAppCheck(versionRecord("1.2.1", "https://h/i"));
        bed.startCheck();
        QVERIFY(bed.waitForAppAnswers(4));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.offeredVersion(), QString("1.2.1"));
    }

    void installer_data()
    {
        // The columns are: where the installer comes from, whether the signature matches its
        // bytes, whether a publisher key is set, whether the offer is compulsory, whether the
        // launch works, the expected notes (empty on success) and the expected download error.
        QTest::addColumn<Source>("source");
        QTest::addColumn<bool>("goodSignature");
        QTest::addColumn<bool>("key");
        QTest::addColumn<bool>("compulsory");
        QTest::addColumn<bool>("launchWorks");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<int>("downloadError"); // NoDownload when nothing was fetched
        const QString failed = text("下载安装包失败");
        const QString noKey = text("没有配置发布者的公钥，不能安装更新");
        QTest::newRow("good signature")
            << Source::Https << true << true << false << true << "" << 0;
        QTest::newRow("bad signature")
            << Source::Https << false << true << false << true << failed << 0;
        // Without a publisher key nothing is downloaded, compulsory or not.
        QTest::newRow("no key") << Source::Https << true << false << false << true << noKey
                                << NoDownload;
        QTest::newRow("http address") << Source::PlainHttp << true << true << false << true
                                      << failed << HttpDownload::InsecureAddressError;
        // The hop from https to http is refused with Qt's InsecureRedirectError.
        QTest::newRow("redirect to http") << Source::RedirectToHttp << true << true << false << true
                                          << failed << int(QNetworkReply::InsecureRedirectError);
        // The download and the signature both succeed, but the host's launch fails, so the failure
        // text is shown.
        QTest::newRow("installer does not start")
            << Source::Https << true << true << false << false << failed << 0;
        QTest::newRow("compulsory without a key")
            << Source::Https << true << false << true << true << noKey << NoDownload;
        QTest::newRow("compulsory, bad signature")
            << Source::Https << false << true << true << true << failed << 0;
    }

    void installer()
    {
        QFETCH(Source, source);
        QFETCH(bool, goodSignature);
        QFETCH(bool, key);
        QFETCH(bool, compulsory);
        QFETCH(bool, launchWorks);
        QFETCH(QString, notes);
        QFETCH(int, downloadError);
        UpdateTestBed bed;
        // Without the publisher key there is nothing to check signatures against.
        if (!key)
            bed.settings.publisherKey.clear();
        bed.host.launchWorks = launchWorks;
        // A second server on the same authority that serves plain http; it is checked below to
        // receive no requests.
        LocalHttpsServer plain(UpdateTestBed::authority());
        plain.setPlainHttp(true);
        plain.answer("/installer.run", {200, InstallerBytes, {}, CannedResponse::Complete});
        const QString plainUrl = plain.url("/installer.run").toString();
        bed.server->answer("/installer.run", {200, InstallerBytes, {}, CannedResponse::Complete});
        // /moved answers with a 302 carrying the plain address.
        bed.server->answer("/moved", {302, {}, plainUrl.toLatin1(), CannedResponse::Complete});
        const QString url = source == Source::PlainHttp ? plainUrl
                            : source == Source::RedirectToHttp
                                ? bed.server->url("/moved").toString()
                                : bed.server->url("/installer.run").toString();
        QJsonObject record = versionRecord("1.2.0", url, compulsory ? "1" : "0");
        // For a bad signature the publisher signs the bytes with extra text appended, so the
        // served installer does not match.
        const QByteArray signed_ = goodSignature ? InstallerBytes : InstallerBytes + "tampered";
        record["appsig"] = QString::fromLatin1(bed.publisher.sign(signed_).toBase64());
        bed.answerAppCheck(record);
        // The deleted flag starts at "1"; a launched installer sets it to "0", which
        // startUpCleanup shows leads to deletion at the next start.
        bed.host.deleted = "1";
        UpgradeDialog& dialog = bed.dialog();
        bed.startCheck();
        QVERIFY(bed.waitForAppAnswers(1));
        if (!compulsory) // a compulsory offer starts the download itself
            dialog.onOkButtonReleased();
        QVERIFY(bed.waitForInstallerDownload());
        if (downloadError == NoDownload)
            QVERIFY(!dialog.installerDownload());
        else
            QCOMPARE(dialog.installerDownload()->error(), downloadError);
        // The plain server is never contacted, not even by following the redirect.
        QVERIFY(plain.requests().isEmpty());

        const QString installer = dialog.folder().installerPath();
        if (notes.isEmpty())
        {
            QCOMPARE(bed.host.launched, QStringList{installer});
            // After a launch the host's windows are closed once, and the installer's configuration
            // holds the offered version.
            QCOMPARE(bed.host.windowsClosed, 1);
            QCOMPARE(dialog.readUpgradeConfig(), QString("1.2.0"));
            QCOMPARE(bed.host.deleted, QString("0"));
            QCOMPARE(readFileBytes(installer), InstallerBytes);
            // The saved installer must be executable by its owner.
            QVERIFY(QFileInfo(installer).permissions() & QFileDevice::ExeOwner);
            QCOMPARE(dialog.progressBar()->value(), 100);
            return;
        }
        QCOMPARE(dialog.notesLabel()->text(), notes);
        // A launch that fails was still attempted, so the host has recorded the installer path.
        QCOMPARE(bed.host.launched, launchWorks ? QStringList() : QStringList{installer});
        QCOMPARE(bed.host.windowsClosed, 0);
        // An installer that did not start is still on disk, to go at the next start.
        QCOMPARE(bed.host.deleted, QString(launchWorks ? "1" : "0"));
        QVERIFY(dialog.readUpgradeConfig().isEmpty());
        QVERIFY(dialog.progressBar()->isHidden());
        // A bad signature deletes the downloaded file.
        if (!goodSignature)
            QVERIFY(!QFile::exists(installer));
        if (!key)
            QVERIFY(!bed.server->requests().contains("/installer.run"));

        // The frameless dialog always keeps a button that closes it.
        QPushButton* way = dialog.cancelButton();
        // A compulsory offer disables Cancel, which leaves Close as the way out.
        if (!way->isEnabled())
        {
            QVERIFY(compulsory);
            way = dialog.closeButton();
        }
        QVERIFY(way->isVisibleTo(&dialog));
        QVERIFY(way->isEnabled());
        QVERIFY(dialog.isVisible());
        way->click();
        QVERIFY(!dialog.isVisible());
    }

    void progressShowsThePercentage()
    {
        UpdateTestBed bed;
        UpgradeDialog& dialog = bed.dialog();
        // 50 of 200 bytes gives 25 percent.
        dialog.onDownloadProgress(50, 200);
        QVERIFY(!dialog.progressBar()->isHidden());
        QCOMPARE(dialog.progressBar()->value(), 25);
        dialog.onDownloadProgress(199, 200);
        // 199 of 200 shows 99, not 100: the percentage is truncated, not rounded.
        QCOMPARE(dialog.progressBar()->value(), 99);
        dialog.onDownloadProgress(10, -1);
        // An unknown total of -1 leaves the bar where it was.
        QCOMPARE(dialog.progressBar()->value(), 99);
    }

    void startUpCleanup_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("deletes");
        // An empty or "0" flag deletes the leftover installer and saves the flag as "1"; a "1"
        // flag deletes nothing and saves nothing.
        QTest::newRow("first start") << "" << true;
        QTest::newRow("installer started") << "0" << true;
        QTest::newRow("already deleted") << "1" << false;
    }

    void startUpCleanup()
    {
        QFETCH(QString, stored);
        QFETCH(bool, deletes);
        UpdateTestBed bed;
        bed.host.deleted = stored;
        UpgradeDialog& dialog = bed.dialog();
        QVERIFY(dialog.folder().makePrivate());
        QVERIFY(writeFileBytes(dialog.folder().installerPath(), "old installer"));
        dialog.cleanupInstaller();
        QCOMPARE(QFile::exists(dialog.folder().installerPath()), !deletes);
        QCOMPARE(bed.host.deleted, QString("1"));
        QCOMPARE(bed.host.saves, deletes ? 1 : 0);
    }

    // The installer's configuration is replaced in one step: whoever holds
    // the old file has all of it, and no temporary file is left beside it.
    void upgradeConfigIsReplacedWhole()
    {
        UpdateTestBed bed;
        UpgradeDialog& dialog = bed.dialog();
        QVERIFY(dialog.folder().makePrivate());
        dialog.writeUpgradeConfig("1.0.0");
        QFile before(dialog.folder().upgradeConfigPath());
        // The old file is opened before the second write. It still reads 1.0.0 afterwards, so the
        // write replaced the file instead of rewriting it in place.
        QVERIFY(before.open(QIODevice::ReadOnly));
        dialog.writeUpgradeConfig("1.2.0");
        QCOMPARE(QJsonDocument::fromJson(before.readAll()).object().value("version").toString(),
                 QString("1.0.0"));
        QCOMPARE(dialog.readUpgradeConfig(), QString("1.2.0"));
        // Listing hidden files as well makes sure no temporary file is left beside the
        // configuration.
        QCOMPARE(QDir(dialog.folder().path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"upgrade_config.json"});
    }

    // Each check empties the folder of the last installer and its
    // configuration, and keeps the folder to its owner.
    void checkPreparesAPrivateFolder()
    {
        UpdateTestBed bed;
        bed.answerAppCheck(versionRecord("1.1.2", "https://h/i"));
        UpgradeDialog& dialog = bed.dialog();
        QVERIFY(writeFileBytes(dialog.folder().installerPath(), "old"));
        dialog.writeUpgradeConfig("1.0.0");
        // 0x7777 sets every QFileDevice permission bit, including the group and other bits.
        QFile::setPermissions(dialog.folder().path(), QFileDevice::Permissions(0x7777));
        bed.startCheck();
        QVERIFY(!QFile::exists(dialog.folder().installerPath()));
        QVERIFY(!QFile::exists(dialog.folder().upgradeConfigPath()));
        // 0x0077 covers the group and other bits, all of which the check must clear.
        QCOMPARE(QFileInfo(dialog.folder().path()).permissions() & 0x0077, 0);
        QVERIFY(bed.waitForAppAnswers(1));
    }
};

QTEST_MAIN(TestUpgradeDialog)
#include "tst_upgradedialog.moc"
