// The time from pressing download (the main window's download, as the
// toolbar's button starts it) to the image on the (stand-in) controller disk,
// against a bare compile and link of the same user_main.c with the
// same flags, both in this one run; prints the medians and their ratio. The
// goal is a ratio of at most 1.2: the build step (taking the user's build
// area, checking its stamp, writing, copying safely) should cost little
// beyond the compiler itself. The first download, into a fresh build area,
// is reported apart: it copies the project and compiles the runtime's own
// objects once. Given apart: the time after make's end (the image's checks
// and its copy to the disk), and the check of the up-to-date build area that
// each later download makes before make, timed alone. Not a test: run it by
// hand.
//   bench_download [repetitions]

#include "buildarea.h"
#include "builddialog.h"
#include "buildsettings.h"
#include "firmwareproject.h"
#include "ktprogramview.h"
#include "mainwindow.h"
#include "modulefactory.h"
#include "modulesid.h"
#include "programstate.h"
#include "supermodule.h"
#include "testfiles.h"
#include "variablekinds.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
constexpr int DefaultRepetitions = 7;
constexpr int AreaChecks = 50;
const char Name[] = "RunA";

void quietDebug(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A program of a few dozen blocks: what a lesson's program looks like.
void buildProgram(KTProgramView& view)
{
    const int types[] = {SpeedModuleId,          MoveForwardTimeModuleId, PianoModuleId,
                         FuhaoModuleId,          TurnLeftTimeModuleId,    HelloModuleId,
                         WaitUntilTouchModuleId, ShuziModuleId,           StopMovingModuleId};
    supermodule* last = view.mainStartModule();
    for (int round = 0; round < 4; ++round)
    {
        for (int type : types)
        {
            supermodule* block = createModuleById(type);
            view.scene()->addItem(block);
            last->insertModule(block);
            last = block;
        }
    }
}

// The compiler commands make runs for user_main.o and the link, as make
// would print them: the same flags by construction.
QList<QStringList> bareCommands(const QString& makeFolder)
{
    QProcess make;
    make.setWorkingDirectory(makeFolder);
    make.start(QStringLiteral("make"),
               {QStringLiteral("-n"), QStringLiteral("-B"), QStringLiteral("TARGET_NAME=Bare"),
                QStringLiteral("USER_TASK_NUMBER=0")});
    make.waitForFinished(60000);
    QList<QStringList> commands;
    for (const QString& line : QString::fromUtf8(make.readAllStandardOutput()).split('\n'))
    {
        const QStringList words = line.simplified().split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty() || !words.first().endsWith(QStringLiteral("gcc")))
            continue;
        if (words.contains(QStringLiteral("objects/user_main.o")) &&
            words.contains(QStringLiteral("-c")))
            commands.prepend(words);
        else if (words.contains(QStringLiteral("objects/Bare.elf")))
            commands.append(words);
    }
    return commands;
}

