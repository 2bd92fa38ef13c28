// One window's download, in a process of its own: builds the program text in
// the given file with the given program folder, the user's own build area
// (from XDG_CACHE_HOME) and the stand-in disk from STAVLO_CONTROLLER_DISK.
//   download_peer <program folder> <user_main.c text file> <program name>
// Prints "waiting for the build area" once another build holds the area, and
// at the end the dialog's status and detail lines; exit code 0 for a success.

#include "buildsettings.h"
#include "motiondata.h"
#include "programdownload.h"
#include "programimage.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace
{
constexpr int PollMs = 20;
constexpr int PatienceMs = 240000;
const QString WaitingText = QStringLiteral("等待另一个窗口的编译结束……");
const QStringList FinalTexts = {QStringLiteral("下载成功！"), QStringLiteral("下载失败！"),
                                QStringLiteral("编译失败！"), QStringLiteral("控制器连接失败！")};
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: download_peer <program folder> <user_main.c> <name>\n");
        return 2;
    }
    QFile code(QString::fromLocal8Bit(argv[2]));
    if (!code.open(QIODevice::ReadOnly))
        return 2;
    BuildSettings settings = BuildSettings::defaults();
    settings.programFolder = QString::fromLocal8Bit(argv[1]);

    // The dialog runs modally: close it once it shows its result.
    QString status;
    QString detail;
    bool toldWaiting = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<buildDialog*>(QApplication::activeModalWidget());
        if (dialog && !toldWaiting && dialog->detailText() == WaitingText)
        {
            toldWaiting = true;
            std::printf("waiting for the build area\n");
            std::fflush(stdout);
        }
        if (dialog && FinalTexts.contains(dialog->statusText()))
        {
            status = dialog->statusText();
            detail = dialog->detailText();
            dialog->close();
        }
    });
    watch.start(PollMs);
    QTimer::singleShot(PatienceMs, [] {
        if (auto* dialog = QApplication::activeModalWidget())
            dialog->close();
    });

    MotionData motion;
    runProgramDownload(QString::fromLocal8Bit(argv[3]), QString::fromUtf8(code.readAll()), 0,
                       settings, [&motion](const QString& imagePath) {
                           return appendMotionDataAndTrailer(imagePath, motion);
                       });
    std::printf("%s\n%s\n", status.toUtf8().constData(), detail.toUtf8().constData());
    return status == QStringLiteral("下载成功！") ? 0 : 1;
}
