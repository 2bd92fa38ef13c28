#include "builddialog.h"
#include "buildsettings.h"
#include "firmwareproject.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtTest>

namespace
{
// A process that is gone, or dead and waiting to be reaped.
bool processEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) == "Z";
}

// A program folder with the firmware project's folders, a fake make that
// records its arguments and working folder, and a stand-in controller disk.
class FakeProgramFolder
{
public:
    FakeProgramFolder()
    {
        QDir().mkpath(project().makeFolder());
        settings.programFolder = m_dir.path();
        settings.makeProgram = m_dir.filePath(QStringLiteral("make"));
        settings.controllerDiskFolder = m_dir.filePath(QStringLiteral("disk"));
        QDir().mkpath(settings.controllerDiskFolder);
    }

    // body runs after the recording lines; $1 is TARGET_NAME=<name>.
    void writeMake(const QByteArray& body)
    {
        const QByteArray script = "#!/bin/sh\n"
                                  "printf '%s\\n' \"$@\" > \"" +
                                  path("args.txt") + "\"\npwd > \"" + path("pwd.txt") + "\"\n" +
                                  body;
        QVERIFY(writeFileBytes(settings.makeProgram, script));
        QFile::setPermissions(settings.makeProgram,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A make that writes an image of size bytes for the name it is given.
    void writeImageMake(int size)
    {
        writeMake("name=${1#TARGET_NAME=}\nmkdir -p objects\nhead -c " + QByteArray::number(size) +
                  " /dev/zero > objects/$name.bin\necho 'some note' >&2\n");
    }

    QByteArray path(const char* name) const { return QFile::encodeName(m_dir.filePath(name)); }
    QStringList makeArguments() const
    {
        return QString::fromUtf8(readFileBytes(m_dir.filePath(QStringLiteral("args.txt"))))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool makeRan() const { return QFile::exists(m_dir.filePath(QStringLiteral("args.txt"))); }
    QString diskFile(const QString& name) const
    {
        return QDir(settings.controllerDiskFolder).filePath(name);
    }
    FirmwareProject project() const { return FirmwareProject(m_dir.path()); }

    BuildSettings settings;

private:
    QTemporaryDir m_dir;
};

QString buttonText(buildDialog& dialog)
{
    return dialog.findChild<QPushButton*>(QStringLiteral("pushButton"))->text();
}
} // namespace

// The build dialog with a fake make: arguments, failures that must never
// look like success, closing while make or the watcher runs, and the
// firmware update copy.
class TestBuildDialog : public QObject
{
    Q_OBJECT

private slots:
    void buildsWithTwoArgumentsAndDownloads();
    void refusesBadNamesWithoutMake_data();
    void refusesBadNamesWithoutMake();
    void staleImageIsRemovedBeforeMake();
    void failedMakeShowsFirstError();
    void makeThatCannotStartFails();
    void unwritableUserMainFails();
    void tooLargeImageIsNotDownloaded();
    void unfinishedImageIsNotDownloaded();
    void closingEndsSleepingMakeAndItsChildren();
    void escapeWhileWaitingStopsTheWatcher();
    void firmwareUpdateCopiesWithoutMake();
    void firmwareUpdateWithoutFileFails();
};

void TestBuildDialog::buildsWithTwoArgumentsAndDownloads()
{
    FakeProgramFolder folder;
    folder.writeImageMake(1000);
    writeFileBytes(folder.diskFile(QStringLiteral("RunA.bin")), "old");
    buildDialog dialog(nullptr, folder.settings);
    QStringList finished;
    dialog.setImageFinisher([&finished](const QString& path) {
        finished << path;
        QFile file(path);
        return file.open(QIODevice::Append) && file.write("+tail") == 5;
    });
    QVERIFY(dialog.writeUserMain(QStringLiteral("void user_main()\n{\n}\n") + QChar(0) +
                                 QStringLiteral("after the NUL")));
    QCOMPARE(readFileBytes(folder.project().userMainPath()), QByteArray("void user_main()\n{\n}\n"));

    dialog.startMake(QStringLiteral("RunA"), 0);
    QCOMPARE(dialog.statusText(), QStringLiteral("正在编译......"));
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("下载成功！"));

    QCOMPARE(folder.makeArguments(), QStringList({"TARGET_NAME=RunA", "USER_TASK_NUMBER=0"}));
    QCOMPARE(QString::fromUtf8(readFileBytes(QString::fromUtf8(folder.path("pwd.txt")))).trimmed(),
             QDir(folder.project().makeFolder()).canonicalPath());
    QCOMPARE(finished, QStringList{folder.project().imagePath(QStringLiteral("RunA"))});
    QCOMPARE(readFileBytes(folder.diskFile(QStringLiteral("RunA.bin"))), QByteArray(1000, '\0') + "+tail");
    QCOMPARE(buttonText(dialog), QStringLiteral("确定"));
}

void TestBuildDialog::refusesBadNamesWithoutMake_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("make expansion") << QStringLiteral("$(X)");
    QTest::newRow("too long") << QStringLiteral("Program");
}

