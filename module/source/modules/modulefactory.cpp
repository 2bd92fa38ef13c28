/*
 * Maps a block type id to a newly built block. It looks up the catalogue row (palette strings) and
 * the factory row (constructor), builds the block, and makes its collision items. createModuleById
 * and createSavedModule differ only in which catalogue list they search first. Both end in
 * createModule.
 */
#include "modulefactory.h"

#include "modulexml.h"
#include "paletteblocks.h"
#include "supermodule.h"

#include "animalmodule.h"
#include "backforwardmodule.h"
#include "biaoqingmodule.h"
#include "closeallmodule.h"
#include "closeonemodule.h"
#include "expressiontwomodule.h"
#include "forevermodule.h"
#include "formodule.h"
#include "forwardmodule.h"
#include "fuhaomodule.h"
#include "hellomodule.h"
#include "loopuntiinfraredmodule.h"
#include "loopuntitouchmodule.h"
#include "mainmodule.h"
#include "motoranticlockwisemodule.h"
#include "motoranticlockwisetimemodule.h"
#include "motorclockwisemodule.h"
#include "motorclockwisetimemodule.h"
#include "movebackwardtimemodule.h"
#include "moveforwardtimemodule.h"
#include "movewaitmodule.h"
#include "pianomodule.h"
#include "shuzimodule.h"
#include "singlemotorstop.h"
#include "speedmodule.h"
#include "steeringenginemodule.h"
#include "stopmovingmodule.h"
#include "trafficmodule.h"
#include "turnleftmodule.h"
#include "turnlefttimemodule.h"
#include "turnrightmodule.h"
#include "turnrighttimemodule.h"
#include "waituntiinfraredmodule.h"
#include "waituntitouchmodule.h"
#include "yunsuanmodule.h"
#include "zimumodule.h"

#include <QDebug>

namespace
{
using Maker = supermodule* (*)(int, const QString&, const QString&, const QString&);

// One instantiation per block class gives every row the same Maker signature.
template <typename Block>
supermodule* make(int type, const QString& iconPath, const QString& imagePath,
                  const QString& caption)
{
    return new Block(type, iconPath, imagePath, caption);
}

// Pairs a type id with the function that builds its class.
struct FactoryRow
{
    int type;
    Maker maker; // null: the id is known but its class is not built into this program
};

// One row per block type id; exactly the ids of the block catalogue.
constexpr FactoryRow FactoryRows[] = {
    {MainProgramId, &make<mainModule>},

    {SpeedModuleId, &make<speedmodule>},
    {MoveWaitModuleId, &make<moveWaitModule>},
    {BackforwardModuleId, &make<backforwardModule>},
    {ForwardModuleId, &make<forwardModule>},
    {MoveForwardTimeModuleId, &make<moveForwardTimeModule>},
    {StopMovingModuleId, &make<stopMovingModule>},
    {TurnleftModuleId, &make<turnleftModule>},
    {SteeringEngineModuleId, &make<steeringenginemodule>},
    {TurnrightModuleId, &make<turnrightModule>},
    {MotorAntiClockwiseModuleId, &make<motorAntiClockwiseModule>},
    {MotorClockwiseModuleId, &make<motorClockwiseModule>},
    {MotorAntiClockwiseTimeModuleId, &make<motorAntiClockwiseTimeModule>},
    {MotorClockwiseTimeModuleId, &make<motorClockwiseTimeModule>},
    {SingleMotorStopId, &make<singleMotorStop>},
    {MoveBackwardTimeModuleId, &make<moveBackwardTimeModule>},
    {TurnLeftTimeModuleId, &make<turnLeftTimeModule>},
    {TurnRightTimeModuleId, &make<turnRightTimeModule>},

    {ForModuleId, &make<forModule>},
    {ForeverModuleId, &make<foreverModule>},
    {LoopUntilInfraredModuleId, &make<loopuntiinfraredModule>},
    {LoopUntilTouchModuleId, &make<loopuntiTouchModule>},
    {WaitUntilInfraredModuleId, &make<waituntiinfraredModule>},
    {WaitUntilTouchModuleId, &make<waituntiTouchModule>},

    {PianoModuleId, &make<pianoModule>},
    {AnimalModuleId, &make<animalModule>},
    {BiaoqingModuleId, &make<biaoqingModule>},
    {HelloModuleId, &make<helloModule>},
    {TrafficModuleId, &make<trafficModule>},

    {FuhaoModuleId, &make<fuhaoModule>},
    {CloseOneModuleId, &make<closeOneModule>},
    {ShuziModuleId, &make<shuziModule>},
    {ExpressionTwoModuleId, &make<expressionTwoModule>},
    {CloseAllModuleId, &make<closeAllModule>},
    {YunsuanModuleId, &make<yunsuanModule>},
    {ZimuModuleId, &make<zimuModule>},
};

// Linear scan. The first row with a matching type wins.
const FactoryRow* findRow(int type)
{
    for (const FactoryRow& row : FactoryRows)
    {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

// Linear scan over one catalogue list. Returns a pointer into that list.
const PaletteBlock* findCatalogueRow(const QVector<PaletteBlock>& catalogue, int type)
{
    for (const PaletteBlock& row : catalogue)
    {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}
} // namespace

supermodule* createModule(int type, const QString& iconPath, const QString& imagePath,
                          const QString& caption)
{
    const FactoryRow* row = findRow(type);
    // Ids without a row, such as TaskHeadId and the subprogram range, end here.
    if (!row)
    {
        qWarning() << "no block of type" << type;
        return nullptr;
    }
    if (!row->maker)
    {
        qWarning() << "block type" << type << "has no class in this program";
        return nullptr;
    }
    supermodule* block = row->maker(type, iconPath, imagePath, caption);
    // Called after construction has finished, so the virtual call reaches the subclass's override.
    block->createCollisionItems();
    return block;
}

supermodule* createModuleById(int type)
{
    // extraPaletteBlocks is searched first, so its strings win when both lists hold the type.
    const PaletteBlock* row = findCatalogueRow(extraPaletteBlocks, type);
    if (!row)
        row = findCatalogueRow(paletteBlocks, type);
    if (!row)
    {
        qWarning() << "no catalogue row for block type" << type;
        return nullptr;
    }
    return createModule(row->type, row->icon, row->icon2, row->label);
}

supermodule* createSavedModule(const QDomElement& element)
{
    // A missing or malformed "id" reads as 0, which is MainProgramId.
    const int type = modulexml::readInt(element, QStringLiteral("id"));
    const PaletteBlock* row = findCatalogueRow(paletteBlocks, type);
    // The order is the reverse of createModuleById's: paletteBlocks first. A program root
    // ("proroot" 1) never falls back to extraPaletteBlocks.
    if (!row && element.attribute(QStringLiteral("proroot")) != QLatin1String("1"))
        row = findCatalogueRow(extraPaletteBlocks, type);
    // A missing row gives null here without a warning. createModule still warns if it fails.
    return row ? createModule(row->type, row->icon, row->icon2, row->label) : nullptr;
}
