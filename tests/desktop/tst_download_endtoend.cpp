#include "blockcases.h"
#include "buildarea.h"
#include "builddialog.h"
#include "buildsettings.h"
#include "downloadwiring.h"
#include "editactionwindow.h"
#include "firmwareproject.h"
#include "ktprogramview.h"
#include "kttoolbar.h"
#include "mainwindow.h"
#include "modulesid.h"
#include "motion_file.h"
#include "motiondata.h"
#include "programcanvas.h"
#include "programheads.h"
#include "programimage.h"
#include "supermodule.h"
#include "testblocks.h"
#include "testfiles.h"
#include "variablekinds.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace
{
// Messages the download logs, to see the compiler's words.
QStringList loggedMessages;
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    loggedMessages << message;
}

const QStringList FinalTexts = {QStringLiteral("下载成功！"), QStringLiteral("下载失败！"),
                                QStringLiteral("编译失败！"), QStringLiteral("控制器连接失败！")};
constexpr int PeerPatienceMs = 240000;
constexpr int DownloadPatienceMs = 120000;

// A program whose image carries the tag, so an image tells whose it is.
QByteArray taggedProgram(const QByteArray& tag)
{
    return "#include \"vantrel.h\"\nconst char programTag[] = \"" + tag +
           "\";\nvoid user_main()\n{\n    const char* volatile keep = programTag;\n    "
           "(void)keep;\n}\n";
}

// Sets the mode of a tree: folders get the folder mode, files the file mode
// (keeping their execute bits).
void chmodTree(const QString& folder, QFile::Permissions folderMode, QFile::Permissions fileMode)
{
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QStringList folders{folder};
    while (it.hasNext())
    {
        const QFileInfo info(it.next());
        if (info.isDir())
            folders << info.filePath();
        else
            QFile::setPermissions(info.filePath(), fileMode | (info.permissions() &
                                                               (QFile::ExeOwner | QFile::ExeGroup |
                                                                QFile::ExeOther)));
    }
    for (const QString& path : folders) // after the files: a folder may lose its write bit
        QFile::setPermissions(path, folderMode);
}

const QFile::Permissions ReadableFolder = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
const QFile::Permissions ReadableFile = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;

// One download in a process of its own (the download peer), optionally as
// another user (through setpriv, as root only).
class PeerDownload
{
public:
    PeerDownload(const QString& programFolder, const QString& cacheHome, const QString& disk,
                 const QString& codeFile, const QStringList& asUser = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome);
        environment.insert(QStringLiteral("HOME"), cacheHome);
        environment.insert(QStringLiteral("STAVLO_CONTROLLER_DISK"), disk);
        m_process.setProcessEnvironment(environment);
        const QStringList arguments{programFolder, codeFile, QStringLiteral("RunA")};
        if (asUser.isEmpty())
            m_process.start(QStringLiteral(STAVLO_DOWNLOAD_PEER), arguments);
        else
            m_process.start(asUser.first(), asUser.mid(1) +
                                                QStringList{QStringLiteral(STAVLO_DOWNLOAD_PEER)} +
                                                arguments);
    }
    // The peer's exit code (-1 when it did not end) and what it printed.
    int finish()
    {
        if (!m_process.waitForFinished(PeerPatienceMs) ||
            m_process.exitStatus() != QProcess::NormalExit)
            return -1;
        m_output = QString::fromUtf8(m_process.readAllStandardOutput()) +
                   QString::fromUtf8(m_process.readAllStandardError());
        return m_process.exitCode();
    }
    QString output() const { return m_output; }

private:
    QProcess m_process;
    QString m_output;
};
} // namespace

// The main road with the real make and cross compiler, as the download button
// takes it: blocks in the main window, image with motion block and trailer on
// the stand-in disk out.
class TestDownloadEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void downloadPutsTheImageOnTheDisk();
    void canvasDownloadBuildsInTheWindow();
    void finisherRunsWhileTheAreaIsHeld();
    void syntaxErrorFailsTheBuild();
    void missingToolchainIsNamed();
    void readOnlyProgramFolderBuildsInTheUsersArea();
    void twoProcessesNeverSwapPrograms();

