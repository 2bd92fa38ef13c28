#include "httpdownload.h"
#include "localhttpsserver.h"
#include "testfiles.h"

#include <QDir>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

#include <sys/resource.h>

namespace
{
// The error codes a download had at each of its finished() signals.
class EndRecorder : public QObject
{
public:
    explicit EndRecorder(HttpDownload& download) : m_spy(&download, &HttpDownload::finished)
    {
        connect(&download, &HttpDownload::finished, this,
                [this, &download] { errors << download.error(); });
    }
    // Waits (on loopback network events) until there have been count ends.
    bool waitFor(int count)
    {
        while (errors.size() < count)
            if (!m_spy.wait(10000))
                return false;
        return errors.size() == count;
    }
    QList<int> errors;

private:
    QSignalSpy m_spy;
};

// How a response says where its body ends.
enum Framing
{
    WithLength,
    Chunked,
    EndedByClosing, // neither: the body ends when the connection closes
};

CannedResponse framed(CannedResponse response, int framing)
{
    response.withLength = framing == WithLength;
    response.chunked = framing == Chunked;
    return response;
}

// Bytes that differ along the body, so a piece lost or out of place shows.
QByteArray patterned(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i % 251);
    return bytes;
}

// Runs events, but no timer, until reached() holds, which is asked after
// every event: a stall time-out cannot run out meanwhile, however slow the
// machine. reached() should also hold once the download has ended.
template <typename Reached> void runEventsWithoutTimersUntil(Reached reached)
{
    while (!reached())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents |
                                        QEventLoop::X11ExcludeTimers);
}

// Files this process writes stop growing at a size, as on a full disk:
// writes beyond it fall short or fail instead of raising SIGXFSZ.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes) : m_oldHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        if (getrlimit(RLIMIT_FSIZE, &m_old) != 0)
            return;
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_set)
            setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool isSet() const { return m_set; }

private:
    void (*m_oldHandler)(int);
    rlimit m_old{};
    bool m_set = false;
};
} // namespace

class TestHttpDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_authority = std::make_unique<ThrowAwayAuthority>();
        QVERIFY2(m_authority->isValid(), qPrintable(m_authority->error()));
    }

    void init()
    {
        m_server = std::make_unique<LocalHttpsServer>(*m_authority);
        QVERIFY(m_server->isListening());
        m_download = std::make_unique<HttpDownload>();
        m_download->setSslConfiguration(m_authority->clientConfiguration());
    }

    void cleanup()
    {
        m_download.reset();
        m_server.reset();
    }

    // The body lands in a new folder; one end, without an error.
    void successfulDownloadWritesTheBody()
    {
        const QByteArray body = QByteArray(100000, 'a') + "end";
        m_server->answer("/file.bin", {200, body, {}, CannedResponse::Complete});
        const QString path = m_dir.filePath("new/folder/file.bin");
        EndRecorder ends(*m_download);
        QSignalSpy progress(m_download.get(), &HttpDownload::downloadProgress);
        QVERIFY(m_download->download(m_server->url("/file.bin").toString(), path));
        QVERIFY(m_download->isRunning());
        QVERIFY(ends.waitFor(1));
        QCOMPARE(ends.errors, QList<int>{0});
        QCOMPARE(readFileBytes(path), body);
        QCOMPARE(m_download->fileName(), path);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toLongLong(), qint64(body.size()));
        QVERIFY(!m_download->isRunning());
    }

    // The error is already set when the one finished() comes.
    void failuresEndOnceWithTheirError_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("error");
        QTest::newRow("404") << "/missing" << int(QNetworkReply::ContentNotFoundError);
        QTest::newRow("dropped connection")
            << "/dropped" << int(QNetworkReply::RemoteHostClosedError);
        QTest::newRow("redirect to http")
            << "/to-http" << int(QNetworkReply::InsecureRedirectError);
    }

    void failuresEndOnceWithTheirError()
    {
        QFETCH(QString, target);
        QFETCH(int, error);
        m_server->answer("/dropped", {200, QByteArray(4000, 'd'), {}, CannedResponse::DropHalfway});
        m_server->answer("/to-http",
                         {302, {}, "http://127.0.0.1:1/file.bin", CannedResponse::Complete});
        EndRecorder ends(*m_download);
        QVERIFY(m_download->download(m_server->url(target).toString(), m_dir.filePath("f.bin")));
        QVERIFY(ends.waitFor(1));
        QCOMPARE(ends.errors, QList<int>{error});
        QVERIFY(!m_download->isRunning());
    }

    // Neither a plain http address nor a server the configuration does not
    // trust is ever fetched from.
    void onlyTrustedHttpsIsFetched()
    {
        m_server->answer("/file.bin", {200, "body", {}, CannedResponse::Complete});
        EndRecorder ends(*m_download);
        const QString path = m_dir.filePath("plain.bin");
        QVERIFY(m_download->download(
            QStringLiteral("http://127.0.0.1:%1/file.bin").arg(m_server->serverPort()), path));
        QCOMPARE(ends.errors, QList<int>{HttpDownload::InsecureAddressError});

        HttpDownload untrusting; // the system's authorities only
        EndRecorder untrustedEnds(untrusting);
        QVERIFY(untrusting.download(m_server->url("/file.bin").toString(), path));
        QVERIFY(untrustedEnds.waitFor(1));
        QCOMPARE(untrustedEnds.errors, QList<int>{int(QNetworkReply::SslHandshakeFailedError)});
        QVERIFY(readFileBytes(path).isEmpty());
        QVERIFY(m_server->requests().isEmpty());
    }

    void cancel()
    {
        // Without a download nothing happens.
        EndRecorder ends(*m_download);
        m_download->cancel();
        QVERIFY(ends.errors.isEmpty());
        QCOMPARE(m_download->error(), 0);

        // During a transfer: ended before cancel() returns, partial file kept.
        m_server->answer("/slow", {200, QByteArray(200000, 's'), {}, CannedResponse::HoldHalfway});
        const QString path = m_dir.filePath("slow.bin");
        QVERIFY(m_download->download(m_server->url("/slow").toString(), path));
        // Progress signals are choked by the network layer; the reply's data is not.
        auto* reply = m_download->findChild<QNetworkReply*>();
        QVERIFY(reply);
        QSignalSpy arrived(reply, &QNetworkReply::readyRead);
        QVERIFY(arrived.wait(10000));
        m_download->cancel();
        QCOMPARE(ends.errors, QList<int>{int(QNetworkReply::OperationCanceledError)});
        QVERIFY(!m_download->isRunning());
        QVERIFY(QFileInfo(path).size() > 0);
        m_download->cancel();
        QCOMPARE(ends.errors.size(), 1);

        // The next download reports no error when it succeeds.
        m_server->answer("/file.bin", {200, "fresh", {}, CannedResponse::Complete});
        QVERIFY(m_download->download(m_server->url("/file.bin").toString(), path));
        QVERIFY(ends.waitFor(2));
        QCOMPARE(ends.errors.last(), 0);
        QCOMPARE(readFileBytes(path), QByteArray("fresh"));
    }

    // An abort that reports nothing at once still ends the download.
    void cancelEndsEvenWhenTheAbortIsSilent()
    {
        m_server->answer("/slow", {200, QByteArray(200000, 's'), {}, CannedResponse::HoldHalfway});
        EndRecorder ends(*m_download);
        QVERIFY(
            m_download->download(m_server->url("/slow").toString(), m_dir.filePath("quiet.bin")));
        auto* reply = m_download->findChild<QNetworkReply*>();
        QVERIFY(reply);
        {
            const QSignalBlocker silent(reply);
            m_download->cancel();
        }
        QCOMPARE(ends.errors, QList<int>{int(QNetworkReply::OperationCanceledError)});
        QVERIFY(!m_download->isRunning());
    }

    void secondDownloadWhileOneRunsIsRefused()
    {
        m_server->answer("/slow", {200, QByteArray(200000, 's'), {}, CannedResponse::HoldHalfway});
        EndRecorder ends(*m_download);
        const QString first = m_dir.filePath("first.bin");
        QVERIFY(m_download->download(m_server->url("/slow").toString(), first));
        QVERIFY(!m_download->download(m_server->url("/file.bin").toString(),
                                      m_dir.filePath("second.bin")));
        QCOMPARE(m_download->fileName(), first);
        QVERIFY(!QFile::exists(m_dir.filePath("second.bin")));
        QVERIFY(m_download->isRunning());
        QVERIFY(ends.errors.isEmpty());
        m_download->cancel();
        QCOMPARE(ends.errors.size(), 1);
    }

    // A target that cannot be opened ends cleanly; an existing file is
    // emptied when the download starts, not when it succeeds.
    void localFile()
    {
        EndRecorder ends(*m_download);
        QVERIFY(QDir().mkpath(m_dir.filePath("a-folder")));
        QVERIFY(m_download->download(m_server->url("/file.bin").toString(),
                                     m_dir.filePath("a-folder")));
        QCOMPARE(ends.errors, QList<int>{HttpDownload::LocalFileError});
        QVERIFY(!m_download->isRunning());
        QVERIFY(m_server->requests().isEmpty());

        const QString path = m_dir.filePath("old.bin");
        QVERIFY(writeFileBytes(path, "old contents"));
        m_server->answer("/slow", {200, QByteArray(200000, 's'), {}, CannedResponse::HoldHalfway});
        QVERIFY(m_download->download(m_server->url("/slow").toString(), path));
        QVERIFY(!readFileBytes(path).startsWith("old"));
        m_download->cancel();
    }

    // A transfer that moves nothing for the stall time ends with its own
    // error, wherever it stalls.
    void stalledTransfersEnd_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("partial");
        QTest::newRow("no answer at all") << "/silent" << false;
        QTest::newRow("half the body, then nothing") << "/held" << true;
        QTest::newRow("no handshake") << "" << false;
    }

    void stalledTransfersEnd()
    {
        QFETCH(QString, target);
        QFETCH(bool, partial);
        m_server->answer("/silent", {200, "never sent", {}, CannedResponse::Silent});
        constexpr int HeldBody = 200000; // half of it is sent
        m_server->answer("/held",
                         {200, QByteArray(HeldBody, 'h'), {}, CannedResponse::HoldHalfway});
        QTcpServer mute; // the kernel accepts the connection; nobody speaks
        QVERIFY(mute.listen(QHostAddress::LocalHost));
        const QString address =
            target.isEmpty() ? QStringLiteral("https://127.0.0.1:%1/x").arg(mute.serverPort())
                             : m_server->url(target).toString();
        m_download->setStallTimeout(1000);
        EndRecorder ends(*m_download);
        const QString path = m_dir.filePath("stalled.bin");
        QVERIFY(m_download->download(address, path));
        // The stall time may run out only once the transfer has come to
        // where it is meant to stall, however long a busy machine takes there.
        runEventsWithoutTimersUntil([&] {
            if (!m_download->isRunning())
                return true;
            if (target.isEmpty())
                return mute.hasPendingConnections();
            if (partial)
                return QFileInfo(path).size() == HeldBody / 2;
            return m_server->requests().contains(target);
        });
        QVERIFY(ends.waitFor(1));
        QCOMPARE(ends.errors, QList<int>{HttpDownload::StalledError});
        QVERIFY(!m_download->isRunning());
        QCOMPARE(QFileInfo(path).size() > 0, partial);
    }

    // A body longer than the limit ends the download and leaves no file, one
    // of exactly the limit is taken, whether its length is announced or it
    // comes in chunks. One that would end only with the connection is
    // refused for that before its size matters.
    void bodiesOverTheLimitAreRefused_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("framing");
        QTest::addColumn<int>("error");
        const int limit = 100000;
        QTest::newRow("at the limit") << limit << int(WithLength) << 0;
        QTest::newRow("at the limit, chunked") << limit << int(Chunked) << 0;
        QTest::newRow("one byte over")
            << limit + 1 << int(WithLength) << HttpDownload::TooLargeError;
        QTest::newRow("one byte over, chunked")
            << limit + 1 << int(Chunked) << HttpDownload::TooLargeError;
        QTest::newRow("far over, chunked")
            << 3 * limit << int(Chunked) << HttpDownload::TooLargeError;
        QTest::newRow("far over, ended by closing")
            << 3 * limit << int(EndedByClosing) << HttpDownload::BodyEndUnknownError;
    }

    void bodiesOverTheLimitAreRefused()
    {
        QFETCH(int, size);
        QFETCH(int, framing);
        QFETCH(int, error);
        const QByteArray body(size, 'b');
        m_server->answer("/big", framed({200, body, {}, CannedResponse::Complete}, framing));
        m_download->setMaxBytes(100000);
        EndRecorder ends(*m_download);
        const QString path = m_dir.filePath("big.bin");
        QVERIFY(m_download->download(m_server->url("/big").toString(), path));
        QVERIFY(ends.waitFor(1));
        QCOMPARE(ends.errors, QList<int>{error});
        if (error == 0)
            QCOMPARE(readFileBytes(path), body);
        else
            QVERIFY(!QFileInfo::exists(path));
    }

    // Only a body whose end the reply establishes (its length, or the last
    // chunk) is whole; one that just stops when the connection closes may be
    // cut anywhere, so it is refused. Nothing of a body refused or cut short
    // is kept.
    void bodiesWithoutAKnownEndAreRefused_data()
    {
        QTest::addColumn<int>("framing");
        QTest::addColumn<int>("ending");
        QTest::addColumn<int>("cutPercent");
        QTest::addColumn<int>("error");
        const int whole = CannedResponse::Complete;
        const int cut = CannedResponse::DropHalfway;
        const int closed = int(QNetworkReply::RemoteHostClosedError);
        QTest::newRow("length, whole") << int(WithLength) << whole << 0 << 0;
        QTest::newRow("chunked, whole") << int(Chunked) << whole << 0 << 0;
        QTest::newRow("closing, whole")
            << int(EndedByClosing) << whole << 0 << HttpDownload::BodyEndUnknownError;
        QTest::newRow("length, cut at 60 %") << int(WithLength) << cut << 60 << closed;
        QTest::newRow("chunked, cut at 60 %") << int(Chunked) << cut << 60 << closed;
        QTest::newRow("closing, cut at 60 %")
            << int(EndedByClosing) << cut << 60 << HttpDownload::BodyEndUnknownError;
        QTest::newRow("length, cut before the body") << int(WithLength) << cut << 0 << closed;
        QTest::newRow("chunked, cut before the last chunk") << int(Chunked) << cut << 100 << closed;
    }

    void bodiesWithoutAKnownEndAreRefused()
    {
        QFETCH(int, framing);
        QFETCH(int, ending);
        QFETCH(int, cutPercent);
        QFETCH(int, error);
        const QByteArray body = QByteArray(150000, 'w') + "end";
        CannedResponse response{200, body, {}, CannedResponse::Ending(ending)};
        response.cutPercent = cutPercent;
        m_server->answer("/fw", framed(response, framing));
        EndRecorder ends(*m_download);
        const QString path = m_dir.filePath("fw.bin");
        QVERIFY(m_download->download(m_server->url("/fw").toString(), path));
        QVERIFY(ends.waitFor(1));
        QCOMPARE(ends.errors, QList<int>{error});
        if (error == 0)
            QCOMPARE(readFileBytes(path), body);
        else
            QVERIFY(!QFileInfo::exists(path));
    }

    // A large body goes to its file as it comes: every piece the server lets
    // out is in the file while the download still runs, and the whole body is
    // there at the end.
    void bodiesGoToTheFileAsTheyCome()
    {
        constexpr int Piece = 512 * 1024;
        const QByteArray body = patterned(16 * Piece);
        CannedResponse response{200, body, {}, CannedResponse::Paced};
        response.chunked = true;
        m_server->answer("/installer", response);
        QSignalSpy started(m_server.get(), &LocalHttpsServer::pacedResponseStarted);
        EndRecorder ends(*m_download);
        const QString path = m_dir.filePath("installer.run");
        QVERIFY(m_download->download(m_server->url("/installer").toString(), path));
        auto* reply = m_download->findChild<QNetworkReply*>();
        QVERIFY(reply);
        QSignalSpy arrived(reply, &QNetworkReply::readyRead);
        QVERIFY(started.wait(10000));
        for (qint64 sent = Piece; sent < body.size(); sent += Piece)
        {
            QVERIFY(m_server->release(Piece));
            while (QFileInfo(path).size() < sent)
                QVERIFY2(arrived.wait(10000),
                         qPrintable(QStringLiteral("%1 of %2 bytes in the file")
                                        .arg(QFileInfo(path).size())
                                        .arg(sent)));
            QCOMPARE(QFileInfo(path).size(), sent);
            QVERIFY(m_download->isRunning());
        }
        QVERIFY(m_server->release(Piece));
        QVERIFY(ends.waitFor(1));
        QCOMPARE(ends.errors, QList<int>{0});
        QCOMPARE(readFileBytes(path), body);
    }

    // When the body stops being taken part-way (the window busy elsewhere),
    // the reply is told to hold a bounded part of the rest and fills only to
    // that; the remainder waits in the connection. A connection cut
    // meanwhile ends the download with nothing of the body kept.
    void aBodyNotTakenIsHeldBackNotGathered()
    {
        constexpr qint64 HeldAtMost = 2 * 1024 * 1024;
        constexpr int Piece = 256 * 1024;
        m_server->answer("/installer", {200, patterned(8 * HeldAtMost), {}, CannedResponse::Paced});
        QSignalSpy started(m_server.get(), &LocalHttpsServer::pacedResponseStarted);
        EndRecorder ends(*m_download);
        const QString path = m_dir.filePath("installer.run");
        QVERIFY(m_download->download(m_server->url("/installer").toString(), path));
        auto* reply = m_download->findChild<QNetworkReply*>();
        QVERIFY(reply);
        QSignalSpy arrived(reply, &QNetworkReply::readyRead);
        QVERIFY(started.wait(10000));
        QVERIFY(m_server->release(Piece));
        while (QFileInfo(path).size() < Piece)
            QVERIFY(arrived.wait(10000));

        // Without a limit the reply would gather whatever the connection brings.
        const qint64 limit = reply->readBufferSize();
        QVERIFY2(limit > 0 && limit <= HeldAtMost,
                 qPrintable(QStringLiteral("the reply may hold %1 bytes").arg(limit)));
        qint64 mostHeld = 0;
        {
            const QSignalBlocker busy(reply); // the download reads nothing now
            QVERIFY(m_server->release(3 * HeldAtMost));
            runEventsWithoutTimersUntil([&] {
                mostHeld = qMax(mostHeld, reply->bytesAvailable());
                return mostHeld >= limit || reply->isFinished();
            });
        }
        QVERIFY2(mostHeld <= HeldAtMost,
                 qPrintable(QStringLiteral("the reply held %1 bytes").arg(mostHeld)));
        QVERIFY(!reply->isFinished());
        QCOMPARE(QFileInfo(path).size(), qint64(Piece));

        QVERIFY(m_server->cut());
        emit reply->readyRead(); // the window is free again: the download takes what waits
        QVERIFY(ends.waitFor(1));
        QCOMPARE(ends.errors, QList<int>{int(QNetworkReply::RemoteHostClosedError)});
        QVERIFY(!QFileInfo::exists(path));
    }

    // A file that stops taking bytes (a full disk) ends the download at the
    // first short write, before the rest of the body comes, and nothing of
    // it is kept.
    void aFileThatStopsTakingBytesEndsTheDownload()
    {
        CannedResponse response{200, patterned(1024 * 1024), {}, CannedResponse::Paced};
        response.chunked = true;
        m_server->answer("/installer", response);
        QSignalSpy started(m_server.get(), &LocalHttpsServer::pacedResponseStarted);
        EndRecorder ends(*m_download);
        const QString path = m_dir.filePath("installer.run");
        const FileSizeLimit full(100 * 1024);
        QVERIFY(full.isSet());
        QVERIFY(m_download->download(m_server->url("/installer").toString(), path));
        QVERIFY(started.wait(10000));
        QVERIFY(m_server->release(256 * 1024));
        QVERIFY(ends.waitFor(1));
        QCOMPARE(ends.errors, QList<int>{HttpDownload::LocalFileError});
        QVERIFY(!QFileInfo::exists(path));
    }

    // Whatever waits at the local path is replaced, never written through.
    void aLinkAtThePathIsReplacedNotFollowed()
    {
        const QString victim = m_dir.filePath("victim.txt");
        QVERIFY(writeFileBytes(victim, "precious"));
        const QString path = m_dir.filePath("linked.bin");
        QVERIFY(QFile::link(victim, path));
        m_server->answer("/file.bin", {200, "downloaded", {}, CannedResponse::Complete});
        EndRecorder ends(*m_download);
        QVERIFY(m_download->download(m_server->url("/file.bin").toString(), path));
        QVERIFY(ends.waitFor(1));
        QCOMPARE(ends.errors, QList<int>{0});
        QCOMPARE(readFileBytes(victim), QByteArray("precious"));
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(readFileBytes(path), QByteArray("downloaded"));
    }

private:
    std::unique_ptr<ThrowAwayAuthority> m_authority;
    std::unique_ptr<LocalHttpsServer> m_server;
    std::unique_ptr<HttpDownload> m_download;
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestHttpDownload)
#include "tst_httpdownload.moc"
