// Version comparison and the JSON helpers.

#include "commonhelper.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestCommonHelper : public QObject
{
    Q_OBJECT

private slots:
    void compareVersions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("result");
        QTest::newRow("equal") << "1.1.2" << "1.1.2" << 0;
        QTest::newRow("equal ignoring case") << "1.1.2A" << "1.1.2a" << 0;
        QTest::newRow("numeric, not textual") << "1.1.10" << "1.1.9" << 1;
        QTest::newRow("older") << "1.1.9" << "1.1.10" << -1;
        QTest::newRow("fewer parts is older") << "1.2" << "1.2.0" << -1;
        QTest::newRow("more parts is newer") << "1.2.0" << "1.2" << 1;
        QTest::newRow("leading zero ties, first wins") << "1.1.02" << "1.1.2" << 1;
        QTest::newRow("empty") << "" << "1.1.2" << -1;
        QTest::newRow("letters count as 0") << "1.x.3" << "1.0.3" << 1;
        QTest::newRow("major wins") << "2.0" << "1.9.9" << 1;
    }

    void compareVersions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, result);
        QCOMPARE(CommonHelper::compareVersions(a, b), result);
    }

    void jsonArrayToStringList()
    {
        QCOMPARE(CommonHelper::jsonArrayToStringList(QJsonArray{"a", 3, QJsonValue()}),
                 (QStringList{"a", "", ""}));
    }

    void jsonFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("x.json");
        QCOMPARE(CommonHelper::readJsonFile(path), QJsonObject());

        CommonHelper::writeJsonFile(QJsonObject{{"b", "2"}, {"a", "1"}}, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("{\n    \"a\": \"1\",\n    \"b\": \"2\"\n}\n"));
        QCOMPARE(CommonHelper::readJsonFile(path).value("b").toString(), QString("2"));

        QFile array(dir.filePath("array.json"));
        QVERIFY(array.open(QIODevice::WriteOnly));
        array.write("[1, 2]");
        array.close();
        QCOMPARE(CommonHelper::readJsonFile(array.fileName()), QJsonObject());

        // A path that cannot be written is left alone.
        CommonHelper::writeJsonFile(QJsonObject{{"a", "1"}}, dir.filePath("no/such/folder.json"));
        QVERIFY(!QFile::exists(dir.filePath("no/such/folder.json")));
    }

    void buttonStyle()
    {
        QCOMPARE(CommonHelper::buttonStyle(":/n.png", ":/h.png", ":/p.png", "rgb(0,175,204)"),
                 QString("QPushButton {color:rgb(0,175,204);border-image:url(:/n.png);}"
                         "QPushButton:hover {border-image:url(:/h.png);}"
                         "QPushButton:pressed {border-image:url(:/p.png);}"));
    }
};

QTEST_GUILESS_MAIN(TestCommonHelper)
#include "tst_commonhelper.moc"
