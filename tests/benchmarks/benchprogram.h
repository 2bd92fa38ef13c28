#pragma once

// What the canvas benchmarks share: a large program built the same way in
// each, timing by medians, and the resident memory of a process.

#include "ktprogramscene.h"
#include "ktprogramview.h"
#include "modulefactory.h"
#include "modulesid.h"
#include "programstate.h"
#include "supermodule.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPixmap>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <vector>

namespace bench
{
inline supermodule* addBlock(KTProgramView& view, int type)
{
    supermodule* block = createModuleById(type);
    view.programScene()->addItem(block);
    block->m_moduleKey = nextModuleKey;
    moduleMap.insert(nextModuleKey++, block);
    return block;
}

// The main chain repeats a group of 10 blocks with loops nested three deep:
// forward, speed, loop { turn, loop { wait, loop { sound, face } } }, stop.
inline void buildProject(KTProgramView& view, int blockCount)
{
    supermodule* main = view.mainStartModule();
    int blocks = 0;
    while (blocks + 10 <= blockCount)
    {
        main->appendModule(addBlock(view, ForwardModuleId));
        main->appendModule(addBlock(view, SpeedModuleId));
        supermodule* outer = addBlock(view, ForModuleId);
        main->appendModule(outer);
        supermodule* turn = addBlock(view, TurnLeftTimeModuleId);
        outer->insertLeftModule(turn);
        supermodule* middle = addBlock(view, LoopUntilTouchModuleId);
        turn->appendModule(middle);
        supermodule* wait = addBlock(view, WaitUntilInfraredModuleId);
        middle->insertLeftModule(wait);
        supermodule* inner = addBlock(view, LoopUntilInfraredModuleId);
        wait->appendModule(inner);
        supermodule* sound = addBlock(view, PianoModuleId);
        inner->insertLeftModule(sound);
        sound->appendModule(addBlock(view, ShuziModuleId));
        main->appendModule(addBlock(view, StopMovingModuleId));
        blocks += 10;
    }
    main->relayout();
}

inline double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

inline double elapsedMs(const std::function<void()>& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Resident memory of a process in MB (Linux); -1 when unknown.
inline double residentMb(const QString& pid = QStringLiteral("self"))
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
    {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// The open floor's block: nothing but its picture.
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

// The open floor: every element of the file read with its attributes, one
// painted item per block put where the block stood.
inline int floorOpen(const QByteArray& bytes, QGraphicsScene& scene, const QPixmap& picture)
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
} // namespace bench
