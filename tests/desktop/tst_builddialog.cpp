/*
 * Runs the build dialog end to end against a shell script written as make, and checks what it
 * passes to make, where make runs, which outcomes count as success or failure, and what ends up in
 * the controller disk folder. FakeProgramFolder builds one temporary folder holding the template
 * project, the build area path, the make script and the disk folder, and its BuildSettings go to
 * every dialog. Refusals must set the status inside startMake itself, so those tests compare right
 * after the call; make's results arrive through the event loop, so those tests use QTRY or
 * qWaitFor. A second BuildArea on the same two folders plays another window's build, to test the
 * area's lock and the build mark.
 */
#include "buildarea.h"
#include "builddialog.h"
#include "buildsettings.h"
#include "detaillabel.h"
#include "firmwareproject.h"
#include "testfiles.h"
#include "version.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A process that is gone, or dead and waiting to be reaped.
bool processEnded(qint64 pid)
{
    // Without /proc/<pid>/stat the process is fully gone, so a failed open answers true.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // The command name sits in parentheses and may itself contain ')' or spaces, so the state is
    // read after the last ')'. For "1234 (sleep) S 1 ...", close is 11 and mid(13, 1) is "S".
    const int close = line.lastIndexOf(')');
    // A line with no ')' is treated as ended, and "Z" marks a zombie that has exited but is not
    // yet reaped.
    return close < 0 || line.mid(close + 2, 1) == "Z";
}

// A program folder with the firmware project's folders, a build area beside
// it, a fake make that records its arguments and working folder, and a
// stand-in controller disk.
class FakeProgramFolder
{
public:
    FakeProgramFolder()
    {
        // Creating the template's make folder is what makes the program folder look like a
        // firmware project; the area folder is left for the dialog to create.
        QDir().mkpath(templateProject().makeFolder());
        settings.programFolder = m_dir.path();
        settings.buildAreaFolder = m_dir.filePath(QStringLiteral("area"));
        settings.makeProgram = m_dir.filePath(QStringLiteral("make"));
        settings.controllerDiskFolder = m_dir.filePath(QStringLiteral("disk"));
        // The disk folder exists from the start, so a build can download without waiting for the
        // controller to appear.
        QDir().mkpath(settings.controllerDiskFolder);
    }