void TestBuildDialog::refusesBadNamesWithoutMake()
{
    QFETCH(QString, name);
    FakeProgramFolder folder;
    folder.writeImageMake(100);
    buildDialog dialog(nullptr, folder.settings);
    QVERIFY(dialog.writeUserMain(QStringLiteral("void user_main(){}\n")));
    dialog.startMake(name, 0);
    QCOMPARE(dialog.statusText(), QStringLiteral("编译失败！"));
    QVERIFY(!dialog.detailText().isEmpty());
    QVERIFY(!folder.makeRan());
    QVERIFY(!QFile::exists(folder.project().imagePath(QString())));
}

void TestBuildDialog::staleImageIsRemovedBeforeMake()
{
    // make fails before it writes: the old image must not be downloaded.
    FakeProgramFolder folder;
    folder.writeMake("exit 0\n");
    const QString image = folder.project().imagePath(QStringLiteral("RunA"));
    QVERIFY(writeFileBytes(image, "an image from an earlier build, block appended"));
    buildDialog dialog(nullptr, folder.settings);
    int finishes = 0;
    dialog.setImageFinisher([&finishes](const QString&) { return ++finishes > 0; });
    dialog.startMake(QStringLiteral("RunA"), 0);
    QVERIFY(!QFile::exists(image));
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("编译失败！"));
    QCOMPARE(finishes, 0);
    QVERIFY(!QFile::exists(folder.diskFile(QStringLiteral("RunA.bin"))));
}

void TestBuildDialog::failedMakeShowsFirstError()
{
    FakeProgramFolder folder;
    folder.writeMake("echo \"../../../example/user_main.c:3:1: error: expected ';'\" >&2\n"
                     "echo 'make: *** [Makefile:60] Error 1' >&2\nexit 2\n");
    buildDialog dialog(nullptr, folder.settings);
    dialog.startMake(QStringLiteral("RunA"), 3);
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("编译失败！"));
    QCOMPARE(dialog.detailText(), QStringLiteral("3:1: error: expected ';'"));
    QVERIFY(dialog.buildOutput().contains(QStringLiteral("Error 1")));
    QCOMPARE(folder.makeArguments(), QStringList({"TARGET_NAME=RunA", "USER_TASK_NUMBER=3"}));
    QCOMPARE(buttonText(dialog), QStringLiteral("取消"));
    QVERIFY(dialog.findChild<QProgressBar*>(QStringLiteral("progressBar"))->isHidden());
}

void TestBuildDialog::makeThatCannotStartFails()
{
    FakeProgramFolder folder;
    folder.settings.makeProgram += QStringLiteral("-missing");
    buildDialog dialog(nullptr, folder.settings);
    dialog.startMake(QStringLiteral("RunA"), 0);
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("编译失败！"));
    QVERIFY(dialog.detailText().contains(QStringLiteral("make")));

    folder.settings.makeProgram.clear(); // none on PATH
    buildDialog noMake(nullptr, folder.settings);
    noMake.startMake(QStringLiteral("RunA"), 0);
    QCOMPARE(noMake.statusText(), QStringLiteral("编译失败！"));
}

void TestBuildDialog::unwritableUserMainFails()
{
    FakeProgramFolder folder;
    folder.writeImageMake(100);
    // A folder where user_main.c should be: it cannot be written.
    QVERIFY(QDir().mkpath(folder.project().userMainPath()));
    buildDialog dialog(nullptr, folder.settings);
    QVERIFY(!dialog.writeUserMain(QStringLiteral("void user_main(){}\n")));
    dialog.startMake(QStringLiteral("RunA"), 0);
    QCOMPARE(dialog.statusText(), QStringLiteral("编译失败！"));
    QVERIFY(!folder.makeRan());
}

