// The simulated controller: main.c's start-up with the probe user program,
// run in virtual time. Built twice, with PROBE_USER_TASKS user tasks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FreeRTOS.h"
#include "task.h"

#include "host_kernel.h"
#include "periph_sim.h"
#include "programs/probe_program.h"
#include "runtime_api.h"
#include "board.h"
#include "stm32f10x.h"
#include "tick.h"
#include "usb_core.h"

extern "C" int vantrel_firmware_main(void);
extern "C" volatile uint32_t SystemTimeCnt;

namespace
{

struct ExpectedTask
{
    std::string name;
    UBaseType_t priority;
    uint16_t stackWords;
};

class Controller : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host_kernel_reset();
        periph_sim_reset();
        SystemTimeCnt = 0;
        g_probeUserMainReturned = 0;
        g_probeUserMainStartTick = 0;
        for (auto& ran : g_probeUserTaskRan)
        {
            ran = 0;
        }
    }
    void TearDown() override { host_kernel_reset(); }

    // Powers the controller up and lets it run for `ms` virtual milliseconds.
    // The reset entry's part (SystemInit) and then main, as on the chip.
    void runFor(TickType_t ms)
    {
        host_kernel_set_time_limit(ms);
        SystemInit();
        vantrel_firmware_main();
    }

    std::vector<HostTaskInfo> tasks()
    {
        std::vector<HostTaskInfo> list;
        HostTaskInfo info;
        for (UBaseType_t i = 0; host_kernel_task_info(i, &info) == pdTRUE; ++i)
        {
            list.push_back(info);
        }
        return list;
    }
};

TEST_F(Controller, CreatesItsTasksInOrderThenTheKernelsOwn)
{
    runFor(500); // past the servo scan, when the user tasks first run
    std::vector<ExpectedTask> expected = {
        {"servo_task", 3, 256},
        {"Screen_task", 2, 256},
        {"display_task", 2, 256},
    };
    for (int n = 1; n <= PROBE_USER_TASKS; ++n)
    {
        expected.push_back({"user_task" + std::to_string(n), 2, 256});
    }
    const auto list = tasks();
    ASSERT_EQ(list.size(), expected.size() + 2) << "runtime tasks plus idle and timer";
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(list[i].name, expected[i].name) << "task " << i;
        EXPECT_EQ(list[i].priority, expected[i].priority) << expected[i].name;
        EXPECT_EQ(list[i].stackWords, expected[i].stackWords) << expected[i].name;
    }
    bool idle = false, timer = false;
    for (size_t i = expected.size(); i < list.size(); ++i)
    {
        const std::string name = list[i].name;
        if (name == "IDLE")
        {
            idle = true;
            EXPECT_EQ(list[i].priority, 0u);
            EXPECT_EQ(list[i].stackWords, 130u);
        }
        else if (name == "Tmr Svc")
        {
            timer = true;
            EXPECT_EQ(list[i].priority, 31u);
            EXPECT_EQ(list[i].stackWords, 260u);
        }
    }
    EXPECT_TRUE(idle);
    EXPECT_TRUE(timer);
    for (int n = 0; n < kProbeMaxUserTasks; ++n)
    {
        EXPECT_EQ(g_probeUserTaskRan[n], n < PROBE_USER_TASKS ? 1 : 0) << "user_task" << n + 1;
    }
}

TEST_F(Controller, TheProgramStartsOnceTheServoTaskHasScannedTheBus)
{
    // The servo task (priority 3) pings ids 1 to 20 first, twice each, and waits out a 10 ms
    // reply window every time, busy: with no servo on the bus the program starts 400 ms late.
    runFor(500);
    EXPECT_EQ(g_probeUserMainStartTick, 400u);
}

TEST_F(Controller, NoKeyIsDownUntilOneIsPressed)
{
    // Nothing drives the key lines: the board's own levels read as four keys up, so the tick
    // counts the time without a key towards the switch-off, and the power key is not held.
    runFor(500);
    EXPECT_EQ(Get_Button(), 0);
    EXPECT_EQ(PowerOffCnt, 0);
    EXPECT_GE(nobuttontime, 499);

    periph_sim_pin_drive('F', 13, 0);
    EXPECT_EQ(Get_BtnEnter(), 1);
    periph_sim_pin_release('F', 13);
    EXPECT_EQ(Get_Button(), 0) << "a released key is up again";
}

