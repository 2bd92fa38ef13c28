#pragma once

#include <QMetaType>

// Block type ids: the value saved as a block's "id" attribute and carried in
// the switch-program signal. Gaps in the ranges are ids no block class uses.
enum modulesId : int
{
    MainProgramId = 0,

    SpeedModuleId = 100,
    MoveWaitModuleId = 101,
    BackforwardModuleId = 102,
    ForwardModuleId = 103,
    MoveForwardTimeModuleId = 104,
    StopMovingModuleId = 105,
    TurnleftModuleId = 106,
    SteeringEngineModuleId = 107,
    TurnrightModuleId = 109,
    MotorAntiClockwiseModuleId = 110,
    MotorClockwiseModuleId = 111,
    MotorAntiClockwiseTimeModuleId = 112,
    MotorClockwiseTimeModuleId = 113,
    SingleMotorStopId = 117,
    MoveBackwardTimeModuleId = 118,
    TurnLeftTimeModuleId = 119,
    TurnRightTimeModuleId = 120,

    ForModuleId = 301,
    ForeverModuleId = 303,
    LoopUntilInfraredModuleId = 306,
    LoopUntilTouchModuleId = 307,
    WaitUntilInfraredModuleId = 308,
    WaitUntilTouchModuleId = 309,

    TaskHeadId = 401,
    FirstSubProgramId = 404,
    LastSubProgramId = 433,

    PianoModuleId = 800,
    AnimalModuleId = 801,
    BiaoqingModuleId = 802,
    HelloModuleId = 803,
    TrafficModuleId = 804,

    FuhaoModuleId = 900,
    CloseOneModuleId = 901,
    ShuziModuleId = 902,
    ExpressionTwoModuleId = 903,
    CloseAllModuleId = 904,
    YunsuanModuleId = 905,
    ZimuModuleId = 906,
};

Q_DECLARE_METATYPE(modulesId)
