// Saves and opens a 5,000-block project through the program view and prints
// the median times of each (target: under 200 ms each). Not a test: run it by
// hand on the machine whose speed matters.

#include "ktprogramscene.h"
#include "ktprogramview.h"
#include "modulefactory.h"
#include "modulesid.h"
#include "paletteblocks.h"
#include "programstate.h"
#include "projectfile.h"
#include "recentfiles.h"
#include "supermodule.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{
constexpr int BlockCount = 5000;
constexpr int Repetitions = 7;

supermodule* add(KTProgramView& view, int type)
{
    supermodule* block = createModuleById(type);
    view.programScene()->addItem(block);
    block->m_moduleKey = nextModuleKey;
    moduleMap.insert(nextModuleKey++, block);
    return block;
}

// The main chain repeats a group of 10 blocks with loops nested three deep:
// forward, speed, loop { turn, loop { wait, loop { sound, face } } }, stop.
void buildProject(KTProgramView& view)
{
    supermodule* main = view.mainStartModule();
    int blocks = 0;
    while (blocks + 10 <= BlockCount)
    {
        main->appendModule(add(view, ForwardModuleId));
        main->appendModule(add(view, SpeedModuleId));
        supermodule* outer = add(view, ForModuleId);
        main->appendModule(outer);
        supermodule* turn = add(view, TurnLeftTimeModuleId);
        outer->insertLeftModule(turn);
        supermodule* middle = add(view, LoopUntilTouchModuleId);
        turn->appendModule(middle);
        supermodule* wait = add(view, WaitUntilInfraredModuleId);
        middle->insertLeftModule(wait);
        supermodule* inner = add(view, LoopUntilInfraredModuleId);
        wait->appendModule(inner);
        supermodule* sound = add(view, PianoModuleId);
        inner->insertLeftModule(sound);
        sound->appendModule(add(view, ShuziModuleId));
        main->appendModule(add(view, StopMovingModuleId));
        blocks += 10;
    }
    main->relayout();
}

double medianMs(const std::function<void()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < Repetitions; ++i)
    {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program logs at "info"; the blocks' debug lines are not written.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    qRegisterMetaType<modulesId>("modulesId");
    buildPaletteTables();

    QTemporaryDir dir;
    recentfiles::setDataFolder(dir.path());
    const QString path = dir.filePath(QStringLiteral("bench.stvx"));

    KTProgramView view;
    view.resize(1186, 674);
    buildProject(view);
    const int blocks = moduleMap.size() - 1;

    const double save = medianMs([&]() { view.saveFile(path); });
    const qint64 size = QFileInfo(path).size();
    int result = -1;
    // Opening ends when the work the load posted (polishing the new items and
    // their buttons, indexing the scene) is done, as the program's event loop
    // does right after; back-to-back loads without it would pile that work up.
    QCoreApplication::processEvents();
    const double open = medianMs(
        [&]()
        {
            result = view.loadFile(path);
            QCoreApplication::processEvents();
        });

    // Where opening spends its time.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    QDomDocument doc;
    const double parse = medianMs(
        [&]()
        {
            doc = QDomDocument();
            projectfile::parseProject(bytes, &doc, nullptr);
        });
    QElapsedTimer timer;
    timer.start();
    view.resetProgram();
    view.clearScene();
    const double clear = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    view.loadDocument(doc);
    const double build = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    QCoreApplication::processEvents();
    const double settle = double(timer.nsecsElapsed()) / 1e6;

    std::printf("bench_projectfile: %d blocks, file %lld bytes\n", blocks, static_cast<long long>(size));
    std::printf("  save: %.1f ms (median of %d)\n", save, Repetitions);
    std::printf("  open: %.1f ms (median of %d), result %d, %d blocks read\n", open, Repetitions,
                result, int(moduleMap.size()));
    std::printf("  of which: parse and check %.1f ms, clear the canvas %.1f ms, build %.1f ms, "
                "posted events %.1f ms\n",
                parse, clear, build, settle);
    return result == 0 && moduleMap.size() == blocks ? 0 : 1;
}
