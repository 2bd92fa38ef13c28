// DC motors: targets, bridge outputs, the PID step, stall prevention on the
// motor model, and the distance drive.
#include <cmath>

#include "motor_fixture.h"

// Read directly by the distance-drive tests: an unchanged count across a call shows that the call
// returned without waiting any ticks.
extern "C" volatile uint32_t SystemTimeCnt;

namespace
{

// set_motor takes a 1-based motor number and stores speed × 64 / 100, truncated toward zero, as
// the target of pid[motor − 1]. So 100 gives 64, −50 gives −32 and ±1 gives 0, while 150 gives 96
// because this path does not clamp the speed.
TEST_F(MotorBoard, SpeedBecomesATargetInCountsPerTick)
{
    struct Case
    {
        int32_t speed;
        int32_t target;
    };
    for (const Case& c : {Case{100, 64}, Case{-50, -32}, Case{1, 0}, Case{-1, 0}, Case{150, 96}})
    {
        // Each case starts from reset records, so a target or idle flag left by an earlier case
        // cannot satisfy the check.
        init_control_tab();
        set_motor(1, c.speed);
        EXPECT_EQ(pid[0].target, c.target) << "speed " << c.speed;
        EXPECT_EQ(pid[0].idle, 0) << "any non-zero speed starts the controller";
    }
    // Speed 0 puts the record back to idle. Here it follows the last case, speed 150, on motor 1.
    set_motor(1, 0);
    EXPECT_EQ(pid[0].idle, 1);

    // Motor numbers 5, 0 and −1 fall outside 1..4 and must leave every record idle with target 0.
    init_control_tab();
    set_motor(5, 50);
    set_motor(0, 50);
    set_motor(-1, 50);
    for (int m = 0; m < kMotorCount; ++m)
    {
        EXPECT_EQ(pid[m].idle, 1);
        EXPECT_EQ(pid[m].target, 0);
    }
}

// The reverse toggle negates the target that the following set_motor computes: 50 gives −32 after
// one toggle and 32 after the second.
TEST_F(MotorBoard, ReverseSwapsTheDirectionAndTwiceRestoresIt)
{
    reverse_motor(2);
    set_motor(2, 50);
    EXPECT_EQ(pid[1].target, -32);
    reverse_motor(2);
    set_motor(2, 50);
    EXPECT_EQ(pid[1].target, 32);
    reverse_motor(9); // ignored
}

// set_motor_new writes |duty|, clamped to 100, times 36 into one compare channel of the motor's
// pair and 0 into the other: 150 gives 3600, 30 gives 1080 and −1 gives 36. Motors 1 and 3 use
// timer 2 (channels 3/4 and 1/2), and motors 2 and 4 use timer 8 (channels 3/4 and 1/2). A
// positive duty lands on channel 3 for motors 1 and 2, on channel 1 for motor 3 and on channel 2
// for motor 4.
TEST_F(MotorBoard, OpenLoopDutyGoesToOneChannelOfTheBridge)
{
    struct Case
    {
        int32_t motor, duty;
        int timer, channel;
        uint16_t compare;
        int otherChannel;
    };
    const Case cases[] = {
        {2, 150, 8, 3, 3600, 4},                         // clamped to 100
        {1, 30, 2, 3, 1080, 4},                          // motor 1 is negated
        {1, -30, 2, 4, 1080, 3},  {3, 10, 2, 1, 360, 2}, // motor 3 is negated
        {3, -10, 2, 2, 360, 1},   {4, 50, 8, 2, 1800, 1},
        {4, -200, 8, 1, 3600, 2}, {2, -1, 8, 4, 36, 3},
    };
    for (const Case& c : cases)
    {
        set_motor_new(c.motor, c.duty);
        EXPECT_EQ(periph_sim_timer_compare(c.timer, c.channel), c.compare)
            << "motor " << c.motor << " duty " << c.duty;
        EXPECT_EQ(periph_sim_timer_compare(c.timer, c.otherChannel), 0)
            << "motor " << c.motor << " duty " << c.duty;
    }
    // Zero duty clears both channels, so neither side of the bridge is left driven.
    set_motor_new(4, 0);
    EXPECT_EQ(periph_sim_timer_compare(8, 1), 0);
    EXPECT_EQ(periph_sim_timer_compare(8, 2), 0);

    // With motor 2's reverse flag set directly, a positive duty of 20 goes to channel 4 (20 × 36 =
    // 720) instead of channel 3.
    s_chMotorReverseFlag[1] = 1;
    set_motor_app(2, 20);
    EXPECT_EQ(periph_sim_timer_compare(8, 4), 720) << "the swap applies to set_motor_app";
}

// Speed_PID keeps the integral when |target − measured| is 3 or less. Above that, an error whose
// sign opposes a nonzero integral zeroes it without being added; otherwise the error is added and
// the sum is clamped to ±250, so 248 + 100 gives 250.
TEST_F(MotorBoard, PidStepKeepsItsIntegralInBandClampedAndSignReset)
{
    struct Case
    {
        int32_t integralBefore;
        int32_t target, measured;
        int32_t integralAfter;
    };
    const Case cases[] = {
        {10, 13, 10, 10},    // error 3: inside the band
        {10, 14, 10, 14},    // error 4 adds 4
        {-10, 7, 10, -10},   // error -3: inside the band too
        {40, 0, 5, 0},       // error -5 against a positive integral: reset
        {-40, 5, 0, 0},      // error 5 against a negative integral: reset
        {30, 8, 10, 30},     // error -2: no reset, in band
        {248, 110, 10, 250}, // clamped high
        {-248, -110, 10, -250},
    };
    for (const Case& c : cases)
    {
        ClrPID(0);
        // The record is made active again, as set_motor would leave it, so that the step sees a
        // running controller.
        pid[0].idle = 0;
        pid[0].integral = c.integralBefore;
        pid[0].target = c.target;
        pid[0].measured = c.measured;
        Speed_PID(0);
        EXPECT_EQ(pid[0].integral, c.integralAfter)
            << "integral " << c.integralBefore << " error " << c.target - c.measured;
    }

    // Record 1 drives motor 2, so the clamped output of 100 appears on timer 8 channel 3 as 100 ×
    // 36 = 3600.
    ClrPID(1);
    pid[1].target = 64;
    pid[1].measured = 0;
    Speed_PID(1);
    EXPECT_FLOAT_EQ(pid[1].output, 100.0f) << "64 x 5 + 64 x 0.1 is clamped";
    EXPECT_EQ(periph_sim_timer_compare(8, 3), 3600);
    // The integral is zeroed and the error of −3 lies inside the band, so the output is 5 × −3 =
    // −15. The step also moves the previous error of 64 into error_before before it stores −3.
    pid[1].target = -3;
    pid[1].measured = 0;
    pid[1].integral = 0;
    Speed_PID(1);
    EXPECT_FLOAT_EQ(pid[1].output, -15.0f);
    EXPECT_EQ(pid[1].previous_error, -3);
    EXPECT_EQ(pid[1].error_before, 64);
}

// ClrPID and Speed_PID take 0-based indices 0..3. Indices 4, −1 and 7 must leave record 3
// untouched, while ClrPID(3) zeroes its target and marks it idle.
TEST_F(MotorBoard, ClrPidIgnoresIndicesOutsideTheFourRecords)
{
    pid[3].target = 7;
    ClrPID(4);
    ClrPID(-1);
    Speed_PID(7);
    EXPECT_EQ(pid[3].target, 7);
    ClrPID(3);
    EXPECT_EQ(pid[3].target, 0);
    EXPECT_EQ(pid[3].idle, 1);
}

TEST_F(MotorBoard, ControllerDrivesEachMotorModelToItsSpeed)
{
    for (int motor = 1; motor <= 4; ++motor)
    {
        set_motor(motor, motor % 2 ? 50 : -50);
    }
    periph_sim_advance_ms(1500);
    for (int motor = 1; motor <= 4; ++motor)
    {
        const double wanted = motor % 2 ? 32.0 : -32.0;
        EXPECT_NEAR(periph_sim_motor_speed(motor), wanted, 3.0) << "motor " << motor;
        EXPECT_NEAR(Encode[motor - 1], wanted, 4.0) << "motor " << motor;
    }
    // Stopping motor 3 zeroes both of its timer 2 channels immediately, with no control tick run
    // in between.
    set_motor(3, 0);
    EXPECT_EQ(periph_sim_timer_compare(2, 1), 0);
    EXPECT_EQ(periph_sim_timer_compare(2, 2), 0);
}

// 32 × 64 / 100 = 20.48 truncates to the target of 20, which the cut must later restore.
TEST_F(MotorBoard, BlockedMotorIsCutBackToFiveAndGetsItsTargetBackAfterMoving)
{
    set_motor(1, 32); // target 20
    ASSERT_EQ(pid[0].target, 20);
    // The stall cut replaces the target with 5 and keeps the original 20 in s_iGoalSpeedBackup. It
    // must happen between 1000 and 2050 ms after the wall appears.
    periph_sim_motor_set_blocked(1, true);
    const long cut = msUntil([] { return pid[0].target == 5; }, 3000);
    ASSERT_GE(cut, 0);
    EXPECT_GE(cut, 1000);
    EXPECT_LE(cut, 2050) << "cut at the end of the first whole blocked window";
    EXPECT_EQ(get_single_motor_stalling_flag(0), 1);
    EXPECT_EQ(s_iGoalSpeedBackup[0], 20);

    // Once the wheel turns again, the flag clears at the end of a window. The reduced target still
    // holds for about 50 more ticks before the backup is restored.
    periph_sim_motor_set_blocked(1, false);
    const long moved = msUntil([] { return get_single_motor_stalling_flag(0) == 0; }, 3000);
    ASSERT_GE(moved, 0) << "turning again clears the stall flag at a window's end";
    EXPECT_EQ(pid[0].target, 5) << "the cut stays while recovering";
    const long back = msUntil([] { return pid[0].target == 20; }, 2000);
    EXPECT_NEAR(back, 505, 15) << "50 ticks of 10.01 ms";
    // Index 4 lies past the four motors and reads as 0.
    EXPECT_EQ(get_single_motor_stalling_flag(4), 0);
}

// Drives motor 1 (forward 50, or backward when `reversed`) into a wall until
// the cut holds; with `recovering` the wall is then gone and the motor turns
// again, but the cut is still in force for its last half second.
class StalledMotor : public MotorBoard
{
protected:
    // The reverse flag is written directly. With reversed set, the request of 50 gives a target of
    // −32, and the cut keeps that sign as −5.
    void stall(bool reversed, bool recovering)
    {
        s_chMotorReverseFlag[0] = reversed ? 1 : 0;
        set_motor(1, 50);
        periph_sim_motor_set_blocked(1, true);
        // This waits up to 3 s of simulated time for the stall flag. A failed ASSERT inside a
        // helper only leaves the helper, so callers wrap stall in ASSERT_NO_FATAL_FAILURE.
        ASSERT_GE(msUntil([] { return s_chMotorStallingFlag[0] == 1; }, 3000), 0);
        ASSERT_EQ(pid[0].target, reversed ? -5 : 5);
        if (recovering)
        {
            periph_sim_motor_set_blocked(1, false);
            // While recovering, the flag has cleared, but a running recover count and a target
            // still at ±5 show that the cut is still in force.
            ASSERT_GE(msUntil([] { return s_chMotorStallingFlag[0] == 0; }, 3000), 0);
            ASSERT_GT(s_ChRecoverCount[0], 0);
            ASSERT_EQ(pid[0].target, reversed ? -5 : 5);
        }
    }
};

// A request opposite to the stalled direction clears every part of the stall state at once and
// installs the new target. This holds for reversed and plain motors, and for both the stalled and
// the recovering phase.
TEST_F(StalledMotor, ARequestAwayFromTheObstacleEndsTheCutAtOnce)
{
    struct Case
    {
        bool reversed, recovering;
    };
    for (const Case& c :
         {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}})
    {
        SCOPED_TRACE(testing::Message()
                     << "reversed " << c.reversed << " recovering " << c.recovering);
        // The loop runs four scenarios inside one test, so the fixture is set up and torn down by
        // hand around each one.
        SetUp();
        ASSERT_NO_FATAL_FAILURE(stall(c.reversed, c.recovering));
        set_motor(1, -50); // "back off" in the program's own terms
        // Speed −50 gives −32, which is negated again when the motor is reversed.
        const int32_t away = c.reversed ? 32 : -32;
        EXPECT_EQ(pid[0].target, away);
        EXPECT_EQ(pid[0].idle, 0);
        EXPECT_EQ(s_chMotorStallingFlag[0], 0);
        EXPECT_EQ(s_chStallingPreventionActionFlag[0], 0);
        EXPECT_EQ(s_ChRecoverCount[0], 0);
        periph_sim_motor_set_blocked(1, false);
        periph_sim_advance_ms(1500);
        // The backed-up target toward the wall must not return once the wheel moves, and the model
        // must settle near the new speed.
        EXPECT_EQ(pid[0].target, away) << "no old target comes back";
        EXPECT_NEAR(periph_sim_motor_speed(1), c.reversed ? 32.0 : -32.0, 3.0)
            << "the wheel turns away";
        TearDown();
    }
}

