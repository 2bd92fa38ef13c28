/*
 * Tests the recent-file list helpers: the data-folder paths, writing and reading the UTF-8 record
 * file, cleaning and removing repeats while reading, and the most-recent-first updates on save,
 * load and forget. It also checks that the program view reads the list when built and writes it
 * back when destroyed. Each test gets a fresh temporary folder as the data folder and an emptied
 * shared recentFiles list from init. cleanup sets the data folder back to empty, so no test sees
 * another's records.
 */
#include "ktprogramview.h"
#include "modulesid.h"
#include "programcanvas.h"
#include "programstate.h"
#include "recentfiles.h"
#include "supermodule.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failing QVERIFY returns only from this helper, and the calling test then carries on with
// whatever the file holds.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// An entry that counts how often two entries are compared.
struct Counted
{
    int key;
};
// This is reset just before the measured call and raised by every == on Counted, so it counts
// exactly the comparisons appendMissing makes.
int comparisons = 0;
bool operator==(const Counted& a, const Counted& b)
{
    ++comparisons;
    return a.key == b.key;
}
// Hashing by key lets a hash-based lookup find a repeat without comparing against every earlier
// entry.
uint qHash(const Counted& entry, uint seed = 0)
{
    return uint(entry.key) ^ seed;
}
} // namespace

