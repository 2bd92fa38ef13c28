// SysTick_Handler on the simulated chip: what each supervision decision does
// to the board, and the millisecond clock.
#include <gtest/gtest.h>

#include "tick_fixture.h"

#include "lcd.h"
#include "stm32f10x.h"
#include "tick.h"

namespace
{

// Sets nonzero compare values and writes text to the screen, so the recorded events can show
// whether the PWM outputs and the screen were still live at each shutdown step.
void driveMotorsAndScreen()
{
    for (int ch = 1; ch <= 4; ++ch)
    {
        TIM_SetCompare1(TIM2, 100);
        TIM_SetCompare4(TIM8, 100);
    }
    LCD_PutString(0, 0, "running", 0);
}

TEST_F(TickTest, StopKeyIsIgnoredBeforeTheSchedulerStarts)
{
    pressStop(true);
    // The scheduler has not started, so Stop is ignored and the clock simply counts five ticks.
    periph_sim_advance_ms(5);
    EXPECT_EQ(periph_sim_core_state(), PERIPH_SIM_CORE_RUNNING);
    EXPECT_EQ(SystemTimeCnt, 5u);
    EXPECT_TRUE(g_events.empty());
}

TEST_F(TickTest, StopKeyStopsEverythingInOrderThenResets)
{
    // Once the scheduler runs, Stop sets torque off while PWM is still on, then zeroes motors 1 to
    // 4, clears PowerOffCnt and requests one reset, all before SystemTimeCnt counts that tick.
    host_kernel_run_for(10); // the scheduler runs from here on
    driveMotorsAndScreen();
    PowerOffCnt = 300;
    const uint32_t clock = SystemTimeCnt;
    pressStop(true);
    host_kernel_run_for(1);

    const std::vector<std::string> expected = {
        "torque off 254 (backlight off, screen clear, pwm on)",
        "motor 1 0 (backlight off, screen clear, pwm off)",
        "motor 2 0 (backlight off, screen clear, pwm off)",
        "motor 3 0 (backlight off, screen clear, pwm off)",
        "motor 4 0 (backlight off, screen clear, pwm off)",
    };
    EXPECT_EQ(g_events, expected);
    EXPECT_EQ(PowerOffCnt, 0);
    EXPECT_EQ(periph_sim_reset_requests(), 1u);
    EXPECT_EQ(periph_sim_core_state(), PERIPH_SIM_CORE_RESET);
    EXPECT_EQ(SystemTimeCnt, clock) << "the reset comes before the clock counts";
    EXPECT_TRUE(powerHeld()) << "a reset keeps the power on";
}

TEST_F(TickTest, UsbCableResetsAtTheFirstTick)
{
    // A cable causes a reset even before the scheduler starts; in this case one tick has been
    // counted before the core stops.
    plugUsb(true);
    periph_sim_advance_ms(3);
    EXPECT_EQ(periph_sim_reset_requests(), 1u) << "the core stops at the first request";
    EXPECT_EQ(periph_sim_core_state(), PERIPH_SIM_CORE_RESET);
    EXPECT_EQ(SystemTimeCnt, 1u);
    EXPECT_TRUE(g_events.empty()) << "nothing is switched off for a hand-over";
}

TEST_F(TickTest, SevenLowBatterySamplesSwitchOffAndStarveTheWatchdog)
{
    g_battery = 1917;
    // Samples fall on ticks 0, 301, 602 and so on, so 1 + 5*301 = 1506 ms holds six low samples (0
    // to 1505); the next 301 ms brings the seventh at tick 1806.
    periph_sim_advance_ms(1 + 5 * 301);
    EXPECT_EQ(battlowtime, 6);
    EXPECT_TRUE(powerHeld());
    periph_sim_advance_ms(301);
    EXPECT_EQ(g_events,
              std::vector<std::string>{"torque off 254 (backlight on, screen clear, pwm off)"});
    EXPECT_FALSE(powerHeld());
    EXPECT_EQ(periph_sim_core_state(), PERIPH_SIM_CORE_PARKED);
    const unsigned kicks = periph_sim_watchdog().kicks;
    // Once parked, the watchdog is no longer reloaded, so 500 ms exceeds its roughly 450 ms
    // timeout.
    periph_sim_advance_ms(500);
    EXPECT_EQ(periph_sim_watchdog().kicks, kicks) << "no reload after switching off";
    EXPECT_GE(periph_sim_watchdog().expiries, 1u);
}

TEST_F(TickTest, ABatteryDipThatRecoversKeepsTheControllerOn)
{
    g_battery = 1917;
    periph_sim_advance_ms(1 + 5 * 301);
    g_battery = 1918;
    // A single reading of 1918 resets the count; the following 1806 ms then hold only six more low
    // samples (ticks 2107 to 3612), one short of switching off.
    periph_sim_advance_ms(301);
    EXPECT_EQ(battlowtime, 0);
    EXPECT_EQ(batt, 1918);
    g_battery = 1917;
    periph_sim_advance_ms(6 * 301);
    EXPECT_TRUE(powerHeld());
    EXPECT_EQ(periph_sim_watchdog().expiries, 0u);
}

TEST_F(TickTest, InactivitySwitchesOffAfterTenMinutesUnlessAKeyOrAMotionIntervenes)
{
    // The count reaching 600000 is still allowed; the tick that takes it to 600001 switches off.
    // Motion or a key press resets the count to 0 on that same tick.
    nobuttontime = 599998;
    periph_sim_advance_ms(2);
    EXPECT_TRUE(powerHeld());
    EXPECT_EQ(nobuttontime, 600000);

    g_motionRunning = 1;
    periph_sim_advance_ms(1);
    EXPECT_EQ(nobuttontime, 0);
    g_motionRunning = 0;

    nobuttontime = 599999;
    pressEnter(true);
    periph_sim_advance_ms(1);
    EXPECT_EQ(nobuttontime, 0);
    pressEnter(false);

    nobuttontime = 600000;
    periph_sim_advance_ms(1);
    EXPECT_FALSE(powerHeld());
    EXPECT_EQ(periph_sim_core_state(), PERIPH_SIM_CORE_PARKED);
}

TEST_F(TickTest, HeldPowerKeyNeedsPowerflag)
{
    pressEnter(true);
    // With powerflag 0 the key is only counted: 3000 ticks give a PowerOffCnt of 3000.
    periph_sim_advance_ms(3000);
    EXPECT_TRUE(powerHeld()) << "powerflag 0: the key never switches off";
    EXPECT_EQ(PowerOffCnt, 3000);

    PowerOffCnt = 0;
    powerflag = 1;
    driveMotorsAndScreen();
    // With powerflag 1 the controller is still on after 1000 ticks and switches off on tick 1001,
    // then stays in a loop that keeps feeding the watchdog instead of requesting a reset.
    periph_sim_advance_ms(1000);
    EXPECT_TRUE(powerHeld());
    periph_sim_advance_ms(1);
    EXPECT_FALSE(powerHeld());
    EXPECT_FALSE(backlightOn());
    EXPECT_TRUE(screenBlank());
    ASSERT_EQ(g_events.size(), 5u);
    EXPECT_EQ(g_events[0], "torque off 254 (backlight off, screen clear, pwm on)");
    EXPECT_EQ(periph_sim_reset_requests(), 0u);
    EXPECT_EQ(periph_sim_core_state(), PERIPH_SIM_CORE_PARKED_FEEDING);
    periph_sim_advance_ms(2000);
    EXPECT_EQ(periph_sim_watchdog().expiries, 0u) << "the loop keeps the watchdog fed";
}

TEST_F(TickTest, CountDownsStopAtZero)
{
    hwServoRxTimeout = 3;
    hwBtKeyTimeout = 1;
    v_hwPlayPageInterval = 10;
    // Each counter drops by one per tick and stops at zero: 3 and 1 reach 0, and 10 becomes 5
    // after five ticks.
    periph_sim_advance_ms(5);
    EXPECT_EQ(hwServoRxTimeout, 0u);
    EXPECT_EQ(hwBtKeyTimeout, 0u);
    EXPECT_EQ(v_hwPlayPageInterval, 5u);
    EXPECT_EQ(periph_sim_watchdog().expiries, 0u);
    EXPECT_LT(periph_sim_watchdog().ms_since_kick, 1.5);
}

TEST_F(TickTest, DelayMsWaitsWholeTicks)
{
    // Delay_ms advances exactly the requested number of ticks; 0 and negative values return
    // without any tick passing.
    Delay_ms(25);
    EXPECT_EQ(SystemTimeCnt, 25u);
    Delay_ms(0);
    Delay_ms(-5);
    EXPECT_EQ(SystemTimeCnt, 25u);
}

TEST_F(TickTest, SecondsCountFromResetTime)
{
    periph_sim_advance_ms(700);
    reset_time();
    EXPECT_EQ(seconds(), 0.0f);
    periph_sim_advance_ms(1500);
    // 1500 ms after reset_time gives 1.5f, a value that float represents exactly.
    EXPECT_EQ(seconds(), 1.5f);
    EXPECT_EQ(periph_sim_primask(), 0u) << "interrupts on again";

    // Called with interrupts masked, it leaves them masked.
    __disable_irq();
    // reset_time restores the interrupt mask it found, so a caller that has masked interrupts
    // stays masked.
    reset_time();
    EXPECT_EQ(periph_sim_primask(), 1u);
    __enable_irq();
}

} // namespace