// Requests in the same direction during a cut update only the backup. The target stays 5, and the
// last request is the one restored once the prevention flag clears: 30 gives 30 × 64 / 100 = 19.
TEST_F(StalledMotor, TheLatestRequestDuringACutIsTheOneRestored)
{
    for (bool recovering : {false, true})
    {
        SCOPED_TRACE(recovering ? "recovering" : "stalled");
        SetUp();
        ASSERT_NO_FATAL_FAILURE(stall(false, recovering));
        set_motor(1, 80);
        set_motor(1, 30); // the same way: the cut keeps pushing
        EXPECT_EQ(pid[0].target, 5);
        periph_sim_motor_set_blocked(1, false);
        EXPECT_GE(msUntil([] { return s_chStallingPreventionActionFlag[0] == 0; }, 3000), 0);
        EXPECT_EQ(pid[0].target, 19) << "30 x 64 / 100, not the 32 asked before the cut";
        TearDown();
    }
}

// 60000 × 64 / 100 = 38400, which needs more than 16 bits. Both the backup and the restored target
// must hold it whole, and the wheel must end up turning forward.
TEST_F(StalledMotor, ALargeTargetComesBackWhole)
{
    set_motor(1, 60000); // not clamped: 38,400 counts per tick
    periph_sim_motor_set_blocked(1, true);
    ASSERT_GE(msUntil([] { return s_chMotorStallingFlag[0] == 1; }, 3000), 0);
    EXPECT_EQ(s_iGoalSpeedBackup[0], 38400);
    periph_sim_motor_set_blocked(1, false);
    EXPECT_GE(msUntil([] { return s_chStallingPreventionActionFlag[0] == 0; }, 3000), 0);
    EXPECT_EQ(pid[0].target, 38400) << "never cut to 16 bits (-27,136: full reverse)";
    EXPECT_GT(periph_sim_motor_speed(1), 0.0);
}

