// The settings store: what each JSON value reads as, what a save writes back,
// that keys the program does not know survive, and that neither a file that
// does not read nor a save cut short costs the user the settings.

#include "commonhelper.h"
#include "config.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Each test starts from cleared settings and an empty settings folder, set up by init. The
// per-user config home points into m_home, so no real settings are read or written.
class TestConfig : public QObject
{
    Q_OBJECT

private:
    // Temporary config home; it is removed with the test object, together with every file the
    // tests wrote.
    QTemporaryDir m_home;

    // Writes raw bytes as the settings file. The folder is made first because some tests remove
    // it, and Truncate lets a shorter text fully replace a longer one.
    void writeFile(const QByteArray& text)
    {
        QDir().mkpath(QFileInfo(Config::filePath()).absolutePath());
        QFile file(Config::filePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // A missing or unopenable file reads as an empty byte array, so checks on absent files compare
    // against empty.
    static QByteArray readFile(const QString& path = Config::filePath())
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QString folder() { return QFileInfo(Config::filePath()).absolutePath(); }

private slots:
    // Sets XDG_CONFIG_HOME before any test slot runs, so Config::filePath resolves under m_home,
    // as fileLivesInThePerUserFolder checks.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    }

    // Config::clear drops what the previous test loaded or set. The folder is then emptied and
    // made again, so leftover .broken copies, pipes or links cannot affect this test.
    void init()
    {
        Config::clear();
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
    }

    void fileLivesInThePerUserFolder()
    {
        // The path is the config home, then stavlo/configs/config.json.
        QCOMPARE(Config::filePath(), m_home.path() + "/stavlo/configs/config.json");
    }

    // With the whole home gone, init must make the settings folder again. Reads come back empty,
    // and no file exists until save is called.
    void firstStartMakesTheFolderAndReadsEmpty()
    {
        QDir(m_home.path()).removeRecursively();
        Config::init();
        QVERIFY(QFileInfo(QFileInfo(Config::filePath()).absolutePath()).isDir());
        QCOMPARE(Config::getString(configkeys::InstallerDeleted), QString());
        QVERIFY(!QFile::exists(Config::filePath()));
        Config::setString(configkeys::InstallerDeleted, "1");
        Config::save();
        QVERIFY(QFile::exists(Config::filePath()));
    }

    // Each row puts one JSON value under key k, then gives what getString and getStringList read
    // and how save writes k back. Only a string reads as a string and only an array as a list.
    // Every other kind reads as empty and is saved as an empty string. Inside an array, a
    // non-string element reads and saves as an empty entry.
    void valuesReadAsTheirKind_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("string");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QByteArray>("savedAs");

        QTest::newRow("string") << QByteArray(R"("v")") << "v" << QStringList()
                                << QByteArray(R"("v")");
        QTest::newRow("number") << QByteArray("12") << "" << QStringList() << QByteArray(R"("")");
        QTest::newRow("boolean") << QByteArray("true") << "" << QStringList()
                                 << QByteArray(R"("")");
        QTest::newRow("null") << QByteArray("null") << "" << QStringList() << QByteArray(R"("")");
        QTest::newRow("object") << QByteArray(R"({"a":"b"})") << "" << QStringList()
                                << QByteArray(R"("")");
        QTest::newRow("list with a number")
            << QByteArray(R"(["1.2.0", 7])") << "" << QStringList{"1.2.0", ""}
            << QByteArray(R"(["1.2.0",""])");
        QTest::newRow("empty list") << QByteArray("[]") << "" << QStringList() << QByteArray("[]");
    }

    void valuesReadAsTheirKind()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, string);
        QFETCH(QStringList, list);
        QFETCH(QByteArray, savedAs);

        // Wraps the value as the only member of an object, under key k.
        writeFile("{\"k\": " + json + "}");
        Config::load();
        QCOMPARE(Config::getString("k"), string);
        QCOMPARE(Config::getStringList("k"), list);

