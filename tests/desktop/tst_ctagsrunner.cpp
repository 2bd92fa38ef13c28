// The symbol indexer runner: it starts the indexer it was given with its one
// argument and waits for it (the system's own indexer too); a missing indexer
// is reported at once; a runner deleted while its indexer still runs stops
// it instead of hanging.

#include "ctagsthread.h"
#include "testfiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// A stand-in indexer: a shell script that records its arguments, one a line,
// then runs the given tail.
QString writeFakeIndexer(const QTemporaryDir& folder, const QString& tail = QString())
{
    const QString path = folder.filePath("ctags");
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\necho $$ > '%2'\n%3\n")
                     .arg(folder.filePath("arguments.txt"), folder.filePath("pid.txt"), tail)
                     .toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    return path;
}
} // namespace

class TestCtagsRunner : public QObject
{
    Q_OBJECT

private slots:
    void runsTheIndexerWithItsArgument()
    {
        QTemporaryDir folder;
        ctagsThread runner(writeFakeIndexer(folder));
        QSignalSpy failed(&runner, &ctagsThread::failedSignal);
        runner.start();
        QVERIFY(runner.wait(10000));
        QCOMPARE(readFileBytes(folder.filePath("arguments.txt")), QByteArray("--version\n"));
        QCOMPARE(failed.count(), 0);
        QCOMPARE(runner.arguments(), QStringList{"--version"});
    }

    void aMissingIndexerIsReported()
    {
        QTemporaryDir folder;
        ctagsThread runner;
        runner.setProgram(folder.filePath("no-such-ctags"));
        QSignalSpy failed(&runner, &ctagsThread::failedSignal);
        runner.start();
        QVERIFY(runner.wait(10000));
        QCOMPARE(failed.count(), 1);
        QVERIFY(!failed.first().first().toString().isEmpty());
    }

    void theSystemIndexerRuns()
    {
        ctagsThread runner;
        if (!QFileInfo(runner.program()).isExecutable())
            QSKIP("no symbol indexer on this machine");
        QSignalSpy failed(&runner, &ctagsThread::failedSignal);
        runner.start();
        QVERIFY(runner.wait(10000));
        QCOMPARE(failed.count(), 0);
    }

    void deletingTheRunnerStopsARunningIndexer()
    {
        QTemporaryDir folder;
        // The indexer hangs far longer than the test may take.
        auto runner = std::make_unique<ctagsThread>(writeFakeIndexer(folder, "exec sleep 60"));
        runner->start();
        QTRY_VERIFY_WITH_TIMEOUT(!readFileBytes(folder.filePath("pid.txt")).trimmed().isEmpty(),
                                 10000);
        const QByteArray pid = readFileBytes(folder.filePath("pid.txt")).trimmed();
        QVERIFY(QFile::exists("/proc/" + pid));
        QElapsedTimer timer;
        timer.start();
        runner.reset();
        QVERIFY(timer.elapsed() < 30000);
        QVERIFY(!QFile::exists("/proc/" + pid));
    }
};

QTEST_MAIN(TestCtagsRunner)
#include "tst_ctagsrunner.moc"