private:
    KTProgramView& view() { return *m_window->programView(); }
    supermodule* add(int type) { return enterBlock(view(), blockcases::newBlock(type)); }
    supermodule* addTask();
    static void poseWave(editActionWindow& editor);
    // Starts a download through press and answers the dialog's final status
    // and detail once it shows them (closing it); empty when none came.
    QString download(const std::function<void()>& press);
    QByteArray diskFile(const QString& name) const;

    QString m_projectSource;
    std::unique_ptr<QTemporaryDir> m_folder;
    BuildSettings m_settings;
    std::unique_ptr<MainWindow> m_window;
};

void TestDownloadEndToEnd::initTestCase()
{
    m_projectSource = qEnvironmentVariable("STAVLO_FIRMWARE_PROJECT");
    QVERIFY2(QFileInfo(m_projectSource + QStringLiteral("/lib/libvantrel.a")).isFile(),
             "the firmware project is not laid out");
    // The runtime's motion test plays the image this test leaves, or skips
    // on the marker left when this test cannot build one.
    const QString edited = qEnvironmentVariable("STAVLO_EDITED_MOTION_IMAGE");
    const QString skipped = qEnvironmentVariable("STAVLO_EDITED_MOTION_SKIPPED");
    if (!edited.isEmpty())
        QFile::remove(edited);
    if (!skipped.isEmpty())
        QFile::remove(skipped);
    if (QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc")).isEmpty())
    {
        if (!skipped.isEmpty())
            QVERIFY(QDir().mkpath(QFileInfo(skipped).path()) &&
                    writeFileBytes(skipped, "arm-none-eabi-gcc is not installed\n"));
        QSKIP("arm-none-eabi-gcc is not installed");
    }
}

void TestDownloadEndToEnd::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(copyFirmwareProject(m_projectSource, m_folder->path()));
    m_settings = programFolderSettings(m_folder->path());
    QVERIFY(QFileInfo(m_settings.controllerDiskFolder).isDir());
    QVERIFY(!m_settings.makeProgram.isEmpty());
    resetProgramGlobals();
    m_window = std::make_unique<MainWindow>();
    const BuildSettings settings = m_settings;
    m_window->setDownloadSettings([settings] { return settings; });
}

void TestDownloadEndToEnd::cleanup()
{
    m_window.reset();
    resetProgramGlobals();
    m_folder.reset();
}

