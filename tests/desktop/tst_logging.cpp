// The log: a fresh file per run at the level asked for, the console at debug,
// the line format with the logging function's name, and a per-user folder
// when the program folder cannot take the log.

#include "commonhelper.h"
#include "logger.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// A missing file reads as an empty string, the same as an empty one.
QString readLog(const QString& folder)
{
    QFile file(folder + "/app-log.txt");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void logOneOfEach()
{
    // One line per level, each told apart in the file by its text.
    qDebug() << "a debug line";
    qInfo() << "an info line";
    qWarning() << "a warning line";
}

// Collects what reaches it, in place of the console.
class RecordingAppender : public LogAppender
{
public:
    // Takes every line from debug up. The list belongs to the caller and must outlive the
    // appender.
    explicit RecordingAppender(QStringList* lines) : LogAppender(LogLevel::Debug), m_lines(lines) {}
    void write(const QString& line) override { m_lines->append(line); }

private:
    QStringList* m_lines;
};
} // namespace

class TestLogging : public QObject
{
    Q_OBJECT

private slots:
    // Resets the logger singleton, so one test's appenders and file never receive the next test's
    // lines.
    void cleanup() { Logger::instance().reset(); }

    void fileLevelFollowsTheOption_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("written");
        // The option is trimmed and matched without case. Empty means info, trace counts as debug,
        // an unknown name falls back to debug, and error drops all three levels.
        QTest::newRow("none means info") << "" << QStringList{"info", "warning"};
        QTest::newRow("debug") << "debug" << QStringList{"debug", "info", "warning"};
        QTest::newRow("trace") << "trace" << QStringList{"debug", "info", "warning"};
        QTest::newRow("warning") << "warning" << QStringList{"warning"};
        QTest::newRow("error") << "error" << QStringList();
        QTest::newRow("blanks and case") << " Warning " << QStringList{"warning"};
        QTest::newRow("unknown means debug") << "loud" << QStringList{"debug", "info", "warning"};
    }

    void fileLevelFollowsTheOption()
    {
        QFETCH(QString, level);
        QFETCH(QStringList, written);
        QTemporaryDir dir;
        CommonHelper::initLog(level, dir.path());
        logOneOfEach();
        const QString log = readLog(dir.path());
        // Accepts the message with either article, since the info line reads "an".
        for (const QString& kind : {QString("debug"), QString("info"), QString("warning")})
            QCOMPARE(log.contains("a " + kind + " line") || log.contains("an " + kind + " line"),
                     written.contains(kind));
    }

    void lineFormatNamesTheFunction()
    {
        QTemporaryDir dir;
        CommonHelper::initLog("debug", dir.path());
        qInfo() << "hello";
        qWarning("%s", "plain");
        // The level sits in brackets padded to seven characters, then the qualified name of the
        // calling function in angle brackets, then the message, one line each.
        QCOMPARE(readLog(dir.path()),
                 QString("[Info   ] <TestLogging::lineFormatNamesTheFunction> hello\n"
                         "[Warning] <TestLogging::lineFormatNamesTheFunction> plain\n"));
    }

    void consoleTakesDebugWhateverTheFileLevel()
    {
        QTemporaryDir dir;
        // The file is at error, yet the console appender still receives debug lines.
        CommonHelper::initLog("error", dir.path());
        QStringList console;
        Logger::instance().addAppender(std::make_unique<RecordingAppender>(&console));
        qDebug() << "for the console";
        QCOMPARE(console.size(), 1);
        QVERIFY(console.first().startsWith("[Debug  ] <"));
        QVERIFY(!readLog(dir.path()).contains("for the console"));
    }

    void everyRunStartsAFreshFile()
    {
        QTemporaryDir dir;
        QFile old(dir.path() + "/app-log.txt");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("yesterday's log\n");
        old.close();
        // The earlier file still exists but reads empty, so it was emptied rather than deleted.
        CommonHelper::initLog(QString(), dir.path());
        QVERIFY(QFile::exists(old.fileName()));
        QCOMPARE(readLog(dir.path()), QString());
    }

    void unwritableProgramFolderFallsBack()
    {
        QTemporaryDir dir;
        // A folder below a plain file can never be made, not even by root.
        QFile blocker(dir.path() + "/program");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString fallback = dir.path() + "/user/stavlo/log";
        // Returns the first of the two folders that can be made, or an empty string when neither
        // can.
        QCOMPARE(CommonHelper::usableFolder(blocker.fileName() + "/log", fallback), fallback);
        QCOMPARE(CommonHelper::usableFolder(dir.path() + "/ok/log", fallback),
                 dir.path() + "/ok/log");
        QCOMPARE(CommonHelper::usableFolder(blocker.fileName() + "/a", blocker.fileName() + "/b"),
                 QString());
    }

    void withoutAFolderOnlyTheConsoleWrites()
    {
        QStringList console;
        // An empty folder gives no file appender, so only the recording console sees the line.
        CommonHelper::initLog("debug", QString());
        Logger::instance().addAppender(std::make_unique<RecordingAppender>(&console));
        qInfo() << "still logged";
        QCOMPARE(console.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