TEST_F(Controller, WaitBlocksWholeMillisecondsAndNeverANegativeTime)
{
    runFor(5000);
    ASSERT_TRUE(g_probeUserMainReturned);
    for (int i = 0; i < kProbeWaitCount; ++i)
    {
        EXPECT_EQ(g_probeWaitTicks[i], kProbeWaitCases[i].expectedTicks)
            << "wait(" << kProbeWaitCases[i].seconds << ")";
    }
}

TEST_F(Controller, TicksEveryMillisecondAndKeepsRunningAfterTheProgramEnds)
{
    runFor(6000);
    ASSERT_TRUE(g_probeUserMainReturned);
    EXPECT_EQ(xTaskGetTickCount(), 6000u);
    // The runtime's tick handler ran every tick, so the clock kept up.
    EXPECT_GE(SystemTimeCnt, 5999u);
    EXPECT_LE(SystemTimeCnt, 6000u);
    const PeriphSimWatchdog dog = periph_sim_watchdog();
    EXPECT_TRUE(dog.started);
    EXPECT_EQ(dog.expiries, 0u) << "the tick must keep reloading the watchdog";
    EXPECT_LT(dog.ms_since_kick, 2.0);
}

// With no cable the bus stays idle and the device flags a suspend: its
// interrupt serves it and the program goes on.
TEST_F(Controller, ASuspendedUsbBusLeavesTheProgramRunning)
{
    runFor(100);
    ASSERT_TRUE(periph_sim_irq_enabled(USB_LP_CAN1_RX0_IRQn));
    ASSERT_FALSE(g_probeUserMainReturned);

    periph_sim_usb_suspend();
    EXPECT_EQ(bDeviceState, uint32_t(USB_SUSPENDED));
    host_kernel_run_for(5000);
    EXPECT_EQ(periph_sim_core_state(), PERIPH_SIM_CORE_RUNNING);
    EXPECT_TRUE(g_probeUserMainReturned) << "the program's waits all ended";
    EXPECT_GE(SystemTimeCnt, 5099u) << "the tick kept counting";

    periph_sim_usb_wake_up();
    EXPECT_EQ(bDeviceState, uint32_t(USB_ATTACHED));
    periph_sim_usb_suspend();
    host_kernel_run_for(100);
    EXPECT_EQ(periph_sim_core_state(), PERIPH_SIM_CORE_RUNNING);
    EXPECT_EQ(periph_sim_reset_requests(), 0u) << "no cable: nothing resets the chip";
}

TEST_F(Controller, RunsAt72MHzWithItsOwnVectorTableAndAOneMillisecondTick)
{
    runFor(1);
    EXPECT_EQ(SystemCoreClock, 72000000u);
    EXPECT_EQ(periph_sim_vector_table(), 0x08050000u);
    EXPECT_TRUE(periph_sim_systick_running());
    EXPECT_EQ(periph_sim_systick_reload(), 71999u);
    EXPECT_EQ(NVIC_GetPriority(SysTick_IRQn), 15u) << "the tick runs at the lowest priority";
    EXPECT_EQ(periph_sim_primask(), 0u) << "main clears the interrupt mask";
}

TEST_F(Controller, StartsTheWatchdogBeforeAnyOtherHardwareStep)
{
    runFor(1);
    const long watchdog = periph_sim_log_find("iwdg start", 0);
    const long powerHold = periph_sim_log_find("gpio PF11", 0);
    ASSERT_GE(watchdog, 0);
    ASSERT_GE(powerHold, 0);
    EXPECT_LT(watchdog, powerHold);
    const long tick = periph_sim_log_find("systick start", 0);
    ASSERT_GE(tick, 0) << "the tick never started";
    EXPECT_GT(tick, powerHold) << "the tick starts after the bring-up";
}

TEST_F(Controller, MotorTimersRunWithEveryMotorStanding)
{
    runFor(1);
    for (int timer : {2, 8})
    {
        EXPECT_TRUE(periph_sim_timer_running(timer)) << "TIM" << timer << " was never set up";
        for (int channel = 1; channel <= 4; ++channel)
        {
            EXPECT_EQ(periph_sim_timer_compare(timer, channel), 0u)
                << "TIM" << timer << " channel " << channel << ": a motor would run";
        }
    }
}

} // namespace
