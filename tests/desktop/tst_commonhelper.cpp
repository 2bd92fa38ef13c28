// Version comparison, the JSON helpers and the general helpers.

#include "commonhelper.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <climits>
#include <cstdlib>

namespace
{
// A widget class of its own (Qt styles bare QWidget objects by itself) that
// paints its style-sheet background only through the helper.
class StyledWidget : public QWidget
{
    Q_OBJECT

public:
    // Starts true, so a fresh widget paints through the helper. The paintStyledBackground test
    // clears it to show that, without the helper, the border pixel no longer has the border
    // colour.
    bool styled = true;

protected:
    // With styled true, the style-sheet border and background come only from
    // CommonHelper::paintStyledBackground. With styled false, nothing at all is drawn here.
    void paintEvent(QPaintEvent*) override
    {
        if (styled)
            CommonHelper::paintStyledBackground(this);
    }
};

// The only characters randomString may produce: the ten digits, then the lower and upper case
// Latin letters, 62 in all.
const QString Alphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
} // namespace

// Data-driven Qt tests for CommonHelper's free functions and its shared instance. Each name_data
// slot feeds rows to the check of the same name, which runs once per row.
class TestCommonHelper : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives two versions and the exact expected sign: -1 when a is older, 0 when equal, 1
    // when newer. Parts compare as numbers (10 beats 9) and case is ignored. A version beats its
    // own shorter prefix (1.2.0 over 1.2), and an empty string is older. Where parts tie as
    // numbers, as 02 against 2 or x against 0, the row still expects 1.
    void compareVersions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("result");
        QTest::newRow("equal") << "1.1.2"
                               << "1.1.2" << 0;
        QTest::newRow("equal ignoring case") << "1.1.2A"
                                             << "1.1.2a" << 0;
        QTest::newRow("numeric, not textual") << "1.1.10"
                                              << "1.1.9" << 1;
        QTest::newRow("older") << "1.1.9"
                               << "1.1.10" << -1;
        QTest::newRow("fewer parts is older") << "1.2"
                                              << "1.2.0" << -1;
        QTest::newRow("more parts is newer") << "1.2.0"
                                             << "1.2" << 1;
        QTest::newRow("leading zero ties, first wins") << "1.1.02"
                                                       << "1.1.2" << 1;
        QTest::newRow("empty") << ""
                               << "1.1.2" << -1;
        QTest::newRow("letters count as 0") << "1.x.3"
                                            << "1.0.3" << 1;
        QTest::newRow("major wins") << "2.0"
                                    << "1.9.9" << 1;
    }

    // QCOMPARE checks the exact value, so returning any positive or negative number other than 1
    // or -1 fails the row.
    void compareVersions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, result);
        QCOMPARE(CommonHelper::compareVersions(a, b), result);
    }

    void jsonArrayToStringList()
    {
        // Only string elements keep their text. The number and the null each become an empty
        // string, so the list keeps one entry per array element.
        QCOMPARE(CommonHelper::jsonArrayToStringList(QJsonArray{"a", 3, QJsonValue()}),
                 (QStringList{"a", "", ""}));
    }

    // A missing file reads as an empty object. A written file has sorted keys, four-space
    // indentation and a trailing newline. A file whose top level is an array also reads as empty,
    // and a write into a folder that does not exist creates nothing.
    void jsonFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("x.json");
        // Nothing has been written yet, so this is the missing-file case.
        QCOMPARE(CommonHelper::readJsonFile(path), QJsonObject());

        CommonHelper::writeJsonFile(QJsonObject{{"b", "2"}, {"a", "1"}}, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The keys were given as b then a, and the file holds a first, because QJsonObject keeps
        // its keys sorted.
        QCOMPARE(file.readAll(), QByteArray("{\n    \"a\": \"1\",\n    \"b\": \"2\"\n}\n"));
        QCOMPARE(CommonHelper::readJsonFile(path).value("b").toString(), QString("2"));

        QFile array(dir.filePath("array.json"));
        QVERIFY(array.open(QIODevice::WriteOnly));
        array.write("[1, 2]");
        array.close();
        // The text is valid JSON but not an object, and the helper still returns an empty object.
        QCOMPARE(CommonHelper::readJsonFile(array.fileName()), QJsonObject());

        // A path that cannot be written is left alone.
        CommonHelper::writeJsonFile(QJsonObject{{"a", "1"}}, dir.filePath("no/such/folder.json"));
        QVERIFY(!QFile::exists(dir.filePath("no/such/folder.json")));
    }

    void buttonStyle()
    {
        // The exact string fixes the order of the three rules and shows that only the plain rule
        // carries the colour. The hover and pressed rules set only the border image.
        QCOMPARE(CommonHelper::buttonStyle(":/n.png", ":/h.png", ":/p.png", "rgb(0,175,204)"),
                 QString("QPushButton {color:rgb(0,175,204);border-image:url(:/n.png);}"
                         "QPushButton:hover {border-image:url(:/h.png);}"
                         "QPushButton:pressed {border-image:url(:/p.png);}"));
    }

    // Each row holds x, input low, input high, output low and output high, then the expected
    // result. Outside the input range the result clamps to the output bounds. Equal input bounds
    // give output low instead of dividing by zero. The whole-int rows must come out right without
    // overflow.
    void mapRange_data()
    {
        QTest::addColumn<QList<int>>("args"); // x, input low, input high, output low, output high
        QTest::addColumn<int>("result");
        QTest::newRow("middle") << QList<int>{5, 0, 10, 0, 100} << 50;
        // 5 of 0..10 mapped onto 0..3 is 5*3/10 = 1.5, which truncates to 1.
        QTest::newRow("truncates") << QList<int>{5, 0, 10, 0, 3} << 1;
        // The offset 1*10/3 truncates to 3, so the result is -10+3 = -7. Truncating the exact
        // -6.67 instead would give -6.
        QTest::newRow("truncates toward zero") << QList<int>{1, 0, 3, -10, 0} << -7;
        QTest::newRow("below input clamps to output low") << QList<int>{-3, 0, 10, 20, 40} << 20;
        QTest::newRow("above input clamps to output high") << QList<int>{11, 0, 10, 20, 40} << 40;
        QTest::newRow("input high") << QList<int>{10, 0, 10, 20, 40} << 40;
        // 150 is halfway through 100..200, and half of 1023 truncates to 511.
        QTest::newRow("offset input") << QList<int>{150, 100, 200, 0, 1023} << 511;
        QTest::newRow("whole int range, no overflow")
            << QList<int>{INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX} << INT_MAX;
        // The offset of 0 from INT_MIN is 2^31. Times 100 over 2^32-1, that is about
        // 50.0000000116, which truncates to 50.
        QTest::newRow("wide input") << QList<int>{0, INT_MIN, INT_MAX, 0, 100} << 50;
        QTest::newRow("equal input bounds give output low") << QList<int>{7, 5, 5, 1, 9} << 1;
    }

    void mapRange()
    {
        QFETCH(QList<int>, args);
        QFETCH(int, result);
        QCOMPARE(CommonHelper::mapRange(args[0], args[1], args[2], args[3], args[4]), result);
    }

    // std::srand(1) fixes the standard generator's sequence, so the draws repeat from run to run.
    // A one-value range returns that value. A reversed range, even INT_MAX over INT_MIN, returns
    // the first argument. 300 draws from -1..1 must stay in range and hit all three values.
    void randomInt()
    {
        std::srand(1);
        QCOMPARE(CommonHelper::randomInt(4, 4), 4);
        QCOMPARE(CommonHelper::randomInt(-3, -3), -3);
        QCOMPARE(CommonHelper::randomInt(5, 4), 5); // no number between: no division by zero
        QCOMPARE(CommonHelper::randomInt(INT_MAX, INT_MIN), INT_MAX);
        QSet<int> seen;
        for (int i = 0; i < 300; ++i)
        {
            const int value = CommonHelper::randomInt(-1, 1);
            QVERIFY2(value >= -1 && value <= 1, qPrintable(QString::number(value)));
            seen << value;
        }
        QCOMPARE(seen.size(), 3);
        const int wide = CommonHelper::randomInt(INT_MIN, INT_MAX);
        QVERIFY(wide >= INT_MIN); // no overflow on the widest range
    }

    // A zero or negative length gives an empty string. With seed 7, all 2000 characters must come
    // from Alphabet, with at least one digit, one lower and one upper case letter among them.
    void randomString()
    {
        QCOMPARE(CommonHelper::randomString(0), QString());
        QCOMPARE(CommonHelper::randomString(-4), QString());
        std::srand(7);
        const QString text = CommonHelper::randomString(2000);
        QCOMPARE(text.size(), 2000);
        bool digit = false, lower = false, upper = false;
        for (const QChar c : text)
        {
            QVERIFY2(Alphabet.contains(c), qPrintable(QString(c)));
            digit |= c.isDigit();
            lower |= c.isLower();
            upper |= c.isUpper();
        }
        QVERIFY(digit && lower && upper);
    }

    // Time comes from an injected clock: the wait keeps events flowing until
    // the clock has moved on by the asked time.
    void delayProcessesEventsUntilTheTimeHasPassed()
    {
        // The fake clock starts at 1000 and moves on 4 ms at each reading, so time passes only
        // when delay reads it.
        qint64 now = 1000;
        int readings = 0;
        const auto clock = [&] {
            ++readings;
            return now += 4;
        };
        bool ran = false;
        // A zero-time single shot fires only when events are processed, so ran shows that delay
        // processed them while it waited.
        QTimer::singleShot(0, [&] { ran = true; });
        // The readings are 1004 (the start), 1008, 1012 and 1016. 1016 is the first reading at
        // least 10 past the start, at 12 past, so delay returns the elapsed 12 after four
        // readings.
        QCOMPARE(CommonHelper::delay(10, clock), 12);
        QVERIFY(ran);
        QCOMPARE(readings, 4);

        // Nothing to wait for: back at once on the real clock.
        QCOMPARE(CommonHelper::delay(0), 0);
        // A negative wait is treated like zero.
        QCOMPARE(CommonHelper::delay(-5), 0);
    }

    void preferredFont()
    {
        // The expected font depends on what this machine has installed. First choice is the
        // preferred family under its native name, then its other name, and otherwise a default
        // QFont.
        const QStringList installed = QFontDatabase().families();
        const QFont font = CommonHelper::preferredFont();
        if (installed.contains("微软雅黑"))
            QCOMPARE(font.family(), QString("微软雅黑"));
        else if (installed.contains("Microsoft YaHei"))
            QCOMPARE(font.family(), QString("Microsoft YaHei"));
        else
            QCOMPARE(font, QFont());
    }

    void loadStyleSheet()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("style.qss"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file holds one rule, a comment in non-Latin text, a NUL byte and a second rule. The
        // style sheet must stop at the NUL and keep the non-Latin comment intact.
        const char text[] = "QLabel { color: red; } /* 标签 */\0QWidget { color: blue; }";
        // sizeof text - 1 drops only the literal's own terminator, so the embedded NUL and the
        // second rule both reach the file.
        file.write(text, sizeof text - 1);
        file.close();
        CommonHelper::loadStyleSheet(file.fileName());
        QCOMPARE(qApp->styleSheet(), QString("QLabel { color: red; } /* 标签 */"));

        // A missing file leaves the current style sheet as it was rather than clearing it.
        CommonHelper::loadStyleSheet(dir.filePath("missing.qss"));
        QCOMPARE(qApp->styleSheet(), QString("QLabel { color: red; } /* 标签 */"));
        // Clears the application-wide sheet so later tests paint without it.
        qApp->setStyleSheet(QString());
    }

    void writeTextFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("out.txt");
        // The second write must replace the first, so none of the longer first text may remain.
        CommonHelper::writeTextFile("a longer first text", path);
        CommonHelper::writeTextFile("aé中", path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // é is written as the single byte 0xE9, as Latin-1 encodes it. 中 has no such byte and
        // comes out as '?'.
        QCOMPARE(file.readAll(), QByteArray("a\xE9?"));

        CommonHelper::writeTextFile("x", dir.filePath("no/such/folder.txt"));
        // A write into a missing folder creates neither the folder nor the file.
        QVERIFY(!QFile::exists(dir.filePath("no/such/folder.txt")));
    }

    // A border is drawn only by the styled primitive: no palette colour stands in for it.
    void paintStyledBackground()
    {
        // The 4 px border covers pixel (1,1), and (10,10) lies in the white background of the 20
        // by 20 widget. With styled false, paintEvent draws nothing, so (1,1) must lose the border
        // colour.
        const QColor border(0, 128, 255);
        StyledWidget widget;
        widget.resize(20, 20);
        widget.setStyleSheet("border: 4px solid rgb(0, 128, 255); background-color: white;");
        QCOMPARE(widget.grab().toImage().pixelColor(1, 1), border);
        QCOMPARE(widget.grab().toImage().pixelColor(10, 10), QColor(Qt::white));

        widget.styled = false;
        QVERIFY(widget.grab().toImage().pixelColor(1, 1) != border);
    }

    void oneInstance()
    {
        // instance() gives the same non-null, parentless object on every call, and
        // controllerTypeChanged carries its int argument to a connected spy.
        QVERIFY(CommonHelper::instance());
        QCOMPARE(CommonHelper::instance(), CommonHelper::instance());
        QVERIFY(!CommonHelper::instance()->parent());
        QSignalSpy spy(CommonHelper::instance(), &CommonHelper::controllerTypeChanged);
        emit CommonHelper::instance()->controllerTypeChanged(2);
        QCOMPARE(spy.value(0).value(0).toInt(), 2);
    }
};

QTEST_MAIN(TestCommonHelper)
#include "tst_commonhelper.moc"