QString TestDownloadEndToEnd::download(const std::function<void()>& press)
{
    // The dialog runs modally: the timers act while press() waits in it.
    QString result;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<buildDialog*>(QApplication::activeModalWidget());
        if (dialog && FinalTexts.contains(dialog->statusText()))
        {
            result = dialog->statusText() + QLatin1Char(' ') + dialog->detailText();
            dialog->close();
        }
    });
    watch.start(20);
    QTimer patience;
    patience.setSingleShot(true);
    connect(&patience, &QTimer::timeout, this, [] {
        if (auto* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    patience.start(DownloadPatienceMs);
    press();
    return result;
}

QByteArray TestDownloadEndToEnd::diskFile(const QString& name) const
{
    return readFileBytes(QDir(m_settings.controllerDiskFolder).filePath(name + ".bin"));
}

void TestDownloadEndToEnd::poseWave(editActionWindow& editor)
{
    auto* steps = editor.findChild<QTableWidget*>("tableWidget_action");
    auto* servos = editor.findChild<QTableWidget*>("tableWidget_motor");
    auto* angle = editor.findChild<QLineEdit*>("lineEdit_Angle");
    auto* add = editor.findChild<QPushButton*>("btn_add");
    editor.resetMotionData();
    editor.findChild<QTableWidget*>("tableWidget_page")->item(0, 1)->setText("wave");
    // Servo 1 to 15 degrees in 0.3 s, then to -30 degrees in 0.2 s.
    const QList<QPair<QString, QString>> poses = {{"15", "0.30"}, {"-30", "0.20"}};
    for (int row = 0; row < poses.size(); ++row)
    {
        add->click();
        steps->setCurrentCell(row, 0);
        servos->setCurrentCell(0, 2);
        angle->setText(poses[row].first);
        editor.OnEditAngle();
        steps->item(row, 1)->setText(poses[row].second);
    }
}

supermodule* TestDownloadEndToEnd::addTask()
{
    // No block class heads a task yet; a stand-in takes the head's place.
    supermodule* head = enterBlock(view(), new TestBlock(QStringLiteral("ignored"), TaskHeadId));
    taskHeadList << head;
    return head;
}

void TestDownloadEndToEnd::downloadPutsTheImageOnTheDisk()
{
    // main: speed, drive forward, a counted loop holding a sound and an LED
    // symbol, then a loop until the touch sensor around a wait for the
    // infrared sensor.
    supermodule* start = view().mainStartModule();
    supermodule* speed = add(SpeedModuleId);
    start->insertModule(speed);
    supermodule* drive = add(MoveForwardTimeModuleId);
    speed->insertModule(drive);
    supermodule* loop = add(ForModuleId);
    drive->insertModule(loop);
    supermodule* piano = add(PianoModuleId);
    loop->insertLeftModule(piano);
    piano->insertModule(add(FuhaoModuleId));
    supermodule* untilTouch = add(LoopUntilTouchModuleId);
    loop->insertModule(untilTouch);
    untilTouch->insertLeftModule(add(WaitUntilInfraredModuleId));
    // Two tasks: one waits for a touch and shows a symbol, one greets forever.
    // (The speed variables belong to user_main, so tasks hold no motion.)
    supermodule* touch = add(WaitUntilTouchModuleId);
    addTask()->insertModule(touch);
    touch->insertModule(add(FuhaoModuleId));
    supermodule* endless = add(ForeverModuleId);
    addTask()->insertModule(endless);
    endless->insertLeftModule(add(HelloModuleId));

    // Page 1 posed in the motion editor, saved with the project and opened
    // again in the window; the runtime's motion test plays the downloaded
    // image's block.
    const QString edited = qEnvironmentVariable("STAVLO_EDITED_MOTION_IMAGE");
    const QString projectPath = m_folder->filePath(QStringLiteral("wave.stvx"));
    {
        MotionData posed;
        editActionWindow editor(posed);
        poseWave(editor);
        QVERIFY(view().saveFile(projectPath, posed.bytes()));
    }
    editActionWindow& reopened = *m_window->actionEditor();
    reopened.loadMotionFile(projectPath, editActionWindow::MotionSource::OpenedProject);
    QCOMPARE(reopened.findChild<QTableWidget*>("tableWidget_action")->rowCount(), 2);
    const QByteArray motion = m_window->motionData().bytes();
    // The name is the toolbar's, not the slot's argument.
    m_window->toolBar()->setProgramName(QStringLiteral("Wave1"));

    const QString result = download([this] { m_window->onDownLoad(QStringLiteral("Other")); });

    QCOMPARE(result, QStringLiteral("下载成功！ "));
    QVERIFY(!QFile::exists(QDir(m_settings.controllerDiskFolder).filePath("Other.bin")));
    const FirmwareProject project(m_settings.buildAreaFolder);
    const QByteArray file = diskFile(QStringLiteral("Wave1"));
    const int imageSize = file.size() - 57536;
    QVERIFY(imageSize > 1024);
    QCOMPARE(file, readFileBytes(project.imagePath(QStringLiteral("Wave1"))));
    QCOMPARE(file.mid(imageSize, int(MOTION_FILE_SIZE)), motion);
    QCOMPARE(file.right(64), motionFileTrailer());
    if (!edited.isEmpty()) // run by hand, nobody waits for the image
    {
        QVERIFY(QDir().mkpath(QFileInfo(edited).path()));
        QFile::remove(edited);
        QVERIFY(QFile::copy(
            QDir(m_settings.controllerDiskFolder).filePath(QStringLiteral("Wave1.bin")), edited));
    }
    QVERIFY(readFileBytes(project.userMainPath()).contains("void user_task2()"));

    // The image part passes the firmware image checks.
    const QString elf = project.makeFolder() + QStringLiteral("/objects/Wave1.elf");
    const QString image = m_folder->filePath(QStringLiteral("image-only.bin"));
    QFile imageOnly(image);
    QVERIFY(imageOnly.open(QIODevice::WriteOnly));
    imageOnly.write(file.left(imageSize));
    imageOnly.close();
    QProcess check;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("STAVLO_IMAGE_BIN"), image);
    environment.insert(QStringLiteral("STAVLO_IMAGE_ELF"), elf);
    check.setProcessEnvironment(environment);
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(QStringLiteral(STAVLO_IMAGE_CHECK), QStringList());
    QVERIFY(check.waitForFinished(60000));
    QVERIFY2(check.exitCode() == 0, check.readAll().constData());

    // One task function per task head, no more.
    QProcess nm;
    nm.start(QStringLiteral("arm-none-eabi-nm"), {elf});
    QVERIFY(nm.waitForFinished(30000));
    const QString symbols = QString::fromUtf8(nm.readAllStandardOutput());
    QVERIFY(symbols.contains(QStringLiteral(" user_task1\n")));
    QVERIFY(symbols.contains(QStringLiteral(" user_task2\n")));
    QVERIFY(!symbols.contains(QStringLiteral(" user_task3\n")));
}

void TestDownloadEndToEnd::canvasDownloadBuildsInTheWindow()
{
    // The canvas's own member builds and downloads in the window, with the
    // window's motion data and trailer.
    view().mainStartModule()->insertModule(add(HelloModuleId));
    const QString result = download([this] { view().OnDownload(QStringLiteral("RunB")); });

    QCOMPARE(result, QStringLiteral("下载成功！ "));
    const QByteArray file = diskFile(QStringLiteral("RunB"));
    QVERIFY(file.size() > 57536 + 1024);
    QCOMPARE(file.mid(file.size() - 57536, int(MOTION_FILE_SIZE)), m_window->motionData().bytes());
    QCOMPARE(file.right(64), motionFileTrailer());
    const FirmwareProject project(m_settings.buildAreaFolder);
    QVERIFY(readFileBytes(project.userMainPath()).contains("void user_main()"));
}

void TestDownloadEndToEnd::finisherRunsWhileTheAreaIsHeld()
{
    // Another build that took the area before the image is completed and
    // read could put its own program under this one's name.
    m_window.reset();
    resetProgramGlobals();
    const std::unique_ptr<KTProgramView> canvas = freshProgramView(CanvasTestSize, ViewShown::No);
    MotionData motion;
    QList<BuildArea::Lock> seen;
    const BuildSettings settings = m_settings;
    connectProgramDownload(
        canvas.get(), [settings] { return settings; },
        [&](const QString& imagePath) {
            BuildArea other(settings.programFolder, settings.buildAreaFolder);
            seen << other.tryLock();
            return appendMotionDataAndTrailer(imagePath, motion);
        });

    const QString result = download([&] { canvas->OnDownload(QStringLiteral("RunA")); });

    QCOMPARE(result, QStringLiteral("下载成功！ "));
    QCOMPARE(seen.size(), 1);
    QVERIFY2(seen.first() == BuildArea::Lock::Busy,
             "the area was free while the image was completed");
    QCOMPARE(diskFile(QStringLiteral("RunA")).right(64), motionFileTrailer());
    // And the area is free again once the download is over.
    BuildArea after(settings.programFolder, settings.buildAreaFolder);
    QCOMPARE(after.tryLock(), BuildArea::Lock::Held);
}

void TestDownloadEndToEnd::syntaxErrorFailsTheBuild()
{
    const FirmwareProject project(m_settings.buildAreaFolder);
    buildDialog dialog(nullptr, m_settings);
    // The program text handed over, spoiled on its way into the project.
    dialog.writeUserMain(QStringLiteral("#include \"vantrel.h\"\nvoid user_main()\n{\n"
                                        "    set_motor(1, 50)\n}\n"));
    loggedMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    dialog.startMake(QStringLiteral("RunA"), 0);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.statusText() != QStringLiteral("正在编译......"), 60000);
    qInstallMessageHandler(previous);

    QCOMPARE(dialog.statusText(), QStringLiteral("编译失败！"));
    QVERIFY2(dialog.detailText().startsWith(QStringLiteral("4:21: error:")),
             qPrintable(dialog.detailText()));
    QVERIFY(loggedMessages.join(QLatin1Char('\n'))
                .contains(QStringLiteral("../../../example/user_main.c:4:21: error:")));
    QVERIFY(!QFile::exists(project.imagePath(QStringLiteral("RunA"))));
    QVERIFY(QDir(m_settings.controllerDiskFolder).isEmpty());
}