void TestBuildDialog::tooLargeImageIsNotDownloaded()
{
    FakeProgramFolder folder;
    folder.writeImageMake(196609);
    buildDialog dialog(nullptr, folder.settings);
    bool finished = false;
    dialog.setImageFinisher([&finished](const QString&) { return finished = true; });
    dialog.startMake(QStringLiteral("Big"), 0);
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("编译失败！"));
    QVERIFY(dialog.detailText().contains(QStringLiteral("196608")));
    QVERIFY(!finished);
    QVERIFY(!QFile::exists(folder.diskFile(QStringLiteral("Big.bin"))));
}

void TestBuildDialog::unfinishedImageIsNotDownloaded()
{
    FakeProgramFolder folder;
    folder.writeImageMake(100);
    buildDialog dialog(nullptr, folder.settings);
    dialog.setImageFinisher([](const QString&) { return false; });
    dialog.startMake(QStringLiteral("RunA"), 0);
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("下载失败！"));
    QCOMPARE(buttonText(dialog), QStringLiteral("确定"));
    QVERIFY(!dialog.watcher().isRunning());
    QVERIFY(!QFile::exists(folder.diskFile(QStringLiteral("RunA.bin"))));
}

void TestBuildDialog::closingEndsSleepingMakeAndItsChildren()
{
    FakeProgramFolder folder;
    folder.writeMake("sleep 600 &\necho $! > \"" + folder.path("child.txt") + "\"\nwait\n");
    const QString childFile = QString::fromUtf8(folder.path("child.txt"));
    qint64 makePid = 0;
    {
        buildDialog dialog(nullptr, folder.settings);
        dialog.startMake(QStringLiteral("RunA"), 0);
        QTRY_VERIFY(!readFileBytes(childFile).trimmed().isEmpty());
        makePid = dialog.makeProcess().processId();
        QVERIFY(makePid > 0);
        const qint64 childPid = readFileBytes(childFile).trimmed().toLongLong();

        dialog.close();
        QVERIFY(dialog.makeProcess().state() == QProcess::NotRunning);
        QTRY_VERIFY(processEnded(childPid));
        // make's end reached the process, not the dialog.
        QCoreApplication::processEvents();
        QCOMPARE(dialog.statusText(), QStringLiteral("正在编译......"));
        QVERIFY(!dialog.watcher().isRunning());
    }
    QVERIFY(processEnded(makePid));
}

void TestBuildDialog::escapeWhileWaitingStopsTheWatcher()
{
    FakeProgramFolder folder;
    folder.writeImageMake(100);
    QDir(folder.settings.controllerDiskFolder).removeRecursively(); // no controller
    buildDialog dialog(nullptr, folder.settings);
    dialog.show();
    dialog.startMake(QStringLiteral("RunA"), 0);
    QTRY_VERIFY(dialog.watcher().isRunning());
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("连接控制器...."));

    QTest::keyClick(&dialog, Qt::Key_Escape);

    QVERIFY(!dialog.watcher().isRunning());
    QVERIFY(!dialog.isVisible());
    QVERIFY(QDir().mkpath(folder.settings.controllerDiskFolder));
    QCoreApplication::processEvents();
    QCOMPARE(dialog.statusText(), QStringLiteral("连接控制器...."));
    QVERIFY(QDir(folder.settings.controllerDiskFolder).isEmpty());
}

void TestBuildDialog::firmwareUpdateCopiesWithoutMake()
{
    FakeProgramFolder folder;
    folder.writeImageMake(100);
    QByteArray firmware(40000, '\0');
    for (int i = 0; i < firmware.size(); ++i)
        firmware[i] = char(i % 251);
    QVERIFY(writeFileBytes(folder.project().stockFirmwarePath(), firmware));
    buildDialog dialog(nullptr, folder.settings);
    bool finished = false;
    dialog.setImageFinisher([&finished](const QString&) { return finished = true; });

    dialog.beginFirmwareUpdate();
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("下载成功！"));

    QCOMPARE(readFileBytes(folder.diskFile(QStringLiteral("UPDATE.bin"))), firmware);
    QVERIFY(!folder.makeRan());
    QVERIFY(!finished);
    QCOMPARE(readFileBytes(folder.project().stockFirmwarePath()), firmware);
}

void TestBuildDialog::firmwareUpdateWithoutFileFails()
{
    FakeProgramFolder folder;
    buildDialog dialog(nullptr, folder.settings);
    dialog.beginFirmwareUpdate();
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("下载失败！"));
    QCOMPARE(buttonText(dialog), QStringLiteral("确定"));
    QVERIFY(!QFile::exists(folder.diskFile(QStringLiteral("UPDATE.bin"))));
}

QTEST_MAIN(TestBuildDialog)
#include "tst_builddialog.moc"
