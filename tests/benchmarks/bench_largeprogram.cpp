// A large program on the canvas, every figure beside the one it is held to,
// in one run:
//  - one change (a 100-block paste, a step of dragging the pasted chain, the
//    paste's undo) with 500 and with 5,000 blocks on the canvas: the second
//    at most 3 times the first, so a change costs what it touches, not the
//    whole program;
//  - saving 5,000 blocks: at most 2 times the same document written through
//    a stream writer into a save file;
//  - opening them: at most 5 times reading the file with a stream reader into
//    one painted item per block;
//  - the resident memory of the real program (its main window, maximised)
//    with them loaded: under 80 MB.
// Times are medians of interleaved runs; ratios come from the same process,
// since absolute times on shared machines are noisy. Not a test: run it by
// hand (it starts the program as its own process for the memory figure;
// STAVLO_BENCH_PROGRAM names another build's program).

#include "benchcanvas.h"
#include "benchprogram.h"
#include "canvasevents.h"
#include "clipboard.h"
#include "clipboardchains.h"
#include "moduleundocommand.h"
#include "programcanvas.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSaveFile>
#include <QThread>
#include <QUndoStack>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <memory>

using namespace bench;

namespace
{
constexpr int SmallProgram = 500;
constexpr int LargeProgram = 5000;
constexpr int PastedBlocks = 100;
constexpr int Rounds = 7;
constexpr int EditsPerRound = 3;
constexpr int MoveSteps = 10;
constexpr int Repetitions = 9;
const QSize ViewSize(1186, 674);

struct EditTimes
{
    std::vector<double> paste, undo, move;
};

void settle()
{
    QCoreApplication::processEvents();
}

std::unique_ptr<KTProgramView> shownView()
{
    resetProgramGlobals();
    auto view = std::make_unique<KTProgramView>();
    view->resize(ViewSize);
    view->show();
    settle();
    return view;
}

// The clipboard text of a chain of count blocks, built and thrown away in
// the view.
QString chainText(KTProgramView& view, int count)
{
    supermodule* head = addBlock(view, ForwardModuleId);
    supermodule* last = head;
    for (int i = 1; i < count; ++i)
    {
        supermodule* block = addBlock(view, i % 2 ? SpeedModuleId : TurnLeftTimeModuleId);
        last->appendModule(block);
        last = block;
    }
    head->relayout();
    const QString text = clipboardchains::copyText(head);
    supermodule::deleteTree(head);
    return text;
}

// Pastes a chain under the start block, drags it a few steps across empty
// canvas and takes the paste back, timing each with the work it posted.
void measureEdits(int blockCount, const QString& pasted, EditTimes& times)
{
    auto view = shownView();
    buildProject(*view, blockCount);
    settle();
    const QPoint pastePoint(120, ViewSize.height() - 180);
    for (int edit = 0; edit < EditsPerRound; ++edit)
    {
        // A press on the canvas empties the clipboard of its blocks.
        ClipBoard::setData(QString::fromLatin1(ModulesMimeType), pasted);
        const QPointF at = view->mapToScene(pastePoint);
        times.paste.push_back(elapsedMs([&]() {
            view->pasteAt(int(at.x()), int(at.y()));
            settle();
        }));
        const auto* paste = lastPasteCommand(*view);
        supermodule* head = paste ? moduleMap.value(paste->headKey()) : nullptr;
        if (!head)
        {
            std::fprintf(stderr, "the paste built nothing\n");
            return;
        }
        QPoint grip = gripOf(*view, head);
        pressLeft(*view, grip);
        settle();
        // One sample is a short drag, so that the timer's grain does not count.
        times.move.push_back(elapsedMs([&]() {
                                 for (int step = 0; step < MoveSteps; ++step)
                                 {
                                     grip += QPoint(3, 2);
                                     moveLeft(*view, grip);
                                     settle();
                                 }
                             }) /
                             MoveSteps);
        releaseLeft(*view, grip);
        settle();
        times.undo.push_back(elapsedMs([&]() {
            view->undoStack()->undo();
            settle();
        }));
    }
}

// The save floor: the saved file's elements and attributes, read once,
// written again through a stream writer into a save file.
struct XmlEvent
{
    QString name; // empty: the end of an element
    QXmlStreamAttributes attributes;
};

std::vector<XmlEvent> readEvents(const QByteArray& bytes)
{
    std::vector<XmlEvent> events;
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
    {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement)
            events.push_back({reader.name().toString(), reader.attributes()});
        else if (token == QXmlStreamReader::EndElement)
            events.push_back({QString(), {}});
    }
    return events;
}

void floorSave(const QString& path, const std::vector<XmlEvent>& events)
{
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE vantrel>"));
    for (const XmlEvent& event : events)
    {
        if (event.name.isEmpty())
        {
            writer.writeEndElement();
            continue;
        }
        writer.writeStartElement(event.name);
        writer.writeAttributes(event.attributes);
    }
    writer.writeEndDocument();
    file.commit();
}