    // body runs after the recording lines; $1 is TARGET_NAME=<name>.
    void writeMake(const QByteArray& body)
    {
        // The script first writes each argument on its own line to args.txt and its working folder
        // to pwd.txt, and only then runs body. Because of this, makeRan and makeArguments see
        // every start, even a body that fails at once.
        const QByteArray script = "#!/bin/sh\n"
                                  "printf '%s\\n' \"$@\" > \"" +
                                  path("args.txt") + "\"\npwd > \"" + path("pwd.txt") + "\"\n" +
                                  body;
        // QVERIFY returns from writeMake on failure, and the calling test then fails on this
        // check.
        QVERIFY(writeFileBytes(settings.makeProgram, script));
        // The owner needs execute permission, or the dialog could not start the script as make.
        QFile::setPermissions(settings.makeProgram,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A make that writes an image of size bytes for the name it is given.
    void writeImageMake(int size)
    {
        // ${1#TARGET_NAME=} strips the prefix from the first argument, so the image lands under
        // the name the dialog asked for. The note on stderr shows that output from a successful
        // make leaves the detail line empty.
        writeMake("name=${1#TARGET_NAME=}\nmkdir -p objects\n" +
                  startableImageCommand(size, "objects/$name.bin") + "echo 'some note' >&2\n");
    }

    // Gives raw bytes in the file system's encoding, so the path can be spliced straight into
    // script text.
    QByteArray path(const char* name) const { return QFile::encodeName(m_dir.filePath(name)); }
    QStringList makeArguments() const
    {
        // SkipEmptyParts drops the empty piece after the final newline that printf writes.
        return QString::fromUtf8(readFileBytes(m_dir.filePath(QStringLiteral("args.txt"))))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Tests delete args.txt after a setup build, so this answers only for the builds that follow.
    bool makeRan() const { return QFile::exists(m_dir.filePath(QStringLiteral("args.txt"))); }
    QString diskFile(const QString& name) const
    {
        return QDir(settings.controllerDiskFolder).filePath(name);
    }
    // Where builds happen, and the program folder's template of it.
    FirmwareProject project() const { return FirmwareProject(settings.buildAreaFolder); }
    // Reads the program folder itself as a project. Tests check that builds never write into it.
    FirmwareProject templateProject() const { return FirmwareProject(m_dir.path()); }

    // Public so a test can change one path or program before it builds the next dialog, because
    // each dialog takes its own copy of the settings.
    BuildSettings settings;

private:
    // Declared after settings and built before the constructor body runs, so m_dir.path() is ready
    // there. The whole tree is deleted with the object.
    QTemporaryDir m_dir;
};

QString buttonText(buildDialog& dialog)
{
    // The text of the dialog's single push button, which the tests compare against the labels it
    // should show once a build has ended.
    return dialog.findChild<QPushButton*>(QStringLiteral("pushButton"))->text();
}

// Runs one whole build and download with the dialog; answers its status.
QString buildOnce(FakeProgramFolder& folder,
                  const QString& code = QStringLiteral("void user_main(){}\n"))
{
    // The dialog lives only for this call, so it has let go of the area before the caller's next
    // step.
    buildDialog dialog(nullptr, folder.settings);
    dialog.writeUserMain(code);
    dialog.startMake(QStringLiteral("RunA"), 0);
    // Waits up to 60 s for the status to leave both the compiling and the connecting-to-controller
    // texts, so both the build stage and the download stage have ended.
    const bool ended = QTest::qWaitFor(
        [&dialog] {
            return dialog.statusText() != QStringLiteral("正在编译......") &&
                   dialog.statusText() != QStringLiteral("连接控制器....");
        },
        60000);
    // On timeout a marker is returned, so a hanging build shows up as a readable mismatch in
    // QCOMPARE.
    return ended ? dialog.statusText() : QStringLiteral("(still running)");
}

// What happens to a file of the build area between two builds.
enum class Damage
{
    // Each kind of damage is applied to one area file in damagedAreaIsCopiedAgain, and the next
    // build must bring back the template's bytes.
    Removed,
    CutShort,
    EditedInPlace, // same size
    // Zeroes bytes 4096 to 8191, leaving size and start unchanged.
    Zeroed4KiB,
    EditedUnderOldList, // edited in place, and the list is the version before's
    ZeroedOffTheList,   // 4 KiB zeroed, and the file's line gone from the list
};
} // namespace
// Needed so QTest::addColumn<Damage> and QFETCH can carry the enum in data rows.
Q_DECLARE_METATYPE(Damage)

// The build dialog with a fake make: arguments, failures that must never
// look like success, closing while make or the watcher runs, and the
// firmware update copy.
class TestBuildDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these private slots in the order listed, and runs each test once per row of the
    // matching _data slot.
    void buildAreaIsTheVersionsOwn();
    void buildsWithTwoArgumentsAndDownloads();
    void refusesBadNamesWithoutMake_data();
    void refusesBadNamesWithoutMake();
    void staleImageIsRemovedBeforeMake();
    void failedMakeShowsFirstError();
    void makeThatCannotStartFails();
    void unwritableUserMainFails();
    void areaIsCopiedOnceAndAgainWhenTheTemplateChanges();
    void laidOutStampDecidesTheRefresh();
    void damagedAreaIsCopiedAgain_data();
    void damagedAreaIsCopiedAgain();
    void missingTemplateOrAreaFails();
    void waitsWhileAnotherBuildHoldsTheArea();
    void closingEndsTheWaitForTheArea();
    void areaStaysHeldWhileAProcessOfTheBuildLives();
    void makeEndedBySignalSaysSo();
    void onlyABuildThatEndedByItselfLeavesObjects_data();
    void onlyABuildThatEndedByItselfLeavesObjects();
    void failedCopyShowsWhy();
    void detailLineStaysInsideTheDialog_data();
    void detailLineStaysInsideTheDialog();
    void refusedImageIsNotDownloaded_data();
    void refusedImageIsNotDownloaded();
    void unfinishedImageIsNotDownloaded();
    void closingEndsSleepingMakeAndItsChildren();
    void closingWhileWaitingStopsTheWatcher_data();
    void closingWhileWaitingStopsTheWatcher();
    void firmwareUpdateCopiesWithoutMake();
    void firmwareUpdateWithoutFileFails();
};

void TestBuildDialog::buildAreaIsTheVersionsOwn()
{
    // The area sits under the cache location and ends in softwareVersion, so builds of different
    // versions never share objects.
    const QString expected =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
        QStringLiteral("/stavlo/build/") + softwareVersion;
    QCOMPARE(defaultBuildAreaFolder(), expected);
    QCOMPARE(BuildSettings::defaults().buildAreaFolder, expected);
}

void TestBuildDialog::buildsWithTwoArgumentsAndDownloads()
{
    FakeProgramFolder folder;
    folder.writeImageMake(1000);
    // An older file on the disk must be replaced, not appended to or kept.
    writeFileBytes(folder.diskFile(QStringLiteral("RunA.bin")), "old");
    buildDialog dialog(nullptr, folder.settings);
    QStringList finished;
    // The finisher records the path it gets and appends five bytes; it reports success only if all
    // five were written. The disk copy must then end in "+tail", which proves the finisher ran on
    // the area's image before the copy.
    dialog.setImageFinisher([&finished](const QString& path) {
        finished << path;
        QFile file(path);
        return file.open(QIODevice::Append) && file.write("+tail") == 5;
    });
    // A NUL in the editor text must cut off what follows it, as the comparison of user_main.c
    // below checks.
    dialog.writeUserMain(QStringLiteral("void user_main()\n{\n}\n") + QChar(0) +
                         QStringLiteral("after the NUL"));

    dialog.startMake(QStringLiteral("RunA"), 0);
    // The status changes, and user_main.c is written, inside startMake itself, before any event is
    // handled.
    QCOMPARE(dialog.statusText(), QStringLiteral("正在编译......"));
    QCOMPARE(readFileBytes(folder.project().userMainPath()),
             QByteArray("void user_main()\n{\n}\n"));
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("下载成功！"));

    // Make gets exactly two arguments, the target name and the task number, in that order.
    QCOMPARE(folder.makeArguments(), QStringList({"TARGET_NAME=RunA", "USER_TASK_NUMBER=0"}));
    // canonicalPath resolves links in the temporary path, so the comparison matches what pwd
    // printed.
    QCOMPARE(QString::fromUtf8(readFileBytes(QString::fromUtf8(folder.path("pwd.txt")))).trimmed(),
             QDir(folder.project().makeFolder()).canonicalPath());
    QCOMPARE(finished, QStringList{folder.project().imagePath(QStringLiteral("RunA"))});
    QCOMPARE(readFileBytes(folder.diskFile(QStringLiteral("RunA.bin"))),
             startableImage(1000) + "+tail");
    QCOMPARE(buttonText(dialog), QStringLiteral("确定"));
    // Make's stderr note did not turn into a detail line for this successful build.
    QCOMPARE(dialog.detailText(), QString());
    // The program folder's project is only read.
    QVERIFY(!QFile::exists(folder.templateProject().userMainPath()));
    QVERIFY(!QFile::exists(folder.templateProject().makeFolder() + QStringLiteral("/objects")));
}

void TestBuildDialog::refusesBadNamesWithoutMake_data()
{
    QTest::addColumn<QString>("name");
    // The three names must each be refused before make starts. A seven-letter name counts as too
    // long, while the four-letter RunA used elsewhere is accepted.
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
    dialog.writeUserMain(QStringLiteral("void user_main(){}\n"));
    dialog.startMake(name, 0);
    QCOMPARE(dialog.statusText(), QStringLiteral("编译失败！"));
    QVERIFY(!dialog.detailText().isEmpty());
    QVERIFY(!folder.makeRan());
    // Even an empty name gives no image file in the area.
    QVERIFY(!QFile::exists(folder.project().imagePath(QString())));
}

