// The settings store: what each JSON value reads as, what a save writes back,
// and that keys the program does not know survive.

#include "config.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

class TestConfig : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

    void writeFile(const QByteArray& text)
    {
        QDir().mkpath(QFileInfo(Config::filePath()).absolutePath());
        QFile file(Config::filePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    QByteArray readFile()
    {
        QFile file(Config::filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    }

    void init()
    {
        Config::clear();
        QFile::remove(Config::filePath());
    }

    void fileLivesInThePerUserFolder()
    {
        QCOMPARE(Config::filePath(), m_home.path() + "/stavlo/configs/config.json");
    }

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

    void valuesReadAsTheirKind_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("string");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QByteArray>("savedAs");

        QTest::newRow("string") << QByteArray(R"("v")") << "v" << QStringList() << QByteArray(R"("v")");
        QTest::newRow("number") << QByteArray("12") << "" << QStringList() << QByteArray(R"("")");
        QTest::newRow("boolean") << QByteArray("true") << "" << QStringList() << QByteArray(R"("")");
        QTest::newRow("null") << QByteArray("null") << "" << QStringList() << QByteArray(R"("")");
        QTest::newRow("object") << QByteArray(R"({"a":"b"})") << "" << QStringList()
                                << QByteArray(R"("")");
        QTest::newRow("list with a number") << QByteArray(R"(["1.2.0", 7])") << ""
                                            << QStringList{"1.2.0", ""}
                                            << QByteArray(R"(["1.2.0",""])");
        QTest::newRow("empty list") << QByteArray("[]") << "" << QStringList() << QByteArray("[]");
    }

    void valuesReadAsTheirKind()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, string);
        QFETCH(QStringList, list);
        QFETCH(QByteArray, savedAs);

        writeFile("{\"k\": " + json + "}");
        Config::load();
        QCOMPARE(Config::getString("k"), string);
        QCOMPARE(Config::getStringList("k"), list);

        Config::save();
        const QJsonObject saved = QJsonDocument::fromJson(readFile()).object();
        QCOMPARE(QJsonDocument(QJsonObject{{"k", saved.value("k")}}).toJson(QJsonDocument::Compact),
                 "{\"k\":" + savedAs + "}");
    }

    void brokenFilesReadAsEmpty_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("not JSON") << QByteArray("{\"a\": ");
        QTest::newRow("top-level array") << QByteArray("[\"a\"]");
        QTest::newRow("empty") << QByteArray();
    }

    void brokenFilesReadAsEmpty()
    {
        QFETCH(QByteArray, text);
        writeFile(text);
        Config::load();
        Config::save();
        QCOMPARE(QJsonDocument::fromJson(readFile()).object(), QJsonObject());
    }

    void roundTripKeepsUnknownKeysInKeyOrder()
    {
        writeFile(R"({"zz.unknown": "keep", "lang.current": "2", "a.list": ["x", "y"]})");
        Config::load();
        Config::setString(configkeys::FirmwareUpdateTime, "Mon Dec 14 20:00:00 2026");
        Config::save();

        const QByteArray text = readFile();
        const QJsonObject saved = QJsonDocument::fromJson(text).object();
        QCOMPARE(saved.value("zz.unknown").toString(), QString("keep"));
        QCOMPARE(saved.value("lang.current").toString(), QString("2"));
        QCOMPARE(saved.value("a.list").toArray(), (QJsonArray{"x", "y"}));
        QCOMPARE(saved.value("fw.update_time").toString(), QString("Mon Dec 14 20:00:00 2026"));
        // Indented, members in ascending key order.
        QVERIFY(text.indexOf("\"a.list\"") < text.indexOf("\"fw.update_time\""));
        QVERIFY(text.indexOf("\"lang.current\"") < text.indexOf("\"zz.unknown\""));
        QVERIFY(text.contains("\n    \"lang.current\": \"2\""));
    }

    void settingAStringReplacesAList()
    {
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
