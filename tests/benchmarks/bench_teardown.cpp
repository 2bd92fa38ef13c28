// Closes and reopens canvases holding one long chain of 1,000, 10,000 and
// 40,000 blocks and prints the times; both should grow linearly with the
// number of blocks. Not a test: run it by hand.

#include "benchcanvas.h"
#include "ktprogramscene.h"
#include "ktprogramview.h"
#include "modulefactory.h"
#include "modulesid.h"
#include "programstate.h"
#include "supermodule.h"

#include <QElapsedTimer>

#include <cstdio>
#include <memory>

namespace
{
void buildChain(KTProgramView& view, int count)
{
    supermodule* last = view.mainStartModule();
    for (int i = 0; i < count; ++i)
    {
        supermodule* block = createModuleById(i % 2 ? ForwardModuleId : SpeedModuleId);
        view.programScene()->addItem(block);
        block->m_moduleKey = nextModuleKey;
        moduleMap.insert(nextModuleKey++, block);
        last->appendModule(block);
        last = block;
    }
    view.mainStartModule()->relayout();
}

double msSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char** argv)
{
    CanvasBench bench(argc, argv);

    std::printf("%8s %12s %12s\n", "blocks", "reopen ms", "teardown ms");
    for (int count : {1000, 10000, 40000})
    {
        const QString path = bench.filePath(QStringLiteral("chain%1.stvx").arg(count));
        auto view = std::make_unique<KTProgramView>();
        view->resize(1186, 674);
        buildChain(*view, count);
        view->saveFile(path);
        QCoreApplication::processEvents();

        // Reopening deletes the loaded chain and reads the same one again.
        QElapsedTimer timer;
        timer.start();
        const int result = view->loadFile(path);
        QCoreApplication::processEvents();
        const double reopen = msSince(timer);

        timer.restart();
        view.reset();
        QCoreApplication::processEvents();
        const double teardown = msSince(timer);
        std::printf("%8d %12.1f %12.1f%s\n", count, reopen, teardown,
                    result == 0 ? "" : "  (open failed)");
        std::fflush(stdout);
    }
    return 0;
}