void TestBuildDialog::staleImageIsRemovedBeforeMake()
{
    // make fails before it writes: the old image must not be downloaded.
    FakeProgramFolder folder;
    // This make exits 0 but writes nothing. The first build fails, and its only use is to lay out
    // the area.
    folder.writeMake("exit 0\n");
    QCOMPARE(buildOnce(folder), QStringLiteral("编译失败！")); // lays out the area
    const QString image = folder.project().imagePath(QStringLiteral("RunA"));
    QVERIFY(writeFileBytes(image, "an image from an earlier build, block appended"));
    buildDialog dialog(nullptr, folder.settings);
    int finishes = 0;
    // The finisher counts its calls and always reports success, so any call would show in
    // finishes.
    dialog.setImageFinisher([&finishes](const QString&) { return ++finishes > 0; });
    dialog.startMake(QStringLiteral("RunA"), 0);
    // The stale image must be gone by the time startMake returns, before make runs at all.
    QVERIFY(!QFile::exists(image));
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("编译失败！"));
    QCOMPARE(dialog.detailText(), QStringLiteral("没有生成程序文件"));
    QCOMPARE(finishes, 0);
    QVERIFY(!QFile::exists(folder.diskFile(QStringLiteral("RunA.bin"))));
}

void TestBuildDialog::failedMakeShowsFirstError()
{
    FakeProgramFolder folder;
    // Only lines about the user's user_main.c count. The line naming User_main.c differs in case
    // and must be ignored, and make's own summary line is not an error of the program.
    folder.writeMake("echo \"../../../example/user_main.c:3:1: error: expected ';'\" >&2\n"
                     "echo \"../../../example/User_main.c:4:1: error: case differs\" >&2\n"
                     "echo \"../../../example/user_main.c:9:2: note: here\" >&2\n"
                     "echo 'make: *** [Makefile:60] Error 1' >&2\nexit 2\n");
    buildDialog dialog(nullptr, folder.settings);
    // Task number 3 must reach make as USER_TASK_NUMBER=3.
    dialog.startMake(QStringLiteral("RunA"), 3);
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("编译失败！"));
    // The detail is the first matching line with the path prefix removed.
    QCOMPARE(dialog.detailText(), QStringLiteral("3:1: error: expected ';'"));
    QVERIFY(dialog.buildOutput().contains(QStringLiteral("Error 1")));
    // parseBuildErrors keeps notes as well as errors, but only for the exact file name.
    QCOMPARE(dialog.parseBuildErrors(),
             QStringList({"3:1: error: expected ';'", "9:2: note: here"}));
    QCOMPARE(folder.makeArguments(), QStringList({"TARGET_NAME=RunA", "USER_TASK_NUMBER=3"}));
    // After a failed build the button keeps its cancel text and the progress bar is hidden.
    QCOMPARE(buttonText(dialog), QStringLiteral("取消"));
    QVERIFY(dialog.findChild<QProgressBar*>(QStringLiteral("progressBar"))->isHidden());
}

void TestBuildDialog::makeThatCannotStartFails()
{
    FakeProgramFolder folder;
    // The path now names no file, so the process fails to start, which the dialog learns only
    // through the event loop.
    folder.settings.makeProgram += QStringLiteral("-missing");
    buildDialog dialog(nullptr, folder.settings);
    dialog.startMake(QStringLiteral("RunA"), 0);
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("编译失败！"));
    QVERIFY(dialog.detailText().contains(QStringLiteral("make")));
    // The area is free again for the next build.
    QCOMPARE(BuildArea(folder.settings.programFolder, folder.settings.buildAreaFolder).tryLock(),
             BuildArea::Lock::Held);

    // An empty make program is refused at once, with the cannot-find-make detail.
    folder.settings.makeProgram.clear(); // none on PATH
    buildDialog noMake(nullptr, folder.settings);
    noMake.startMake(QStringLiteral("RunA"), 0);
    QCOMPARE(noMake.statusText(), QStringLiteral("编译失败！"));
    QCOMPARE(noMake.detailText(), QStringLiteral("找不到 make"));
}

void TestBuildDialog::unwritableUserMainFails()
{
    FakeProgramFolder folder;
    folder.writeImageMake(100);
    // A first successful build lays out the area, so user_main.c exists and can be swapped for a
    // folder.
    QCOMPARE(buildOnce(folder), QStringLiteral("下载成功！"));
    // Removing the record lets makeRan below answer for this dialog only.
    QVERIFY(QFile::remove(QString::fromUtf8(folder.path("args.txt"))));
    // A folder where user_main.c should be: it cannot be written.
    QVERIFY(QFile::remove(folder.project().userMainPath()));
    QVERIFY(QDir().mkpath(folder.project().userMainPath()));
    buildDialog dialog(nullptr, folder.settings);
    dialog.writeUserMain(QStringLiteral("void user_main(){}\n"));
    dialog.startMake(QStringLiteral("RunA"), 0);
    QCOMPARE(dialog.statusText(), QStringLiteral("编译失败！"));
    // The write failure must be reported before make starts.
    QCOMPARE(dialog.detailText(), QStringLiteral("无法写入 user_main.c"));
    QVERIFY(!folder.makeRan());
}

