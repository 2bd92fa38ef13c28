// Saves and opens a 5,000-block project through the program view, shown as
// the program shows it, and prints the median times of saving, opening and
// each phase of opening, beside a floor measured in the same run: the file
// read by a stream reader and the same blocks as bare items that paint their
// picture. Also the resident memory with the project loaded. Targets: open
// at most 5 times the floor and under 200 ms, clearing under 50 ms, memory
// under 80 MB. Not a test: run it by hand on the machine whose speed matters.

#include "benchcanvas.h"
#include "ktprogramscene.h"
#include "ktprogramview.h"
#include "modulefactory.h"
#include "modulesid.h"
#include "programstate.h"
#include "projectfile.h"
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

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double elapsedMs(const std::function<void()>& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return double(timer.nsecsElapsed()) / 1e6;
}

double medianMs(const std::function<void()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < Repetitions; ++i)
        times.push_back(elapsedMs(run));
    return median(times);
}

// Resident memory of this process in MB (Linux).
double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
    {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// The floor: a block that is nothing but its picture.
class PictureItem : public QGraphicsItem
{
public:
    explicit PictureItem(const QPixmap& picture) : m_picture(picture) {}
    QRectF boundingRect() const override { return QRectF(m_picture.rect()); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
};

// Reads every element with its attributes and puts one painted item per
// block into the scene, where the block stood.
int floorOpen(const QByteArray& bytes, QGraphicsScene& scene, const QPixmap& picture)
{
    QXmlStreamReader reader(bytes);
    int items = 0;
    while (!reader.atEnd())
    {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() != QLatin1String("module"))
            continue;
        auto* item = new PictureItem(picture);
        scene.addItem(item);
        item->setPos(attributes.value(QLatin1String("x")).toDouble(),
                     attributes.value(QLatin1String("y")).toDouble());
        ++items;
    }
    return items;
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
    buildProject(view);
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
    const double open = medianMs(
        [&]()
        {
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
        QDomDocument doc;
        parse.push_back(elapsedMs([&]() { projectfile::parseProject(bytes, &doc, nullptr); }));
        clear.push_back(elapsedMs(
            [&]()
            {
                view.resetProgram();
                view.clearScene();
            }));
        build.push_back(elapsedMs(
            [&]()
            {
                projectfile::readProgram(doc, view.programScene(), view.mainStartModule());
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
        floorTimes.push_back(elapsedMs(
            [&]()
            {
                floorItems = floorOpen(bytes, scene, picture);
                QCoreApplication::processEvents();
            }));
    }
    const double floor = median(floorTimes);

    std::printf("bench_projectfile: %d blocks, file %lld bytes\n", blocks, static_cast<long long>(size));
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
