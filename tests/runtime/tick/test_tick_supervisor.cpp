// The tick's decisions, one millisecond at a time, on the pure step.
#include <gtest/gtest.h>

#include <vector>

#include "tick_supervisor.h"

namespace
{

// This level is well above the low threshold, so the battery never counts as low unless a test
// changes it.
constexpr int32_t kCharged = 2600;

// These inputs have no keys, no cable, no motion and a charged battery, with the scheduler
// running, so only the inactivity count can end a tick.
TickInputs quiet()
{
    TickInputs in{};
    in.schedulerStarted = true;
    in.battery = kCharged;
    return in;
}

// Runs `ms` ticks with the same inputs; returns the first action that ends a
// tick and the tick it came on (1-based), or TICK_CARRY_ON and 0.
struct Outcome
{
    TickAction action;
    int atTick;
};

Outcome run(TickSupervision& s, const TickInputs& in, int ms)
{
    // t counts from 1, so atTick is the number of steps taken, including the one that returned the
    // action.
    for (int t = 1; t <= ms; ++t)
    {
        const TickAction a = tick_step(&s, &in);
        if (a != TICK_CARRY_ON)
        {
            return {a, t};
        }
    }
    return {TICK_CARRY_ON, 0};
}

TEST(TickSupervisor, StopKeyResetsOnlyOnceTheSchedulerRuns)
{
    TickSupervision s{};
    TickInputs in = quiet();
    in.stopKey = true;
    in.schedulerStarted = false;
    // With the scheduler not running, Stop has no effect; once it is running, the same input
    // resets and clears PowerOffCnt from 500 to 0.
    EXPECT_EQ(tick_step(&s, &in), TICK_CARRY_ON);
    in.schedulerStarted = true;
    s.PowerOffCnt = 500;
    EXPECT_EQ(tick_step(&s, &in), TICK_STOP_AND_RESET);
    EXPECT_EQ(s.PowerOffCnt, 0);
}

TEST(TickSupervisor, UsbCableResetsOnTheFirstTickEvenBeforeTheScheduler)
{
    TickSupervision s{};
    TickInputs in = quiet();
    in.schedulerStarted = false;
    in.usbConnected = true;
    EXPECT_EQ(tick_step(&s, &in), TICK_RESET);
}

TEST(TickSupervisor, BatteryIsSampledEvery301Ticks)
{
    TickSupervision s{};
    int samples = 0;
    TickInputs in = quiet();
    // tick_battery_due is asked before each step; when a sample is due the test supplies a new
    // reading, which the step must copy into s.batt. In 903 steps, samples fall at 0, 301 and 602,
    // so the last reading is 1003.
    for (int t = 0; t < 903; ++t)
    {
        if (tick_battery_due(&s))
        {
            ++samples;
            in.battery = 1000 + samples; // a reading the step must store
        }
        ASSERT_EQ(tick_step(&s, &in), TICK_CARRY_ON) << t;
    }
    EXPECT_EQ(samples, 3); // ticks 0, 301 and 602
    EXPECT_EQ(s.batt, 1003);
}

struct BatteryCase
{
    const char* name;
    std::vector<int32_t> samples;
    TickAction last;
    int32_t lowCount;
};

TEST(TickSupervisor, BatteryTable)
{
    // 1918 is not low. The count resets to 0 on any reading that is not low, so {100, 2600} ends
    // at 0 and the recovering dip ends at 1.
    const std::vector<BatteryCase> cases = {
        {"exactly 1918 is not low",
         {1918, 1918, 1918, 1918, 1918, 1918, 1918, 1918},
         TICK_CARRY_ON,
         0},
        {"six low samples are tolerated", {1917, 1917, 1917, 1917, 1917, 1917}, TICK_CARRY_ON, 6},
        {"the seventh low sample switches off",
         {1917, 1917, 1917, 1917, 1917, 1917, 1917},
         TICK_POWER_OFF,
         7},
        {"a dip that recovers starts again",
         {1917, 1917, 1917, 1917, 1917, 1917, 1918, 1917},
         TICK_CARRY_ON,
         1},
        {"a single dip", {2600, 100, 2600}, TICK_CARRY_ON, 0},
    };
    for (const auto& c : cases)
    {
        TickSupervision s{};
        TickInputs in = quiet();
        TickAction last = TICK_CARRY_ON;
        size_t next = 0;
        // New readings are fed only on sample ticks, and the inputs are left unchanged in between.
        // The check on next after the loop ensures that a switch-off came on the last sample, not
        // an earlier one.
        while (next < c.samples.size())
        {
            if (tick_battery_due(&s))
            {
                in.battery = c.samples[next++];
                last = tick_step(&s, &in);
                if (last != TICK_CARRY_ON)
                {
                    break;
                }
            }
            else
            {
                ASSERT_EQ(tick_step(&s, &in), TICK_CARRY_ON) << c.name;
            }
        }
        EXPECT_EQ(next, c.samples.size()) << c.name;
        EXPECT_EQ(last, c.last) << c.name;
        EXPECT_EQ(s.battlowtime, c.lowCount) << c.name;
    }
}

TEST(TickSupervisor, TenMinutesWithoutAKeySwitchOffAtTheNextMillisecond)
{
    TickSupervision s{};
    const TickInputs in = quiet();
    Outcome o = run(s, in, 600000);
    EXPECT_EQ(o.action, TICK_CARRY_ON);
    EXPECT_EQ(s.nobuttontime, 600000);
    // The count switches off only once it passes 600000: the step that takes it to 600001 returns
    // TICK_POWER_OFF.
    EXPECT_EQ(tick_step(&s, &in), TICK_POWER_OFF);
    EXPECT_EQ(s.nobuttontime, 600001);
}

TEST(TickSupervisor, AKeyOrAPlayingMotionRestartsTheInactivityCount)
{
    struct Case
    {
        const char* name;
        uint8_t keys;
        bool motion;
    };
    for (const Case& c : {Case{"Left key", 0x2, false}, Case{"power key", 0x1, false},
                          Case{"Stop and Right", 0xC, false}, Case{"motion page", 0, true}})
    {
        TickSupervision s{};
        TickInputs in = quiet();
        ASSERT_EQ(run(s, in, 599999).action, TICK_CARRY_ON);
        in.keys = c.keys;
        // 0xC includes Stop (0x4), so the scheduler flag is cleared for that step to keep Stop
        // from resetting.
        if (c.keys & 0x4)
        {
            in.schedulerStarted = false; // Stop would reset otherwise
        }
        in.motionRunning = c.motion;
        EXPECT_EQ(tick_step(&s, &in), TICK_CARRY_ON) << c.name;
        EXPECT_EQ(s.nobuttontime, 0) << c.name;
        in = quiet();
        // After a reset to 0 the full 600000 ticks must pass again, and the switch-off comes on
        // the step after them.
        EXPECT_EQ(run(s, in, 600000).action, TICK_CARRY_ON) << c.name;
        EXPECT_EQ(tick_step(&s, &in), TICK_POWER_OFF) << c.name;
    }
}

TEST(TickSupervisor, PowerKeySwitchesOffOnlyWithPowerflagOne)
{
    // Only a powerflag of exactly 1 arms the key. With 0 or 2 the count keeps running to 5000;
    // with 1 the step that returns the action also resets PowerOffCnt to 0.
    for (uint8_t flag : {0, 1, 2})
    {
        TickSupervision s{};
        TickInputs in = quiet();
        in.keys = 0x1;
        in.powerflag = flag;
        const Outcome o = run(s, in, 5000);
        if (flag == 1)
        {
            EXPECT_EQ(o.action, TICK_POWER_KEY_OFF);
            EXPECT_EQ(o.atTick, 1001) << "held more than one second";
            EXPECT_EQ(s.PowerOffCnt, 0);
        }
        else
        {
            EXPECT_EQ(o.action, TICK_CARRY_ON) << "powerflag " << int(flag);
            EXPECT_EQ(s.PowerOffCnt, 5000);
        }
    }
}

TEST(TickSupervisor, PowerKeyCountNeedsThePowerKeyAloneAndRestartsOnRelease)
{
    TickSupervision s{};
    TickInputs in = quiet();
    in.powerflag = 1;
    in.keys = 0x1;
    ASSERT_EQ(run(s, in, 900).action, TICK_CARRY_ON);
    // With another key held, the count neither grows nor restarts; it stays at 900 until the keys
    // are released.
    in.keys = 0x3; // another key joins: the count holds
    ASSERT_EQ(run(s, in, 900).action, TICK_CARRY_ON);
    EXPECT_EQ(s.PowerOffCnt, 900);
    in.keys = 0; // released: the count restarts
    ASSERT_EQ(tick_step(&s, &in), TICK_CARRY_ON);
    EXPECT_EQ(s.PowerOffCnt, 0);
    in.keys = 0x1;
    EXPECT_EQ(run(s, in, 1001).atTick, 1001);
}

TEST(TickSupervisor, StopComesBeforeUsbAndUsbBeforeTheBattery)
{
    TickSupervision s{};
    // With six low samples already counted and a battery of 0, the next sample would switch off,
    // so each step shows which check takes precedence: Stop first, then USB.
    s.battlowtime = 6;
    TickInputs in = quiet();
    in.battery = 0;
    in.usbConnected = true;
    in.stopKey = true;
    EXPECT_EQ(tick_step(&s, &in), TICK_STOP_AND_RESET);
    in.stopKey = false;
    EXPECT_EQ(tick_step(&s, &in), TICK_RESET);
    EXPECT_EQ(s.battlowtime, 6) << "no sample taken on a reset tick";
    in.usbConnected = false;
    // The sample skipped on the reset ticks is taken on this plain tick and becomes the seventh
    // low reading.
    EXPECT_EQ(tick_step(&s, &in), TICK_POWER_OFF);
}

} // namespace
