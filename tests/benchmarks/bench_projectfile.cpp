// Saves and opens a 5,000-block project through the program view, shown as
// the program shows it, and prints the median times of saving, opening and
// each phase of opening, beside a floor measured in the same run: the file
// read by a stream reader and the same blocks as bare items that paint their
// picture. Also the resident memory with the project loaded. Targets: open
// at most 5 times the floor and under 200 ms, clearing under 50 ms, memory
// under 80 MB. Not a test: run it by hand on the machine whose speed matters.

#include "benchcanvas.h"
#include "benchprogram.h"
#include "ktprogramscene.h"
#include "ktprogramview.h"
#include "modulefactory.h"
#include "modulesid.h"
#include "programstate.h"
#include "projectfile.h"
#include "projecttext.h"
#include "supermodule.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPixmap>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace bench;

namespace
{
constexpr int BlockCount = 5000;
constexpr int Repetitions = 7;

double medianMs(const std::function<void()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < Repetitions; ++i)
        times.push_back(elapsedMs(run));
    return median(times);
}
} // namespace

int main(int argc, char** argv)
{
    CanvasBench bench(argc, argv);
    const QString path = bench.filePath(QStringLiteral("bench.stvx"));

    KTProgramView view;
    view.resize(1186, 674);
    view.show();
    QCoreApplication::processEvents();
    const double emptyMemory = residentMb();
    buildProject(view, BlockCount);
    const int blocks = moduleMap.size() - 1;

    const double save = medianMs([&]() { view.saveFile(path); });
    const qint64 size = QFileInfo(path).size();
    if (argc > 1)
        QFile::copy(path, QString::fromLocal8Bit(argv[1]));
    int result = -1;
    // Opening ends when the work the load posted (polishing new items,
    // indexing the scene, the first paint) is done, as the program's event
    // loop does right after; back-to-back loads without it would pile that
    // work up.
    QCoreApplication::processEvents();
    const double open = medianMs([&]() {
        result = view.loadFile(path);
        QCoreApplication::processEvents();
    });
    const int blocksRead = moduleMap.size();
    const double loadedMemory = residentMb();

    // Where opening spends its time, phase by phase, as loadFile does it.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    std::vector<double> parse, clear, build, settle;
    for (int i = 0; i < Repetitions; ++i)
    {
        projectfile::ProjectSource source;
        parse.push_back(elapsedMs([&]() { source = projectfile::openProject(bytes); }));
        clear.push_back(elapsedMs([&]() {
            view.resetProgram();
            view.clearScene();
        }));
        build.push_back(elapsedMs([&]() {
            if (!source.plainText.isNull())
                projectfile::readPlainProgram(source.plainText, view.programScene(),
                                              view.mainStartModule());
            else
                projectfile::readProgram(source.doc, view.programScene(), view.mainStartModule());
            view.OnSwitchProgram(modulesId(MainProgramId));
        }));
        settle.push_back(elapsedMs([]() { QCoreApplication::processEvents(); }));
    }

    // The floor, in a scene of its own shown in a view of the same size.
    const QPixmap picture(QStringLiteral(":/move/moveForward.png"));
    std::vector<double> floorTimes;
    int floorItems = 0;
    for (int i = 0; i < Repetitions; ++i)
    {
        QGraphicsScene scene;
        QGraphicsView floorView(&scene);
        floorView.resize(1186, 674);
        floorView.show();
        QCoreApplication::processEvents();
        floorTimes.push_back(elapsedMs([&]() {
            floorItems = floorOpen(bytes, scene, picture);
            QCoreApplication::processEvents();
        }));
    }
    const double floor = median(floorTimes);

    std::printf("bench_projectfile: %d blocks, file %lld bytes\n", blocks,
                static_cast<long long>(size));
    std::printf("  save: %.1f ms (median of %d)\n", save, Repetitions);
    std::printf("  open: %.1f ms (median of %d), result %d, %d blocks read\n", open, Repetitions,
                result, blocksRead);
    std::printf("  phases (medians): parse and check %.1f ms, clear the canvas %.1f ms, "
                "build %.1f ms, posted events %.1f ms\n",
                median(parse), median(clear), median(build), median(settle));
    std::printf("  floor: %.1f ms (%d painted items); open / floor = %.1f\n", floor, floorItems,
                open / floor);
    std::printf("  resident memory: %.1f MB with the project loaded (%.1f MB with an empty "
                "canvas)\n",
                loadedMemory, emptyMemory);
    return result == 0 && blocksRead == blocks ? 0 : 1;
}