void TestBuildDialog::areaIsCopiedOnceAndAgainWhenTheTemplateChanges()
{
    FakeProgramFolder folder;
    folder.writeImageMake(100);
    const QString templateMakefile =
        folder.templateProject().makeFolder() + QStringLiteral("/Makefile");
    const QString areaMakefile = folder.project().makeFolder() + QStringLiteral("/Makefile");
    // Stands for the runtime's objects, which later builds reuse.
    const QString object = folder.project().makeFolder() + QStringLiteral("/objects/main.o");
    QVERIFY(writeFileBytes(templateMakefile, "first"));
    // The template file is read-only here, so copying it must work from a source that cannot be
    // written.
    QVERIFY(QFile::setPermissions(templateMakefile, QFile::ReadOwner | QFile::ReadOther));

    QCOMPARE(buildOnce(folder), QStringLiteral("下载成功！"));
    QCOMPARE(readFileBytes(areaMakefile), QByteArray("first"));
    QVERIFY(writeFileBytes(object, "built"));
    // A second build with an unchanged template must leave the area, and the object built in it,
    // alone.
    QCOMPARE(buildOnce(folder), QStringLiteral("下载成功！"));
    QVERIFY(QFile::exists(object)); // not copied again: what was built stays

    // The owner gets write permission back so the test can change the template; the longer content
    // also changes its size.
    QVERIFY(QFile::setPermissions(templateMakefile, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(writeFileBytes(templateMakefile, "second, longer"));
    QVERIFY(writeFileBytes(folder.templateProject().projectFolder() + QStringLiteral("/lib/new.a"),
                           "lib"));
    QCOMPARE(buildOnce(folder), QStringLiteral("下载成功！"));
    QCOMPARE(readFileBytes(areaMakefile), QByteArray("second, longer"));
    QCOMPARE(readFileBytes(folder.project().projectFolder() + QStringLiteral("/lib/new.a")),
             QByteArray("lib"));
    // Refreshing from the changed template removes objects built against the old one.
    QVERIFY(!QFile::exists(object)); // built against the old template
}

void TestBuildDialog::laidOutStampDecidesTheRefresh()
{
    // With a stamp laid out beside the template, only the stamp is compared.
    FakeProgramFolder folder;
    folder.writeImageMake(100);
    const QString stamp =
        folder.templateProject().projectFolder() + QStringLiteral("/template.stamp");
    const QString templateFile =
        folder.templateProject().projectFolder() + QStringLiteral("/main.c");
    const QString areaFile = folder.project().projectFolder() + QStringLiteral("/main.c");
    QVERIFY(writeFileBytes(stamp, "one\n"));
    QVERIFY(writeFileBytes(templateFile, "int a;"));
    QCOMPARE(buildOnce(folder), QStringLiteral("下载成功！"));
    QCOMPARE(readFileBytes(areaFile), QByteArray("int a;"));

    QVERIFY(writeFileBytes(templateFile, "int bb;"));
    // main.c changed but the stamp did not, so the area keeps the old main.c.
    QCOMPARE(buildOnce(folder), QStringLiteral("下载成功！"));
    QCOMPARE(readFileBytes(areaFile), QByteArray("int a;"));

    QVERIFY(writeFileBytes(stamp, "two\n"));
    // A new stamp brings in main.c as it is now.
    QCOMPARE(buildOnce(folder), QStringLiteral("下载成功！"));
    QCOMPARE(readFileBytes(areaFile), QByteArray("int bb;"));
}

void TestBuildDialog::damagedAreaIsCopiedAgain_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Damage>("damage");
    // Three files are checked, each damaged in several ways; the last two rows pair an outdated or
    // incomplete list in the area's template.manifest with damage that the list alone cannot show.
    const QString library = QStringLiteral("lib/libvantrel.a");
    const QString header = QStringLiteral("include/vantrel.h");
    QTest::newRow("runtime library removed") << library << Damage::Removed;
    QTest::newRow("makefile removed") << QStringLiteral("build/gcc/Makefile") << Damage::Removed;
    QTest::newRow("header removed") << header << Damage::Removed;
    QTest::newRow("header cut short") << header << Damage::CutShort;
    QTest::newRow("header edited in place") << header << Damage::EditedInPlace;
    QTest::newRow("runtime library, 4 KiB zeroed") << library << Damage::Zeroed4KiB;
    QTest::newRow("edited header, list of the version before")
        << header << Damage::EditedUnderOldList;
    QTest::newRow("runtime library zeroed, its line gone from the list")
        << library << Damage::ZeroedOffTheList;
}

void TestBuildDialog::damagedAreaIsCopiedAgain()
{
    QFETCH(QString, file);
    QFETCH(Damage, damage);
    FakeProgramFolder folder;
    const QStringList files{QStringLiteral("build/gcc/Makefile"),
                            QStringLiteral("include/vantrel.h"),
                            QStringLiteral("lib/libvantrel.a")};
    const QString templateRoot = folder.templateProject().projectFolder();
    const QString areaRoot = folder.project().projectFolder();
    // Large enough for 4 KiB to be zeroed inside.
    for (const QString& name : files)
        QVERIFY(writeFileBytes(templateRoot + QLatin1Char('/') + name,
                               (name.toUtf8() + " body\n").repeated(500)));
    // Fails as make would without the file, or with a different one.
    QByteArray checks;
    for (const QString& name : files)
    {
        const QByteArray original = QFile::encodeName(templateRoot + QLatin1Char('/') + name);
        // make runs two levels below the project folder, so ../../<name> is the area's copy. cmp
        // compares it with the template, and any difference fails the build the way a real make
        // would.
        checks += "cmp -s ../../" + name.toUtf8() + " '" + original +
                  "' || { echo 'make: *** No rule to make target' >&2; exit 2; }\n";
    }
    folder.writeMake(checks + "mkdir -p objects\n" +
                     startableImageCommand(100, "objects/RunA.bin"));
    // The first build copies the area from the template and must pass every check.
    QCOMPARE(buildOnce(folder), QStringLiteral("下载成功！"));

    const QString damaged = areaRoot + QLatin1Char('/') + file;
    const QByteArray original = readFileBytes(templateRoot + QLatin1Char('/') + file);
    switch (damage)
    {
    case Damage::Removed:
        QVERIFY(QFile::remove(damaged));
        break;
    case Damage::CutShort:
        QVERIFY(writeFileBytes(damaged, "cut"));
        break;
    case Damage::EditedUnderOldList:
    {
        // The list as the version before wrote it: sizes alone.
        QByteArray list;
        for (const QString& name : files)
            list += QByteArray::number(QFileInfo(areaRoot + QLatin1Char('/') + name).size()) +
                    '\t' + name.toUtf8() + '\n';
        QVERIFY(writeFileBytes(areaRoot + QStringLiteral("/template.manifest"), list));
    }
        Q_FALLTHROUGH();
    case Damage::EditedInPlace:
        // Overwriting from offset 0 keeps the size, so a list of sizes alone cannot reveal the
        // edit.
        QVERIFY(overwriteFileBytes(damaged, 0, "#error edited"));
        break;
    case Damage::ZeroedOffTheList:
        // Once its line is dropped from the list, the file must still be checked and brought back.
        QVERIFY(dropListLines(areaRoot + QStringLiteral("/template.manifest"), file.toUtf8()));
        QVERIFY(!readFileBytes(areaRoot + QStringLiteral("/template.manifest"))
                     .contains(file.toUtf8()));
        Q_FALLTHROUGH();
    case Damage::Zeroed4KiB:
        QVERIFY(overwriteFileBytes(damaged, 4096, QByteArray(4096, '\0')));
        break;
    }
    // Makes sure the damage really changed the bytes, so the restore below proves something.
    QVERIFY(readFileBytes(damaged) != original);
    // The build after the damage must notice it and copy the area again, or cmp fails make.
    QCOMPARE(buildOnce(folder), QStringLiteral("下载成功！"));
    QCOMPARE(readFileBytes(damaged), original);
    // A third build shows the restored area stays in a state that passes.
    QCOMPARE(buildOnce(folder), QStringLiteral("下载成功！"));
}

void TestBuildDialog::missingTemplateOrAreaFails()
{
    FakeProgramFolder folder;
    folder.writeImageMake(100);
    // A regular file where a folder is needed: no area can be created below it.
    QVERIFY(writeFileBytes(QString::fromUtf8(folder.path("a-file")), "not a folder"));
    folder.settings.buildAreaFolder =
        QString::fromUtf8(folder.path("a-file")) + QStringLiteral("/area");
    {
        buildDialog dialog(nullptr, folder.settings);
        dialog.startMake(QStringLiteral("RunA"), 0);
        QCOMPARE(dialog.statusText(), QStringLiteral("编译失败！"));
        // The failure is immediate and its detail names the area path that could not be used.
        QVERIFY(dialog.detailText().contains(folder.settings.buildAreaFolder));
    }
    QVERIFY(!folder.makeRan());

    folder.settings.buildAreaFolder = QString::fromUtf8(folder.path("area"));
    // With the template's project folder gone there is nothing to copy, and the detail names that
    // folder.
    QVERIFY(QDir(folder.templateProject().projectFolder()).removeRecursively());
    buildDialog dialog(nullptr, folder.settings);
    dialog.startMake(QStringLiteral("RunA"), 0);
    QCOMPARE(dialog.statusText(), QStringLiteral("编译失败！"));
    QVERIFY(dialog.detailText().contains(folder.templateProject().projectFolder()));
    QVERIFY(!folder.makeRan());
}

void TestBuildDialog::waitsWhileAnotherBuildHoldsTheArea()
{
    FakeProgramFolder folder;
    folder.writeImageMake(100);
    // The first build leaves the other window's text in user_main.c, which the waiting dialog must
    // not overwrite.
    QCOMPARE(buildOnce(folder, QStringLiteral("/* the other window's */")),
             QStringLiteral("下载成功！"));
    QVERIFY(QFile::remove(QString::fromUtf8(folder.path("args.txt"))));
    auto other =
        std::make_unique<BuildArea>(folder.settings.programFolder, folder.settings.buildAreaFolder);
    // This BuildArea holds the lock the way another window's build would.
    QCOMPARE(other->tryLock(), BuildArea::Lock::Held);

    buildDialog dialog(nullptr, folder.settings);
    dialog.writeUserMain(QStringLiteral("/* this window's */"));
    dialog.startMake(QStringLiteral("RunA"), 0);
    // While waiting, the dialog shows the compiling status, a waiting detail and a visible
    // progress bar.
    QCOMPARE(dialog.statusText(), QStringLiteral("正在编译......"));
    QVERIFY(!dialog.detailText().isEmpty());
    QVERIFY(!dialog.findChild<QProgressBar*>(QStringLiteral("progressBar"))->isHidden());
    QCoreApplication::processEvents();
    // Text passed to writeUserMain is kept until the lock is held, so the held area still has the
    // other window's file.
    QCOMPARE(readFileBytes(folder.project().userMainPath()),
             QByteArray("/* the other window's */"));
    QVERIFY(!folder.makeRan());

    // Destroying the BuildArea frees the lock, and the waiting dialog goes on with the build by
    // itself.
    other.reset(); // the other build let go
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("下载成功！"));
    QCOMPARE(readFileBytes(folder.project().userMainPath()), QByteArray("/* this window's */"));
    QVERIFY(folder.makeRan());
    QCOMPARE(dialog.detailText(), QString());
    // Let go once the image was read, before the copy.
    QCOMPARE(BuildArea(folder.settings.programFolder, folder.settings.buildAreaFolder).tryLock(),
             BuildArea::Lock::Held);
}