        Config::save();
        const QJsonObject saved = QJsonDocument::fromJson(readFile()).object();
        // Re-serialises only k, compactly, so other keys and the saved file's indentation do not
        // affect the comparison.
        QCOMPARE(QJsonDocument(QJsonObject{{"k", saved.value("k")}}).toJson(QJsonDocument::Compact),
                 "{\"k\":" + savedAs + "}");
    }

    // A file that does not read as settings reads as empty, but goes aside
    // (logged) before the next save writes a fresh one.
    void brokenFilesReadAsEmptyAndAreKeptAside_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("keptAside");
        // The first row is a realistic settings file with one trailing comma. Valid JSON that is
        // an array and a lone newline both count as broken too. Only a zero-length file is left
        // where it is.
        QTest::newRow("trailing comma") << QByteArray("{\n    \"controllerDisk\": \"/media/c\",\n  "
                                                      "  \"makeProgram\": \"/usr/bin/make\",\n}\n")
                                        << true;
        QTest::newRow("cut short") << QByteArray("{\"a\": ") << true;
        QTest::newRow("top-level array") << QByteArray("[\"a\"]") << true;
        QTest::newRow("blank") << QByteArray("\n") << true;
        QTest::newRow("empty: nothing to keep") << QByteArray() << false;
    }

    void brokenFilesReadAsEmptyAndAreKeptAside()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, keptAside);
        writeFile(text);
        const QString aside = Config::filePath() + ".broken";
        // Only the rows that keep a copy expect the warning. QTest also fails the row if an
        // ignored message never arrives.
        if (keptAside)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("kept as .*config\\.json\\.broken"));
        Config::load();
        QCOMPARE(Config::getString("makeProgram"), QString());
        QCOMPARE(QFile::exists(aside), keptAside);

        // The save must hold only the new key, nothing from the broken text. The kept copy must
        // still hold the original bytes.
        Config::setString(configkeys::InstallerDeleted, "1");
        Config::save();
        QCOMPARE(QJsonDocument::fromJson(readFile()).object(),
                 (QJsonObject{{configkeys::InstallerDeleted, "1"}}));
        if (keptAside)
            QCOMPARE(readFile(aside), text);
    }

    // Settings files are small: one past the cap is not read (nor held in
    // memory) but kept aside like a broken one.
    void filesBeyondTheCapAreKeptAside_data()
    {
        // Sizes are measured against CommonHelper::MaxJsonFileBytes. The warning text expected
        // below assumes that cap is 1048576 bytes.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("at the cap") << CommonHelper::MaxJsonFileBytes << true;
        QTest::newRow("one past") << CommonHelper::MaxJsonFileBytes + 1 << false;
    }

    void filesBeyondTheCapAreKeptAside()
    {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        const QByteArray head = "{\"lang.current\": \"2\", \"pad\": \"";
        const QByteArray tail = "\"}";
        // Pads with x so that head, padding and tail add up to exactly size bytes and still form
        // valid JSON. The size check below confirms it on disk.
        writeFile(head + QByteArray(int(size - head.size() - tail.size()), 'x') + tail);
        QCOMPARE(QFileInfo(Config::filePath()).size(), size);
        if (!read)
        {
            // Two warnings are expected: one for the size, and one naming the .broken copy,
            // anchored on the closing quote of its path.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("larger than 1048576 bytes"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept as .*\\.broken\"$"));
        }
        Config::load();
        // At the cap the padded file's lang.current value 2 is read. One byte past it, nothing is
        // read.
        QCOMPARE(Config::getString(configkeys::CurrentLanguage), read ? QString("2") : QString());
        QCOMPARE(QFile::exists(Config::filePath() + ".broken"), !read);
    }

    // A settings file kept elsewhere behind a link is read as usual.
    void linkToARegularFileIsRead()
    {
        // The target lies outside the settings folder. After load the settings path must still be
        // a link, so reading neither moved nor replaced it.
        const QString target = m_home.filePath("elsewhere.json");
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"lang.current": "3"})");
        file.close();
        QVERIFY(QFile::link(target, Config::filePath()));
        Config::load();
        QCOMPARE(Config::getString(configkeys::CurrentLanguage), QString("3"));
        QVERIFY(QFileInfo(Config::filePath()).isSymLink());
    }

    // A pipe would hold start-up until someone writes to it, a device
    // would be read for ever. Both are set aside unread (in a process of
    // its own, so a reader that blocks or floods fails here and no more),
    // and the next save writes a file of its own instead of through them.
    void noRegularFileIsReadOrWrittenThrough_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("pipe") << true;
        QTest::newRow("link to /dev/zero") << false;
    }

    // The load runs in the separate program STAVLO_CONFIG_PEER, which must print loaded and exit
    // with code 0. Its standard error must call the file not regular and say where it was kept.
    void noRegularFileIsReadOrWrittenThrough()
    {
        QFETCH(bool, pipe);
        const QByteArray path = QFile::encodeName(Config::filePath());
        // mkfifo puts a named pipe at the settings path. The other row links the path to a
        // character device whose reads never run out.
        if (pipe)
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        else
            QVERIFY(QFile::link("/dev/zero", Config::filePath()));

        QProcess peer;
        peer.start(QStringLiteral(STAVLO_CONFIG_PEER), QStringList());
        // Waits up to 30 s. A peer still blocked is killed and reaped, so the checks below report
        // a failure instead of hanging.
        const bool finished = peer.waitForFinished(30000);
        if (!finished)
        {
            peer.kill();
            peer.waitForFinished();
        }
        // Standard error is read before the checks so that any failing check can show it.
        const QString errors = QString::fromLocal8Bit(peer.readAllStandardError());
        QVERIFY2(finished, "loading the settings waits on the file");
        QVERIFY2(peer.exitStatus() == QProcess::NormalExit && peer.exitCode() == 0,
                 qPrintable(errors));
        QCOMPARE(peer.readAllStandardOutput(), QByteArray("loaded\n"));
        QVERIFY2(errors.contains("not a regular file"), qPrintable(errors));
        QVERIFY2(errors.contains("kept as"), qPrintable(errors));

        const QFileInfo aside(Config::filePath() + ".broken");
        // For the device row, the .broken entry is the moved link itself; for the pipe it is not a
        // link. Either way nothing is left at the settings path.
        QCOMPARE(aside.isSymLink(), !pipe);
        QVERIFY(!QFileInfo(Config::filePath()).exists() &&
                !QFileInfo(Config::filePath()).isSymLink());

        Config::load();
        Config::setString(configkeys::InstallerDeleted, "1");
        Config::save();
        // After the save the settings path is a regular file and not a link, and /dev/zero is
        // still a character device.
        QVERIFY(QFileInfo(Config::filePath()).isFile());
        QVERIFY(!QFileInfo(Config::filePath()).isSymLink());
        struct stat device = {};
        QCOMPARE(::stat("/dev/zero", &device), 0);
        QVERIFY(S_ISCHR(device.st_mode));
    }

    // An earlier kept file is not overwritten by a later one.
    void keptFilesDoNotReplaceEachOther()
    {
        // Three broken files in a row are kept as .broken, .broken.2 and .broken.3, in that order.
        // After each load the settings path is empty again.
        const QString aside = Config::filePath() + ".broken";
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept as .*\\.broken\"$"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept as .*\\.broken\\.2\"$"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept as .*\\.broken\\.3\"$"));
        for (const QByteArray& text : {QByteArray("{,"), QByteArray("{;"), QByteArray("{:")})
        {
            writeFile(text);
            Config::load();
        }
        QCOMPARE(readFile(aside), QByteArray("{,"));
        QCOMPARE(readFile(aside + ".2"), QByteArray("{;"));
        QCOMPARE(readFile(aside + ".3"), QByteArray("{:"));
        QVERIFY(!QFile::exists(Config::filePath()));
    }

    // A save replaces the file in one step: whatever still holds the old file
    // (a reader, or the disk when the program dies mid-save) holds all of it,
    // and no temporary file is left beside it.
    void saveReplacesTheFileWhole()
    {
        // before stays open across the save and must still read the old bytes. That holds only if
        // save puts a new file in place instead of rewriting the open one.
        const QByteArray old = R"({"lang.current": "2", "makeProgram": "/usr/bin/make"})";
        writeFile(old);
        Config::load();
        QFile before(Config::filePath());
        QVERIFY(before.open(QIODevice::ReadOnly));
        Config::setString(configkeys::InstallerDeleted, "1");
        Config::save();
        QCOMPARE(before.readAll(), old);
        const QJsonObject saved = QJsonDocument::fromJson(readFile()).object();
        QCOMPARE(saved.value("makeProgram").toString(), QString("/usr/bin/make"));
        QCOMPARE(saved.value(configkeys::InstallerDeleted).toString(), QString("1"));
        // Hidden files are listed too, so a leftover temporary file of either kind would show up
        // beside config.json.
        QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"config.json"});
    }

    void roundTripKeepsUnknownKeysInKeyOrder()
    {
        // zz.unknown and a.list are keys the program does not read, one a string and one a list.
        // Both must survive a save that only set the firmware time.
        writeFile(R"({"zz.unknown": "keep", "lang.current": "2", "a.list": ["x", "y"]})");
        Config::load();
        Config::setString(configkeys::FirmwareUpdateTime, "Mon Dec 14 20:00:00 2026");
        Config::save();

        const QByteArray text = readFile();
        const QJsonObject saved = QJsonDocument::fromJson(text).object();
        QCOMPARE(saved.value("zz.unknown").toString(), QString("keep"));
        QCOMPARE(saved.value("lang.current").toString(), QString("2"));
        QCOMPARE(saved.value("a.list").toArray(), (QJsonArray{"x", "y"}));
        // FirmwareUpdateTime is stored under fw.update_time.
        QCOMPARE(saved.value("fw.update_time").toString(), QString("Mon Dec 14 20:00:00 2026"));
        // Indented, members in ascending key order.
        QVERIFY(text.indexOf("\"a.list\"") < text.indexOf("\"fw.update_time\""));
        QVERIFY(text.indexOf("\"lang.current\"") < text.indexOf("\"zz.unknown\""));
        QVERIFY(text.contains("\n    \"lang.current\": \"2\""));
    }

    void settingAStringReplacesAList()
    {
        // A key holds one kind at a time. After setStringList, getString reads empty; after
        // setString, the list reads empty and the file holds the plain string under
        // app_upgrade.ignore_version.
        Config::setStringList(configkeys::IgnoredAppVersions, {"1.2.0"});
        QCOMPARE(Config::getString(configkeys::IgnoredAppVersions), QString());
        Config::setString(configkeys::IgnoredAppVersions, "x");
        QCOMPARE(Config::getStringList(configkeys::IgnoredAppVersions), QStringList());
        Config::save();
        QCOMPARE(QJsonDocument::fromJson(readFile()).object().value("app_upgrade.ignore_version"),
                 QJsonValue("x"));
    }
};

QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