void TestDownloadEndToEnd::missingToolchainIsNamed()
{
    // The real make, with the shell tools the project uses but without the
    // cross compiler on its PATH.
    const QString tools = m_folder->filePath(QStringLiteral("tools"));
    QVERIFY(QDir().mkpath(tools));
    for (const char* tool : {"sh", "mkdir", "rm"})
        QVERIFY(QFile::link(QStandardPaths::findExecutable(QString::fromLatin1(tool)),
                            tools + QLatin1Char('/') + QLatin1String(tool)));
    const QString make = m_folder->filePath(QStringLiteral("make-without-toolchain"));
    QVERIFY(writeFileBytes(make, "#!/bin/sh\nPATH=" + QFile::encodeName(tools) + " exec " +
                                     QFile::encodeName(m_settings.makeProgram) + " \"$@\"\n"));
    QVERIFY(QFile::setPermissions(make, QFile::ReadOwner | QFile::ExeOwner));
    BuildSettings settings = m_settings;
    settings.makeProgram = make;
    buildDialog dialog(nullptr, settings);
    dialog.writeUserMain(QStringLiteral("void user_main() {}\n"));
    dialog.startMake(QStringLiteral("RunA"), 0);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.statusText() != QStringLiteral("正在编译......"), 60000);
    QCOMPARE(dialog.statusText(), QStringLiteral("编译失败！"));
    QCOMPARE(dialog.detailText(),
             QStringLiteral("找不到编译工具 arm-none-eabi-gcc，请安装 ARM GCC 工具链"));
}