void TestBuildDialog::closingEndsTheWaitForTheArea()
{
    FakeProgramFolder folder;
    folder.writeImageMake(100);
    BuildArea other(folder.settings.programFolder, folder.settings.buildAreaFolder);
    // Held before the dialog starts, so the dialog can only wait.
    QCOMPARE(other.tryLock(), BuildArea::Lock::Held);
    {
        buildDialog dialog(nullptr, folder.settings);
        dialog.show();
        dialog.startMake(QStringLiteral("RunA"), 0);
        // Escape hides the dialog, and the hidden dialog must then ignore the lock being freed.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        other.unlock();
        QCoreApplication::processEvents();
        // After the lock is freed and events are handled, the dialog has done nothing: no make and
        // no user_main.c.
        QCOMPARE(dialog.statusText(), QStringLiteral("正在编译......"));
    }
    QVERIFY(!folder.makeRan());
    QVERIFY(!QFile::exists(folder.project().userMainPath()));
}

void TestBuildDialog::areaStaysHeldWhileAProcessOfTheBuildLives()
{
    // make leaves a child behind that waits on a pipe, as a compiler of a
    // make that was killed would go on writing.
    FakeProgramFolder folder;
    const QByteArray gate = folder.path("gate");
    const QString childFile = QString::fromUtf8(folder.path("child.txt"));
    // A named pipe: the child's read blocks on it until the test writes, so the test decides when
    // the child ends.
    QCOMPARE(::mkfifo(gate.constData(), 0600), 0);
    // The background subshell outlives make, and its pid goes to child.txt so the guard below can
    // kill it.
    folder.writeMake("( read line < '" + gate + "' ) > /dev/null 2>&1 &\necho $! > '" +
                     folder.path("child.txt") + "'\n");
    struct EndsTheChild // also when the test fails
    {
        QString file;
        // Runs even when a QVERIFY returns early, so no blocked child outlives the test.
        ~EndsTheChild()
        {
            const qint64 pid = readFileBytes(file).trimmed().toLongLong();
            if (pid > 0)
                ::kill(pid_t(pid), SIGKILL);
        }
    } endsTheChild{childFile};
    buildDialog dialog(nullptr, folder.settings);
    dialog.startMake(QStringLiteral("RunA"), 0);
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("编译失败！"));
    QCOMPARE(dialog.detailText(), QStringLiteral("没有生成程序文件"));

    BuildArea next(folder.settings.programFolder, folder.settings.buildAreaFolder);
    // make has exited, yet a process it started still lives, so the area must stay busy.
    QCOMPARE(next.tryLock(), BuildArea::Lock::Busy);
    int writer = -1;
    // A non-blocking open for writing fails until the child has the pipe open for reading, hence
    // the retry.
    QTRY_VERIFY((writer = ::open(gate.constData(), O_WRONLY | O_NONBLOCK)) >= 0);
    QCOMPARE(::write(writer, "go\n", 3), ssize_t(3));
    ::close(writer);
    // Once the child has read its line and ended, the lock can be taken again.
    QTRY_COMPARE(next.tryLock(), BuildArea::Lock::Held);
}

