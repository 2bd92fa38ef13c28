/*
 * Holds the palette's data as two constant tables, one row per category button and one row per
 * block type. buildPaletteTables turns these tables into the global vectors paletteCategories and
 * paletteBlocks, which the rest of the program reads. Labels are marked with QT_TRANSLATE_NOOP in
 * the context "QObject", so the translation tools collect them, but they are only looked up when
 * the tables are built. Row order in each table is the display order, so moving a row moves its
 * button or icon.
 */
#include "paletteblocks.h"

#include "modulesid.h"

#include <QObject>

QVector<PaletteCategory> paletteCategories;
QVector<PaletteBlock> paletteBlocks;
// This file defines the vector and never fills it.
QVector<PaletteBlock> extraPaletteBlocks;

namespace
{
// One catalogue row before translation. Its single icon serves later as both of a PaletteBlock's
// pictures.
struct BlockRow
{
    int groupId;
    const char* icon;
    int type;
    const char* label; // translated in the context "QObject"
};

// Display order; within a category the icons appear in row order.
constexpr BlockRow BlockRows[] = {
    {PaletteGroupNone, ":/move/moveForward_time.png", MainProgramId, "main"},
    {PaletteGroupAction, ":/move/moveForward_time.png", MoveForwardTimeModuleId,
     QT_TRANSLATE_NOOP("QObject", "前进时间")},
    {PaletteGroupAction, ":/move/backford_time.png", MoveBackwardTimeModuleId,
     QT_TRANSLATE_NOOP("QObject", "后退时间")},
    {PaletteGroupAction, ":/move/turnleft_time.png", TurnLeftTimeModuleId,
     QT_TRANSLATE_NOOP("QObject", "左转时间")},
    {PaletteGroupAction, ":/move/turnright_time.png", TurnRightTimeModuleId,
     QT_TRANSLATE_NOOP("QObject", "右转时间")},
    {PaletteGroupAction, ":/move/move_speed.png", SpeedModuleId,
     QT_TRANSLATE_NOOP("QObject", "速度")},
    {PaletteGroupAction, ":/move/moveForward.png", ForwardModuleId,
     QT_TRANSLATE_NOOP("QObject", "前进")},
    {PaletteGroupAction, ":/move/moveBackword.png", BackforwardModuleId,
     QT_TRANSLATE_NOOP("QObject", "后退")},
    {PaletteGroupAction, ":/move/turn_left.png", TurnleftModuleId,
     QT_TRANSLATE_NOOP("QObject", "左转")},
    {PaletteGroupAction, ":/move/turn_right.png", TurnrightModuleId,
     QT_TRANSLATE_NOOP("QObject", "右转")},
    {PaletteGroupAction, ":/move/move_wait.png", MoveWaitModuleId,
     QT_TRANSLATE_NOOP("QObject", "等待")},
    {PaletteGroupAction, ":/move/stopMoving.png", StopMovingModuleId,
     QT_TRANSLATE_NOOP("QObject", "停止")},
    {PaletteGroupAction, ":/move/single_motor_clockwise.png", MotorClockwiseModuleId,
     QT_TRANSLATE_NOOP("QObject", "单电机顺时针")},
    {PaletteGroupAction, ":/move/single_motor_clockwise_time.png", MotorClockwiseTimeModuleId,
     QT_TRANSLATE_NOOP("QObject", "单电机顺时针时间")},
    {PaletteGroupAction, ":/move/single_motor_anti_clockwise.png", MotorAntiClockwiseModuleId,
     QT_TRANSLATE_NOOP("QObject", "单电机逆时针")},
    {PaletteGroupAction, ":/move/single_motor_anti_clockwise_time.png",
     MotorAntiClockwiseTimeModuleId, QT_TRANSLATE_NOOP("QObject", "单电机逆时针时间")},
    {PaletteGroupAction, ":/move/single_motor_stop.png", SingleMotorStopId,
     QT_TRANSLATE_NOOP("QObject", "单电机停止")},
    {PaletteGroupAction, ":/move/serve.png", SteeringEngineModuleId,
     QT_TRANSLATE_NOOP("QObject", "舵机角度")},
    {PaletteGroupSound, ":/voice/piano.png", PianoModuleId, QT_TRANSLATE_NOOP("QObject", "钢琴")},
    {PaletteGroupSound, ":/voice/animal.png", AnimalModuleId, QT_TRANSLATE_NOOP("QObject", "动物")},
    {PaletteGroupSound, ":/voice/xinqing.png", BiaoqingModuleId,
     QT_TRANSLATE_NOOP("QObject", "心情")},
    {PaletteGroupSound, ":/voice/hello.png", HelloModuleId, QT_TRANSLATE_NOOP("QObject", "打招呼")},
    {PaletteGroupSound, ":/voice/traffic.png", TrafficModuleId,
     QT_TRANSLATE_NOOP("QObject", "交通")},
    {PaletteGroupExpression, ":/expression/expression_two.png", ExpressionTwoModuleId,
     QT_TRANSLATE_NOOP("QObject", "表情")},
    {PaletteGroupExpression, ":/expression/expression_two_close.png", CloseAllModuleId,
     QT_TRANSLATE_NOOP("QObject", "关闭两个表情")},
    {PaletteGroupExpression, ":/expression/expression_shuzi.png", ShuziModuleId,
     QT_TRANSLATE_NOOP("QObject", "数字")},
    {PaletteGroupExpression, ":/expression/expression_zimu.png", ZimuModuleId,
     QT_TRANSLATE_NOOP("QObject", "字母")},
    {PaletteGroupExpression, ":/expression/expression_yunsuan.png", YunsuanModuleId,
     QT_TRANSLATE_NOOP("QObject", "运算")},
    {PaletteGroupExpression, ":/expression/expression_fuhao.png", FuhaoModuleId,
     QT_TRANSLATE_NOOP("QObject", "符号")},
    {PaletteGroupExpression, ":/expression/expression_one_close.png", CloseOneModuleId,
     QT_TRANSLATE_NOOP("QObject", "关闭一个表情")},
    {PaletteGroupControl, ":/condition/foreveModule.png", ForeverModuleId,
     QT_TRANSLATE_NOOP("QObject", "无限循环")},
    {PaletteGroupControl, ":/condition/forModule.png", ForModuleId,
     QT_TRANSLATE_NOOP("QObject", "多次循环")},
    {PaletteGroupControl, ":/condition/loopuntiinfrared.png", LoopUntilInfraredModuleId,
     QT_TRANSLATE_NOOP("QObject", "循环直到红外检测")},
    {PaletteGroupControl, ":/condition/loopuntiltouch.png", LoopUntilTouchModuleId,
     QT_TRANSLATE_NOOP("QObject", "循环触碰检测")},
    {PaletteGroupControl, ":/condition/waituntiinfrared.png", WaitUntilInfraredModuleId,
     QT_TRANSLATE_NOOP("QObject", "等待红外")},
    {PaletteGroupControl, ":/condition/waituntiltouch.png", WaitUntilTouchModuleId,
     QT_TRANSLATE_NOOP("QObject", "等待触碰")},
};

// One category button before translation, with its pressed and normal pictures.
struct CategoryRow
{
    const char* pressedIcon;
    const char* normalIcon;
    int groupId;
    const char* label;
};

// Four rows in button order: action, sound, expression, control. Their group ids are 0, 7, 8 and
// 2, so button order is not id order.
constexpr CategoryRow CategoryRows[] = {
    {":/dongzuo-pre.png", ":/dongzuo-nol.png", PaletteGroupAction,
     QT_TRANSLATE_NOOP("QObject", "动作")},
    {":/shengyin-pre.png", ":/shengyin-nol.png", PaletteGroupSound,
     QT_TRANSLATE_NOOP("QObject", "声音")},
    {":/biaoqing-pre.png", ":/biaoqing-nol.png", PaletteGroupExpression,
     QT_TRANSLATE_NOOP("QObject", "表情")},
    {":/kongzhi-pre.png", ":/kongzhi-nol.png", PaletteGroupControl,
     QT_TRANSLATE_NOOP("QObject", "控制")},
};

// tr looks the text up in the context "QObject", the same context the rows' QT_TRANSLATE_NOOP
// marks name, so the collected source text and the lookup key match.
QString translated(const char* text)
{
    return QObject::tr(text);
}
} // namespace

// Each vector is cleared before it is filled, so a second call, for instance after installing
// another translation, replaces the rows instead of doubling them. extraPaletteBlocks is not
// touched.
void buildPaletteTables()
{
    paletteCategories.clear();
    for (const CategoryRow& row : CategoryRows)
    {
        // fromLatin1 is enough for the icon paths, since every path in the rows is plain ASCII.
        paletteCategories.append({QString::fromLatin1(row.pressedIcon),
                                  QString::fromLatin1(row.normalIcon), row.groupId,
                                  translated(row.label)});
    }

    paletteBlocks.clear();
    for (const BlockRow& row : BlockRows)
    {
        // One path is used for both the palette picture and the drag picture, which is why icon2
        // always equals icon.
        const QString icon = QString::fromLatin1(row.icon);
        // The start block's caption is the same in every language.
        const QString label =
            row.type == MainProgramId ? QString::fromLatin1(row.label) : translated(row.label);
        // Every row is marked draggable, including the start block. droppablePaletteRow keeps the
        // start block out by its group id, PaletteGroupNone, instead.
        paletteBlocks.append({row.groupId, icon, icon, row.type, true, label});
    }
}