// After a stall, the motor is stopped and then asked for 50. After 100 ms of ticks, that request's
// target of 32 must still be in place and the record must still be active.
TEST_F(MotorBoard, StopThenMoveAfterAStallIsNotOverwrittenByTheOldTarget)
{
    set_motor(2, 30);
    periph_sim_motor_set_blocked(2, true);
    ASSERT_GE(msUntil([] { return s_chMotorStallingFlag[1] == 1; }, 3000), 0);
    periph_sim_motor_set_blocked(2, false);
    set_motor(2, 0);
    set_motor(2, 50);
    periph_sim_advance_ms(100);
    EXPECT_EQ(pid[1].target, 32);
    EXPECT_EQ(pid[1].idle, 0);
}

// set_motor_ad blocks until motor 1 (mask bit 0) has travelled 5000 counts and then stops it. The
// overshoot must stay under 200 counts, the record must be idle, and motor 1's forward channel,
// timer 2 channel 3, must read 0.
TEST_F(MotorBoard, DistanceDriveStopsAtItsOwnCountAcrossStallWindows)
{
    // 5000 counts at about 32 per tick take longer than a stall window,
    // whose reset used to end the wait early.
    set_motor_ad(0x1, 5000, 50, 0, 0, 0);
    EXPECT_GE(periph_sim_motor_travel(1), 5000);
    EXPECT_LT(periph_sim_motor_travel(1), 5200);
    EXPECT_EQ(pid[0].idle, 1);
    EXPECT_EQ(periph_sim_timer_compare(2, 3), 0);
}