void TestBuildDialog::makeEndedBySignalSaysSo()
{
    FakeProgramFolder folder;
    // The shell kills itself with SIGKILL, so make ends by a signal and the detail must name
    // signal 9.
    folder.writeMake("kill -KILL $$\n");
    buildDialog dialog(nullptr, folder.settings);
    dialog.startMake(QStringLiteral("RunA"), 0);
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("编译失败！"));
    QCOMPARE(dialog.detailText(), QStringLiteral("make 被信号 9 终止"));

    // Ended by itself, saying nothing.
    folder.writeMake("exit 3\n");
    buildDialog silent(nullptr, folder.settings);
    silent.startMake(QStringLiteral("RunA"), 0);
    QTRY_COMPARE(silent.statusText(), QStringLiteral("编译失败！"));
    // The detail reports the exit code when make printed nothing to show.
    QCOMPARE(silent.detailText(), QStringLiteral("make 以退出码 3 结束"));
}

void TestBuildDialog::onlyABuildThatEndedByItselfLeavesObjects_data()
{
    QTest::addColumn<QByteArray>("ending");      // the first make's last lines
    QTest::addColumn<bool>("closedWhileMaking"); // the dialog closed once make began
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("objectsKept");
    // 196609 is one byte over the 196608-byte limit that refusedImageIsNotDownloaded checks.
    const QByteArray image = startableImageCommand(100, "objects/RunA.bin");
    QTest::newRow("image built") << image << false << QStringLiteral("下载成功！") << true;
    QTest::newRow("the program does not compile")
        << QByteArray("echo 'user_main.c:1:1: error: x' >&2\nexit 2\n") << false
        << QStringLiteral("编译失败！") << true;
    QTest::newRow("image too large") << startableImageCommand(196609, "objects/RunA.bin") << false
                                     << QStringLiteral("编译失败！") << true;
    // A file of zeros has no start, and this row expects the objects not to be kept.
    QTest::newRow("image without a start")
        << QByteArray("head -c 100 /dev/zero > objects/RunA.bin\n") << false
        << QStringLiteral("编译失败！") << false;
    QTest::newRow("make killed") << QByteArray("kill -KILL $$\n") << false
                                 << QStringLiteral("编译失败！") << false;
    QTest::newRow("cancelled while make runs")
        << QByteArray("touch ../../../../cancel-now\nsleep 600\n") << true
        << QStringLiteral("正在编译......") << false;
}

// An object of a build that did not end by itself may be cut short with a
// fresh time: the next build starts from no objects. One that ended by
// itself leaves its objects to the next.
void TestBuildDialog::onlyABuildThatEndedByItselfLeavesObjects()
{
    QFETCH(QByteArray, ending);
    QFETCH(bool, closedWhileMaking);
    QFETCH(QString, status);
    QFETCH(bool, objectsKept);
    FakeProgramFolder folder;
    const QString objects = folder.project().makeFolder() + QStringLiteral("/objects");
    const QString cancelNow = folder.settings.buildAreaFolder + QStringLiteral("/cancel-now");
    folder.writeMake("mkdir -p objects\necho compiled > objects/main.o\n" + ending);
    {
        buildDialog dialog(nullptr, folder.settings);
        dialog.writeUserMain(QStringLiteral("void user_main(){}\n"));
        dialog.startMake(QStringLiteral("RunA"), 0);
        if (closedWhileMaking)
        {
            // Waits for the file before closing, so make has already written main.o.
            QVERIFY(QTest::qWaitFor([&] { return QFile::exists(cancelNow); }, 60000));
            dialog.close();
        }
        else
        {
            QVERIFY(QTest::qWaitFor(
                [&] { return dialog.statusText() != QStringLiteral("正在编译......"); }, 60000));
            QVERIFY(QTest::qWaitFor(
                [&] { return dialog.statusText() != QStringLiteral("连接控制器...."); }, 60000));
        }
        // A dialog closed while make runs keeps the compiling status.
        QCOMPARE(dialog.statusText(), status);
    }
    // main.o is still there after every ending: only the build mark records whether it may be
    // reused.
    QVERIFY(QFile::exists(objects + QStringLiteral("/main.o")));
    const BuildArea area(folder.settings.programFolder, folder.settings.buildAreaFolder);
    // The build mark is set exactly when the objects are not to be kept.
    QCOMPARE(area.hasBuildMark(), !objectsKept);

    // The next makes list what they find, then build.
    const QString found = folder.settings.buildAreaFolder + QStringLiteral("/found.txt");
    // The next make lists objects before building, which shows whether main.o outlived the start
    // of the new build.
    folder.writeMake("mkdir -p objects\nls objects > ../../../../found.txt\n"
                     "echo compiled > objects/next.o\n" +
                     startableImageCommand(100, "objects/RunA.bin"));
    QCOMPARE(buildOnce(folder), QStringLiteral("下载成功！"));
    // main.o survives only when the first build ended by itself.
    QCOMPARE(readFileBytes(found).contains("main.o"), objectsKept);
    QCOMPARE(buildOnce(folder), QStringLiteral("下载成功！"));
    // The object of a successful build is kept for the build after it.
    QVERIFY(readFileBytes(found).contains("next.o"));
}