void TestDownloadEndToEnd::readOnlyProgramFolderBuildsInTheUsersArea()
{
    // As root, the download runs as "nobody" in a program folder that root
    // owns; otherwise as this user in a folder without write bits.
    QStringList asUser;
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    if (uid == 0)
    {
        const passwd* nobody = ::getpwnam("nobody");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (!nobody || setpriv.isEmpty())
            QSKIP("running as root without a \"nobody\" user or setpriv: cannot download as "
                  "another user");
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
        asUser = QStringList{setpriv, QStringLiteral("--reuid=%1").arg(uid),
                             QStringLiteral("--regid=%1").arg(gid),
                             QStringLiteral("--clear-groups"), QStringLiteral("--")};
    }
    const QString programFolder = m_folder->path();
    const FirmwareProject shipped(programFolder);
    QTemporaryDir user;
    const QString home = user.filePath(QStringLiteral("home"));
    const QString disk = user.filePath(QStringLiteral("disk"));
    const QString code = user.filePath(QStringLiteral("user_main.txt"));
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(disk));
    QVERIFY(writeFileBytes(code, taggedProgram("READ-ONLY-FOLDER")));
    for (const QString& path : {home, disk})
        QCOMPARE(::chown(QFile::encodeName(path).constData(), uid, gid), 0);
    QVERIFY(QFile::setPermissions(user.path(), ReadableFolder));
    QVERIFY(QFile::setPermissions(code, ReadableFile));
    chmodTree(programFolder, ReadableFolder, ReadableFile);
    struct WritableAgain // so that the temporary folder can go
    {
        QString folder;
        ~WritableAgain()
        {
            chmodTree(folder, ReadableFolder | QFile::WriteOwner, ReadableFile | QFile::WriteOwner);
        }
    } writableAgain{programFolder};

    PeerDownload peer(programFolder, home, disk, code, asUser);
    QCOMPARE(peer.finish(), 0);

    const QByteArray image = readFileBytes(QDir(disk).filePath(QStringLiteral("RunA.bin")));
    QVERIFY(image.size() > 57536 + 1024);
    QVERIFY(image.contains("READ-ONLY-FOLDER"));
    QCOMPARE(image.right(64), motionFileTrailer());
    // Built in the user's area under their cache folder; the program folder
    // got nothing.
    const QStringList areas =
        QDir(home + QStringLiteral("/stavlo/build")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(areas.size(), 1);
    const FirmwareProject area(home + QStringLiteral("/stavlo/build/") + areas.first());
    QVERIFY(readFileBytes(area.userMainPath()).contains("READ-ONLY-FOLDER"));
    QVERIFY(QFileInfo(area.imagePath(QStringLiteral("RunA"))).isFile());
    QVERIFY(!QFileInfo::exists(shipped.makeFolder() + QStringLiteral("/objects")));
    QVERIFY(!readFileBytes(shipped.userMainPath()).contains("READ-ONLY-FOLDER"));
}