double runBare(const QList<QStringList>& commands, const QString& makeFolder)
{
    QElapsedTimer timer;
    timer.start();
    for (const QStringList& command : commands)
    {
        QProcess step;
        step.setWorkingDirectory(makeFolder);
        step.start(command.first(), command.mid(1));
        if (!step.waitForFinished(120000) || step.exitCode() != 0)
        {
            std::fprintf(stderr, "bare step failed: %s\n%s\n", qPrintable(command.join(' ')),
                         step.readAllStandardError().constData());
            return -1;
        }
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

struct DownloadTimes
{
    double total = -1; // pressing download to the image on the disk
    double make = -1;  // pressing download to make's end
};

DownloadTimes runDownload(MainWindow& window, const QString& diskFile)
{
    QFile::remove(diskFile);
    QElapsedTimer timer;
    DownloadTimes times;
    // Find the modal dialog once, then only listen: a polling loop would
    // take a core from the compiler.
    QTimer find;
    QObject::connect(&find, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<buildDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        find.stop();
        QObject::connect(
            &dialog->makeProcess(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
            dialog, [&, dialog](int exitCode) {
                times.make = double(timer.nsecsElapsed()) / 1e6;
                if (exitCode == 0)
                    return;
                std::fprintf(stderr, "build failed: %s\n", qPrintable(dialog->detailText()));
                dialog->close();
            });
        // Runs after the dialog's own handler has copied the image.
        QObject::connect(&dialog->watcher(), &QThread::finished, dialog, [&, dialog] {
            if (dialog->statusText() == QStringLiteral("下载成功！"))
                times.total = double(timer.nsecsElapsed()) / 1e6;
            else
                std::fprintf(stderr, "download failed: %s %s\n", qPrintable(dialog->statusText()),
                             qPrintable(dialog->detailText()));
            dialog->close();
        });
    });
    find.start(1);
    timer.start();
    window.onDownLoad();
    if (!QFile::exists(diskFile))
        times.total = -1;
    return times;
}

// Times the check a later download makes of its up-to-date build area.
std::vector<double> areaCheckTimes(const BuildSettings& settings)
{
    std::vector<double> times;
    BuildArea area(settings.programFolder, settings.buildAreaFolder);
    if (area.tryLock() != BuildArea::Lock::Held)
        return times;
    for (int i = 0; i < AreaChecks; ++i)
    {
        QElapsedTimer timer;
        timer.start();
        if (area.prepare() != BuildArea::Problem::None)
            return {};
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return times;
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window's settings, recent files and update check stay away from
    // the user's.
    QTemporaryDir home;
    for (const char* name : {"XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        qputenv(name, QFile::encodeName(home.filePath(QLatin1String(name))));
    qputenv("STAVLO_UPDATE_BASE_URL", "https://127.0.0.1:9");
    QApplication app(argc, argv);
    qInstallMessageHandler(quietDebug);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : DefaultRepetitions;

    QTemporaryDir folder;
    if (!copyFirmwareProject(QStringLiteral(STAVLO_FIRMWARE_PROJECT_DIR), folder.path()))
    {
        std::fprintf(stderr, "no firmware project at %s (build firmware_project)\n",
                     STAVLO_FIRMWARE_PROJECT_DIR);
        return 1;
    }
    const BuildSettings settings = programFolderSettings(folder.path());
    const FirmwareProject project(settings.buildAreaFolder);

    MainWindow window;
    window.setDownloadSettings([settings] { return settings; });
    buildProgram(*window.programView());
    // The toolbar's name starts as the default one.
    const QString diskFile =
        QDir(settings.controllerDiskFolder).filePath(QLatin1String(Name) + ".bin");

    // A first download makes the build area and builds the runtime's own
    // objects once, as any user's first download does; both sides then
    // compile user_main.c.
    const DownloadTimes first = runDownload(window, diskFile);
    if (first.total < 0)
        return 1;
    const QList<QStringList> bare = bareCommands(project.makeFolder());
    if (bare.size() != 2)
    {
        std::fprintf(stderr, "could not read the compile and link commands from make\n");
        return 1;
    }

    std::vector<double> downloads;
    std::vector<double> makes;
    std::vector<double> afterMakes;
    std::vector<double> bares;
    for (int i = 0; i < repetitions; ++i)
    {
        const DownloadTimes d = runDownload(window, diskFile);
        const double b = runBare(bare, project.makeFolder());
        if (d.total < 0 || b < 0)
            return 1;
        downloads.push_back(d.total);
        makes.push_back(d.make);
        afterMakes.push_back(d.total - d.make);
        bares.push_back(b);
    }
    const std::vector<double> checks = areaCheckTimes(settings);
    if (checks.empty())
    {
        std::fprintf(stderr, "the build area could not be checked\n");
        return 1;
    }
    // The machine is shared: the minimum shows the cost of the work itself,
    // the median what a user waits on a busy machine.
    const auto least = [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    };
    std::printf("first download, fresh build area: %7.1f ms (make %7.1f ms)\n", first.total,
                first.make);
    std::printf("runs: %d\n", repetitions);
    std::printf("later downloads:    median %7.1f ms, min %7.1f ms\n", median(downloads),
                least(downloads));
    std::printf("  of which make:    median %7.1f ms, min %7.1f ms\n", median(makes), least(makes));
    std::printf("  after make:       median %7.1f ms, min %7.1f ms\n", median(afterMakes),
                least(afterMakes));
    std::printf("area check alone:   median %7.2f ms, min %7.2f ms (%d checks)\n", median(checks),
                least(checks), AreaChecks);
    std::printf("bare compile+link:  median %7.1f ms, min %7.1f ms\n", median(bares), least(bares));
    std::printf("ratio: median %.2f, min %.2f (goal <= 1.20)\n", median(downloads) / median(bares),
                least(downloads) / least(bares));
    return 0;
}
