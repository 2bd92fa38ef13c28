// Lays out and assembles the code of programs of 100, 1,000 and 5,000 blocks
// in three shapes and prints the median times. A user should never wait on
// the canvas: the goal is under 50 ms for 1,000 blocks. Not a test: run it by
// hand on the machine whose speed matters.

#include "codeassembly.h"
#include "ktprogramscene.h"
#include "ktprogramview.h"
#include "modulefactory.h"
#include "modulesid.h"
#include "paletteblocks.h"
#include "programstate.h"
#include "supermodule.h"
#include "variablekinds.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace
{

constexpr int Sizes[] = {100, 1000, 5000};
constexpr int Repetitions = 7;

// Plain blocks the chains cycle through.
constexpr int PlainTypes[] = {ForwardModuleId, MoveWaitModuleId, StopMovingModuleId, FuhaoModuleId,
                              PianoModuleId};

void quietDebug(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Linking blocks writes a debug line per link.
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

class Program
{
public:
    Program()
    {
        programHeadList.clear();
        taskHeadList.clear();
        moduleMap.clear();
        nextModuleKey = 1;
        m_view = std::make_unique<KTProgramView>();
        m_last = m_view->mainStartModule();
    }

    KTProgramView& view() { return *m_view; }
    supermodule* start() { return m_view->mainStartModule(); }

    supermodule* make(int type)
    {
        supermodule* block = createModuleById(type);
        m_view->programScene()->addItem(block);
        ++m_blocks;
        return block;
    }

    // Appends to the main chain without a layout.
    void append(supermodule* block)
    {
        m_last->appendModule(block);
        m_last = block;
    }

    int blocks() const { return m_blocks; }

private:
    std::unique_ptr<KTProgramView> m_view;
    supermodule* m_last = nullptr; // not owned: an item of the scene
    int m_blocks = 0;
};

// main -> plain, plain, ...
void buildChain(Program& program, int size)
{
    for (int i = 0; i < size; ++i)
        program.append(program.make(PlainTypes[i % std::size(PlainTypes)]));
}

// main -> for { while(touch) { while(infrared) { plain } } } -> for ... :
// loops nested three deep, four blocks a group.
void buildNested(Program& program, int size)
{
    for (int i = 0; i + 4 <= size; i += 4)
    {
        supermodule* outer = program.make(ForModuleId);
        supermodule* middle = program.make(LoopUntilTouchModuleId);
        supermodule* inner = program.make(LoopUntilInfraredModuleId);
        program.append(outer);
        outer->m_left = middle;
        middle->m_parent = outer;
        middle->m_left = inner;
        inner->m_parent = middle;
        supermodule* plain = program.make(PlainTypes[(i / 4) % std::size(PlainTypes)]);
        inner->m_left = plain;
        plain->m_parent = inner;
    }
}

// main -> for { for { for { ... { plain } ... } } }: every loop inside the
// one before, the worst case for both layout and indentation.
void buildTower(Program& program, int size)
{
    supermodule* outer = program.make(ForModuleId);
    program.append(outer);
    for (int i = 1; i < size - 1; ++i)
    {
        supermodule* loop = program.make(ForModuleId);
        outer->m_left = loop;
        loop->m_parent = outer;
        outer = loop;
    }
    supermodule* plain = program.make(ForwardModuleId);
    outer->m_left = plain;
    plain->m_parent = outer;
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

// A drop right behind the start block: the new block goes in, the whole
// chain behind it moves. The link is undone untimed.
double dropMs(Program& program)
{
    supermodule* start = program.start();
    return medianMs([&] {
        supermodule* block = program.make(ForwardModuleId);
        supermodule* behind = start->m_next;
        start->insertModule(block);
        start->m_next = behind;
        behind->m_parent = start;
        block->m_next = nullptr;
        delete block;
    });
}

struct Shape
{
    const char* name;
    void (*build)(Program&, int);
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietDebug);
    QApplication app(argc, argv);
    buildPaletteTables();
    initVariableKinds();

    const Shape shapes[] = {
        {"chain", buildChain}, {"nested 3 deep", buildNested}, {"tower", buildTower}};

    // Linear growth shows as a steady last column.
    std::printf("%-14s %6s %10s %12s %10s %12s %8s %16s\n", "shape", "blocks", "layout ms",
                "assembly ms", "drop ms", "text chars", "lines", "both us/block");
    for (const Shape& shape : shapes)
    {
        for (int size : Sizes)
        {
            Program program;
            shape.build(program, size);
            const int blocks = program.blocks();
            // The start block moves a pixel each time, so every block moves:
            // a layout that finds everything in place costs next to nothing.
            qreal shift = 1;
            const double layout = medianMs([&] {
                program.start()->moveBy(shift, 0);
                shift = -shift;
                program.start()->relayout();
            });
            QString text;
            const double assembly =
                medianMs([&] { text = program.view().fullProgramCode(CodeModeC); });
            const double drop = dropMs(program);
            std::printf("%-14s %6d %10.2f %12.2f %10.2f %12lld %8d %16.2f\n", shape.name, blocks,
                        layout, assembly, drop, qint64(text.size()),
                        int(text.count(QLatin1Char('\n'))), (layout + assembly) * 1000 / blocks);
            std::fflush(stdout);
        }
    }
    return 0;
}