void TestDownloadEndToEnd::twoProcessesNeverSwapPrograms()
{
    // Two windows of one user press download together, with one program
    // name: the area is shared, each disk must get its own window's program.
    QTemporaryDir user;
    const QString home = user.filePath(QStringLiteral("home"));
    const QStringList tags{QStringLiteral("PROGRAM-OF-WINDOW-ALPHA"),
                           QStringLiteral("PROGRAM-OF-WINDOW-BRAVO")};
    QStringList disks;
    QStringList codes;
    for (const QString& tag : tags)
    {
        disks << user.filePath(QStringLiteral("disk-") + tag);
        codes << user.filePath(tag + QStringLiteral(".c"));
        QVERIFY(QDir().mkpath(disks.last()));
        QVERIFY(writeFileBytes(codes.last(), taggedProgram(tag.toLatin1())));
    }
    // The first round also makes the area, from both sides at once.
    for (int round = 0; round < 3; ++round)
    {
        for (const QString& disk : disks)
            QFile::remove(QDir(disk).filePath(QStringLiteral("RunA.bin")));
        PeerDownload alpha(m_folder->path(), home, disks[0], codes[0]);
        PeerDownload bravo(m_folder->path(), home, disks[1], codes[1]);
        const int results[] = {alpha.finish(), bravo.finish()};
        const QString outputs[] = {alpha.output(), bravo.output()};
        for (int side = 0; side < 2; ++side)
        {
            QVERIFY2(results[side] == 0, qPrintable(outputs[side]));
            const QByteArray image =
                readFileBytes(QDir(disks[side]).filePath(QStringLiteral("RunA.bin")));
            QVERIFY2(image.contains(tags[side].toLatin1()), qPrintable(QString::number(round)));
            QVERIFY(!image.contains(tags[1 - side].toLatin1()));
            QCOMPARE(image.right(64), motionFileTrailer());
        }
    }
}

QTEST_MAIN(TestDownloadEndToEnd)
#include "tst_download_endtoend.moc"