class TestRecentFiles : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        recentfiles::setDataFolder(m_dir->path());
        recentFiles.clear();
    }

    void cleanup() { recentfiles::setDataFolder(QString()); }

    void pathsAreJoinedWithSlashes()
    {
        // Each path is the data folder, a forward slash and a fixed file name. An empty data
        // folder falls back to the application directory, and the record path still contains no
        // backslash.
        QCOMPARE(recentfiles::recordsPath(), m_dir->path() + QStringLiteral("/records.txt"));
        QCOMPARE(recentfiles::autosavePath(), m_dir->path() + QStringLiteral("/temp.stvx"));
        recentfiles::setDataFolder(QString());
        QCOMPARE(recentfiles::dataFolder(), QCoreApplication::applicationDirPath());
        QVERIFY(!recentfiles::recordsPath().contains(QLatin1Char('\\')));
    }

    void writtenListReadsBackUnchanged()
    {
        const QStringList entries = {QStringLiteral("D:/项目/机器人.stvx"),
                                     QStringLiteral("/home/u/a b.stvx"),
                                     QStringLiteral("/x/ü.stvx")};
        // Every entry is written as UTF-8 followed by a line feed, the last one included. An empty
        // list gives an empty file, and a missing parent folder makes write return false.
        QVERIFY(recentfiles::write(recentfiles::recordsPath(), entries));
        QCOMPARE(readAll(recentfiles::recordsPath()),
                 QStringLiteral("D:/项目/机器人.stvx\n/home/u/a b.stvx\n/x/ü.stvx\n").toUtf8());
        QCOMPARE(recentfiles::read(recentfiles::recordsPath()), entries);

        QVERIFY(recentfiles::write(recentfiles::recordsPath(), QStringList()));
        QCOMPARE(readAll(recentfiles::recordsPath()), QByteArray());
        QVERIFY(
            !recentfiles::write(m_dir->filePath(QStringLiteral("no/dir/records.txt")), entries));
    }

    void readingCleansTheLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("entries");
        // Reading keeps a last line that lacks a line feed, turns backslashes into slashes before
        // dropping repeats, cuts a line at a NUL, strips carriage returns and skips blank lines.
        QTest::newRow("last line without line feed is kept whole")
            << QByteArray("/a.stvx\n/b.stvx") << QStringList{"/a.stvx", "/b.stvx"};
        QTest::newRow("backslashes become slashes, repeats go")
            << QByteArray("C:\\p\\a.stvx\nC:/p/a.stvx\n/b\n/b\n")
            << QStringList{"C:/p/a.stvx", "/b"};
        QTest::newRow("a NUL ends the entry")
            << QByteArray("/a.stvx\0junk\n/b\n", 17) << QStringList{"/a.stvx", "/b"};
        QTest::newRow("windows line ends and blank lines")
            << QByteArray("/a\r\n\r\n\n/b\r\n") << QStringList{"/a", "/b"};
        QTest::newRow("empty file") << QByteArray() << QStringList();
    }

    void readingCleansTheLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, entries);
        writeAll(recentfiles::recordsPath(), content);
        QCOMPARE(recentfiles::read(recentfiles::recordsPath()), entries);
    }

    // Dropping repeats looks each entry up once instead of walking the list
    // read so far: a record of 40,000 entries held up the window for seconds.
    void repeatsGoWithWorkLinearInTheEntries()
    {
        const int distinct = 10000;
        // The list already holds keys 1 and 0, and the 20,000 items repeat keys 0 to 9,999 twice.
        // Only keys 2 to 9,999 are appended, once each, giving 10,000 entries with the original
        // two still first.
        QList<Counted> list{{1}, {0}};
        QList<Counted> items;
        for (int i = 0; i < 2 * distinct; ++i)
            items << Counted{i % distinct};
        comparisons = 0;
        recentfiles::appendMissing(list, items);
        QCOMPARE(list.size(), distinct);
        QCOMPARE(list.at(0).key, 1);
        QCOMPARE(list.at(1).key, 0);
        for (int i = 2; i < distinct; ++i)
            QCOMPARE(list.at(i).key, i);
        // One comparison per repeat; walking the list would take some 10^8.
        QVERIFY2(comparisons <= items.size(), qPrintable(QString::number(comparisons)));
    }

    void missingListReadsEmpty()
    {
        QVERIFY(recentfiles::read(m_dir->filePath(QStringLiteral("none.txt"))).isEmpty());
    }

    void updatesKeepTheMostRecentFirst_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("after");

        const QStringList list = {"/a", "/b", "C:/c"};
        // Saving puts the path first exactly as given, backslashes included, and removes its
        // earlier copy. Loading moves an exact match to the front. Otherwise it uses the slash
        // form, leaving the list as it is when that form is listed and prepending it when not.
        // Forgetting removes the entry matching the path or its slash form.
        QTest::newRow("save new") << "saved" << list << "/n"
                                  << QStringList{"/n", "/a", "/b", "C:/c"};
        QTest::newRow("save listed") << "saved" << list << "/b" << QStringList{"/b", "/a", "C:/c"};
        QTest::newRow("save keeps backslashes")
            << "saved" << list << "C:\\d" << QStringList{"C:\\d", "/a", "/b", "C:/c"};
        QTest::newRow("load listed")
            << "loaded" << list << "C:/c" << QStringList{"C:/c", "/a", "/b"};
        QTest::newRow("load new, slash form")
            << "loaded" << list << "C:\\e" << QStringList{"C:/e", "/a", "/b", "C:/c"};
        QTest::newRow("load whose slash form is listed") << "loaded" << list << "C:\\c" << list;
        QTest::newRow("load a listed backslash form moves it")
            << "loaded" << QStringList{"/a", "C:\\d"} << "C:\\d" << QStringList{"C:\\d", "/a"};
        QTest::newRow("forget") << "forget" << list << "/b" << QStringList{"/a", "C:/c"};
        QTest::newRow("forget by backslash form")
            << "forget" << list << "C:\\c" << QStringList{"/a", "/b"};
    }

    void updatesKeepTheMostRecentFirst()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, before);
        QFETCH(QString, path);
        QFETCH(QStringList, after);
        QStringList list = before;
        if (operation == QLatin1String("saved"))
            recentfiles::noteSaved(list, path);
        else if (operation == QLatin1String("loaded"))
            recentfiles::noteLoaded(list, path);
        else
            recentfiles::forget(list, path);
        QCOMPARE(list, after);
    }

    // The view reads the list when it is built and writes it when it goes.
    void viewKeepsTheListAcrossRuns()
    {
        qRegisterMetaType<modulesId>("modulesId");
        // The last line has no line feed, so building the view must read it as a whole entry.
        writeAll(recentfiles::recordsPath(), QStringLiteral("/old/一.stvx\n/old/two").toUtf8());
        {
            resetProgramGlobals();
            KTProgramView view;
            QCOMPARE(recentFiles, (QStringList{"/old/一.stvx", "/old/two"}));
            const QString saved = m_dir->filePath(QStringLiteral("new.stvx"));
            QVERIFY(view.saveFile(saved));
            QVERIFY(view.saveAutosave(recentfiles::autosavePath()));
            QVERIFY(QFile::exists(recentfiles::autosavePath()));
            // Saving adds the new file to the two old entries, while the autosave adds nothing to
            // the list.
            QCOMPARE(recentFiles.size(), 3);
        }
        // Leaving the scope destroys the view, which writes the list with the saved file first and
        // a line feed after each entry.
        QCOMPARE(
            readAll(recentfiles::recordsPath()),
            (m_dir->filePath(QStringLiteral("new.stvx")) + "\n/old/一.stvx\n/old/two\n").toUtf8());
    }
};

QTEST_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