void TestBuildDialog::failedCopyShowsWhy()
{
    FakeProgramFolder folder;
    folder.writeImageMake(100);
    // The disk holds a folder under the image's name: the copy cannot replace it.
    QVERIFY(QDir().mkpath(folder.diskFile(QStringLiteral("RunA.bin"))));
    QCOMPARE(buildOnce(folder), QStringLiteral("下载失败！"));
    buildDialog dialog(nullptr, folder.settings);
    dialog.startMake(QStringLiteral("RunA"), 0);
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("下载失败！"));
    // The detail starts with a fixed prefix and then gives the copy's error.
    QVERIFY(dialog.detailText().startsWith(QStringLiteral("写入控制器磁盘出错：")));
    QCOMPARE(buttonText(dialog), QStringLiteral("确定"));
    QVERIFY(QFileInfo(folder.diskFile(QStringLiteral("RunA.bin"))).isDir());
    // The disk still holds only that folder, with no partial or hidden file left by the failed
    // copy.
    QCOMPARE(QDir(folder.settings.controllerDiskFolder)
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"RunA.bin"});
}

void TestBuildDialog::detailLineStaysInsideTheDialog_data()
{
    // The screen's scale multiplies the dialog and its pixel fonts alike;
    // what changes the lines is the font the system picks.
    QTest::addColumn<int>("pixelSize");
    // 30 pixels is taller than two lines of the label can hold, so the text must end on one line.
    QTest::newRow("small") << 8;
    QTest::newRow("as designed") << 11;
    QTest::newRow("large") << 16;
    QTest::newRow("taller than two lines") << 30;
}

void TestBuildDialog::detailLineStaysInsideTheDialog()
{
    QFETCH(int, pixelSize);
    FakeProgramFolder folder;
    // The compiler's first line, about a file deep in a folder with a long name.
    folder.writeMake("echo \"../../../example/user_main.c:12:3: error: implicit declaration of "
                     "function 'set_motor_speed_of_the_left_wheel_" +
                     QByteArray(120, 'x') + "' 这是一个很长的说明\" >&2\nexit 2\n");
    buildDialog dialog(nullptr, folder.settings);
    auto* detail = dialog.findChild<DetailLabel*>(QStringLiteral("label_detail"));
    QFont font = detail->font();
    font.setPixelSize(pixelSize);
    // Only the detail label's font changes, and the label must still fit.
    detail->setFont(font);
    dialog.show();
    dialog.startMake(QStringLiteral("RunA"), 0);
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("编译失败！"));

    const QRect box = detail->geometry();
    // The label stays inside the dialog and clear of the button, progress bar and info label.
    QVERIFY(dialog.rect().contains(box));
    for (const char* name : {"pushButton", "progressBar", "label_info"})
        QVERIFY2(!box.intersects(dialog.findChild<QWidget*>(QLatin1String(name))->geometry()),
                 name);
    const QFontMetrics metrics(detail->font());
    const QStringList lines = detail->text().split(QLatin1Char('\n'));
    QVERIFY(!lines.isEmpty());
    // Several lines must fit the label's height, while a single line is allowed even at a size
    // taller than the box.
    QVERIFY(lines.size() == 1 || lines.size() * metrics.lineSpacing() <= box.height());
    for (const QString& line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= detail->contentsRect().width(),
                 qPrintable(line));
    // U+2026, the ellipsis, marks the cut on the last shown line.
    QVERIFY(lines.last().endsWith(QChar(0x2026)));
    QVERIFY(dialog.detailText().startsWith(QStringLiteral("12:3: error: implicit declaration")));
    // The full untrimmed detail stays available in the tooltip.
    QCOMPARE(detail->toolTip(), dialog.detailText());
}

void TestBuildDialog::refusedImageIsNotDownloaded_data()
{
    QTest::addColumn<QByteArray>("image"); // how the fake make writes it
    QTest::addColumn<QString>("detail");
    QTest::newRow("too large") << startableImageCommand(196609, "objects/RunA.bin")
                               << QStringLiteral("程序太大，超过 196608 字节");
    QTest::newRow("no start, as from a startup object cut short")
        << QByteArray("head -c 100 /dev/zero > objects/RunA.bin\n")
        << QStringLiteral("程序文件没有启动入口，无法在控制器上运行");
}

// make says success, but its image is not one to put on the controller: the
// build fails before anything is appended, and the old program stays.
void TestBuildDialog::refusedImageIsNotDownloaded()
{
    QFETCH(QByteArray, image);
    QFETCH(QString, detail);
    FakeProgramFolder folder;
    folder.writeMake("mkdir -p objects\n" + image);
    QVERIFY(writeFileBytes(folder.diskFile(QStringLiteral("RunA.bin")), "old program"));
    buildDialog dialog(nullptr, folder.settings);
    bool finished = false;
    // The assignment returns true, so a call would both report success and set the flag.
    dialog.setImageFinisher([&finished](const QString&) { return finished = true; });
    dialog.startMake(QStringLiteral("RunA"), 0);
    QVERIFY(QTest::qWaitFor([&] { return dialog.statusText() != QStringLiteral("正在编译......"); },
                            60000));
    QCOMPARE(dialog.statusText(), QStringLiteral("编译失败！"));
    QCOMPARE(dialog.detailText(), detail);
    QVERIFY(!finished);
    // A refused image never starts the watcher that waits for the controller.
    QVERIFY(!dialog.watcher().isRunning());
    QCOMPARE(readFileBytes(folder.diskFile(QStringLiteral("RunA.bin"))), QByteArray("old program"));
}