// Mask 0x3 selects motors 1 and 2 at speeds 20 and 50. Blocked motor 1 ends with hwTestResult[0]
// at 0 and a backup of 20 × 64 / 100 = 12, which shows the cut took place; motor 2 reports over
// 1000.
TEST_F(MotorBoard, DistanceDriveLeavesTheStallCheckSeeingABlockedMotor)
{
    // Motor 2 drives the distance while motor 1, blocked, is selected too:
    // the stall check still measures motor 1 from the window's start and
    // cuts it (the final stop then clears the stall).
    periph_sim_motor_set_blocked(1, true);
    set_motor_ad(0x3, 4000, 20, 50, 0, 0);
    EXPECT_EQ(hwTestResult[0], 0);
    EXPECT_EQ(s_iGoalSpeedBackup[0], 12);
    EXPECT_GT(hwTestResult[1], 1000);
}

// Each case gives the call nothing to wait for: no mask bit, only bits above the four motors, zero
// speeds, or a zero or negative distance. The tick counter must not move, and motor 1 must stay
// idle.
TEST_F(MotorBoard, DistanceDriveReturnsAtOnceWhenNothingCouldArrive)
{
    struct Case
    {
        int32_t mask, distance, s1, s2;
    };
    for (const Case& c : {Case{0, 100, 50, 50}, Case{0x30, 100, 50, 50}, Case{0x3, 100, 0, 0},
                          Case{0x1, 0, 50, 0}, Case{0x1, -5, 50, 0}})
    {
        const uint32_t before = SystemTimeCnt;
        set_motor_ad(c.mask, c.distance, c.s1, c.s2, 0, 0);
        EXPECT_EQ(SystemTimeCnt, before) << "mask " << c.mask << " distance " << c.distance;
        EXPECT_EQ(pid[0].idle, 1);
    }
}

} // namespace