// Starts the real program on the project with its settings, log and update
// check kept away from the user's, waits until its memory stops growing and
// returns its resident memory in MB.
double programMemoryWithProject(const QString& project, const QString& home)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("STAVLO_UPDATE_BASE_URL"),
                       QStringLiteral("https://127.0.0.1:9"));
    for (const char* name : {"XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        environment.insert(QString::fromLatin1(name),
                           home + QLatin1Char('/') + QLatin1String(name));
    program.setProcessEnvironment(environment);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    // Another build's program may be named, to compare two builds.
    program.start(qEnvironmentVariable("STAVLO_BENCH_PROGRAM", QStringLiteral(STAVLO_BINARY)),
                  {project});
    if (!program.waitForStarted())
        return -1;
    const QString pid = QString::number(program.processId());
    // Settled: the same figure for a whole second, after the first second.
    double last = -1;
    int steady = 0;
    for (int sample = 0; sample < 300 && program.state() == QProcess::Running; ++sample)
    {
        QThread::msleep(100);
        const double now = residentMb(pid);
        steady = now == last ? steady + 1 : 0;
        last = now;
        if (sample >= 10 && steady >= 10)
            break;
    }
    program.kill();
    program.waitForFinished();
    return last;
}

void row(const char* what, double value, const char* unit, double reference,
         const char* referenceName, double limit)
{
    const double ratio = value / reference;
    std::printf("  %-34s %9.1f %-3s %-22s %9.1f %-3s ratio %5.2f (goal <= %.0f)%s\n", what, value,
                unit, referenceName, reference, unit, ratio, limit,
                ratio <= limit ? "" : "  MISSED");
}
} // namespace

int main(int argc, char** argv)
{
    CanvasBench bench(argc, argv);
    const QString projectPath = bench.filePath(QStringLiteral("large.stvx"));

    // One change, small and large program, rounds interleaved.
    QString pasted;
    {
        auto view = shownView();
        pasted = chainText(*view, PastedBlocks);
    }
    EditTimes small, large;
    for (int round = 0; round < Rounds; ++round)
    {
        measureEdits(SmallProgram, pasted, small);
        measureEdits(LargeProgram, pasted, large);
    }

    // Saving and opening the large program, each beside its floor.
    auto view = shownView();
    buildProject(*view, LargeProgram);
    settle();
    const int blocks = moduleMap.size() - 1;
    view->saveFile(projectPath);
    QFile file(projectPath);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    file.close();
    const std::vector<XmlEvent> events = readEvents(bytes);
    const QString floorPath = bench.filePath(QStringLiteral("floor.stvx"));
    const QString savedPath = bench.filePath(QStringLiteral("saved.stvx"));
    std::vector<double> save, saveFloor;
    for (int i = 0; i < Repetitions; ++i)
    {
        save.push_back(elapsedMs([&]() { view->saveFile(savedPath); }));
        saveFloor.push_back(elapsedMs([&]() { floorSave(floorPath, events); }));
    }

    const QPixmap picture(QStringLiteral(":/move/moveForward.png"));
    std::vector<double> open, openFloor;
    int result = -1;
    int floorItems = 0;
    for (int i = 0; i < Repetitions; ++i)
    {
        open.push_back(elapsedMs([&]() {
            result = view->loadFile(projectPath);
            settle();
        }));
        QGraphicsScene scene;
        QGraphicsView floorView(&scene);
        floorView.resize(ViewSize);
        floorView.show();
        settle();
        openFloor.push_back(elapsedMs([&]() {
            floorItems = floorOpen(bytes, scene, picture);
            settle();
        }));
    }
    // The start block stays out of moduleMap after a load.
    const int blocksRead = moduleMap.size();
    view.reset();

    const double programMemory = programMemoryWithProject(projectPath, bench.filePath("home"));

    std::printf("bench_largeprogram: %d blocks, file %d bytes, %d read back (%d floor items)\n",
                blocks, int(bytes.size()), blocksRead, floorItems);
    std::printf("  one change, with %d blocks beside %d (medians of %d):\n", LargeProgram,
                SmallProgram, int(small.paste.size()));
    row("paste of 100 blocks", median(large.paste), "ms", median(small.paste), "with 500", 3);
    row("its undo", median(large.undo), "ms", median(small.undo), "with 500", 3);
    row("a step of dragging it", median(large.move), "ms", median(small.move), "with 500", 3);
    std::printf("  the large program (medians of %d):\n", Repetitions);
    row("save", median(save), "ms", median(saveFloor), "stream writer", 2);
    row("open", median(open), "ms", median(openFloor), "painted items", 5);
    std::printf("  %-34s %9.1f MB (goal < 80)%s\n", "the program's memory, file open",
                programMemory, programMemory > 0 && programMemory < 80 ? "" : "  MISSED");
    return result == 0 && blocksRead == blocks ? 0 : 1;
}