void TestBuildDialog::unfinishedImageIsNotDownloaded()
{
    FakeProgramFolder folder;
    folder.writeImageMake(100);
    buildDialog dialog(nullptr, folder.settings);
    // A finisher that fails stops the download before anything is copied.
    dialog.setImageFinisher([](const QString&) { return false; });
    dialog.startMake(QStringLiteral("RunA"), 0);
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("下载失败！"));
    QCOMPARE(buttonText(dialog), QStringLiteral("确定"));
    QVERIFY(!dialog.watcher().isRunning());
    // No file reaches the disk when the finisher fails.
    QVERIFY(!QFile::exists(folder.diskFile(QStringLiteral("RunA.bin"))));
}

void TestBuildDialog::closingEndsSleepingMakeAndItsChildren()
{
    FakeProgramFolder folder;
    // make starts a sleep in the background, records its pid and then waits on it, so it runs
    // until it is ended.
    folder.writeMake("sleep 600 &\necho $! > \"" + folder.path("child.txt") + "\"\nwait\n");
    const QString childFile = QString::fromUtf8(folder.path("child.txt"));
    qint64 makePid = 0;
    {
        buildDialog dialog(nullptr, folder.settings);
        dialog.startMake(QStringLiteral("RunA"), 0);
        QTRY_VERIFY(!readFileBytes(childFile).trimmed().isEmpty());
        // Read while make still runs, since the pid is gone once the process ends.
        makePid = dialog.makeProcess().processId();
        QVERIFY(makePid > 0);
        const qint64 childPid = readFileBytes(childFile).trimmed().toLongLong();

        dialog.close();
        // Closing stops make before close returns.
        QVERIFY(dialog.makeProcess().state() == QProcess::NotRunning);
        // The sleeping child must end too, which rules out killing only the shell and leaving its
        // child running.
        QTRY_VERIFY(processEnded(childPid));
        // make's end reached the process, not the dialog.
        QCoreApplication::processEvents();
        // make's end reached the QProcess but not the dialog's handler: the status stays as it
        // was.
        QCOMPARE(dialog.statusText(), QStringLiteral("正在编译......"));
        QVERIFY(!dialog.watcher().isRunning());
    }
    // After the dialog is destroyed, make itself is gone or only waiting to be reaped.
    QVERIFY(processEnded(makePid));
}

void TestBuildDialog::closingWhileWaitingStopsTheWatcher_data()
{
    QTest::addColumn<QString>("how");
    // The three ways of closing must all stop the watcher the same way.
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("button") << QStringLiteral("button");
    QTest::newRow("closeDialog") << QStringLiteral("member");
}

void TestBuildDialog::closingWhileWaitingStopsTheWatcher()
{
    QFETCH(QString, how);
    FakeProgramFolder folder;
    folder.writeImageMake(100);
    // Without the disk folder the download waits, with the watcher running and the connecting
    // status shown.
    QDir(folder.settings.controllerDiskFolder).removeRecursively(); // no controller
    buildDialog dialog(nullptr, folder.settings);
    dialog.show();
    dialog.startMake(QStringLiteral("RunA"), 0);
    QTRY_VERIFY(dialog.watcher().isRunning());
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("连接控制器...."));

    if (how == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else if (how == QLatin1String("button"))
        dialog.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    else
        dialog.closeDialog();

    QVERIFY(!dialog.watcher().isRunning());
    QVERIFY(!dialog.isVisible());
    // The controller appears only after the close, and the stopped watcher must not copy to it.
    QVERIFY(QDir().mkpath(folder.settings.controllerDiskFolder));
    QCoreApplication::processEvents();
    QCOMPARE(dialog.statusText(), QStringLiteral("连接控制器...."));
    // Nothing was written to the disk that appeared after the close.
    QVERIFY(QDir(folder.settings.controllerDiskFolder).isEmpty());
}

void TestBuildDialog::firmwareUpdateCopiesWithoutMake()
{
    FakeProgramFolder folder;
    folder.writeImageMake(100);
    // Bytes i % 251 cover most byte values and repeat every 251 bytes, a period that does not line
    // up with power-of-two block sizes, so a lost, shifted or truncated block compares unequal.
    QByteArray firmware(40000, '\0');
    for (int i = 0; i < firmware.size(); ++i)
        firmware[i] = char(i % 251);
    QVERIFY(writeFileBytes(folder.templateProject().stockFirmwarePath(), firmware));
    buildDialog dialog(nullptr, folder.settings);
    bool finished = false;
    dialog.setImageFinisher([&finished](const QString&) { return finished = true; });

    // A firmware update copies the template's stock firmware to the disk as UPDATE.bin, with no
    // make and no finisher.
    dialog.beginFirmwareUpdate();
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("下载成功！"));

    QCOMPARE(readFileBytes(folder.diskFile(QStringLiteral("UPDATE.bin"))), firmware);
    QVERIFY(!folder.makeRan());
    QVERIFY(!finished);
    // The stock file in the program folder is left unchanged.
    QCOMPARE(readFileBytes(folder.templateProject().stockFirmwarePath()), firmware);
}

void TestBuildDialog::firmwareUpdateWithoutFileFails()
{
    FakeProgramFolder folder;
    buildDialog dialog(nullptr, folder.settings);
    dialog.beginFirmwareUpdate();
    QTRY_COMPARE(dialog.statusText(), QStringLiteral("下载失败！"));
    QCOMPARE(buttonText(dialog), QStringLiteral("确定"));
    // The detail names the missing path in full, and nothing is written to the disk.
    QCOMPARE(dialog.detailText(),
             QStringLiteral("找不到固件文件 ") + folder.templateProject().stockFirmwarePath());
    QVERIFY(!QFile::exists(folder.diskFile(QStringLiteral("UPDATE.bin"))));
}

// Builds the QApplication that the widget tests need and runs every slot of TestBuildDialog.
QTEST_MAIN(TestBuildDialog)
#include "tst_builddialog.moc"
