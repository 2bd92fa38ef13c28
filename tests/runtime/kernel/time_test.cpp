/*
 * Tests the host kernel's virtual time. Every tick passes through the tick ISR installed with
 * host_kernel_set_tick_isr, and that ISR decides whether the kernel tick count moves.
 * portBUSY_WAIT lets time pass while a task spins, and the tests also cover delays, fixed-period
 * delays and the tick-count wrap. The tests share file-scope state: ticksSeen, spins,
 * delayMsCounter and busyWaitReport. Each test that reads one of these sets it first. Tasks are
 * made with the fixture's create, and their log lines are gathered in events().
 */
#include <fstream>
#include <iterator>

#include "busy_wait_program.h"
#include "kernel_fixture.h"

namespace
{

using VirtualTime = KernelTest;

// Counts calls to the installed tick ISR. The tests set it to zero before each run.
int ticksSeen;
// Counts the tick and then forwards it to the kernel, so ticksSeen and xTaskGetTickCount should
// stay equal if no tick bypasses the ISR.
void counting_isr()
{
    ticksSeen++;
    xPortSysTickHandler();
}

// Blocks again and again, so most of the run passes with every task waiting and the idle task
// counting the ticks.
void sleeper(void*)
{
    for (;;)
    {
        vTaskDelay(10);
    }
}

// volatile so the increments are kept; spinner never blocks, so ticks must interrupt it.
volatile unsigned long spins;
void spinner(void*)
{
    for (;;)
    {
        spins = spins + 1;
    }
}

TEST_F(VirtualTime, EveryTickGoesThroughTheInstalledIsr)
{
    // The runtime's SysTick handler runs for the ticks the idle task counts while every
    // task waits, and for those that interrupt a task running without the kernel.
    for (TaskFunction_t task : {sleeper, spinner})
    {
        // Labels any failure with the kind of task that was running.
        SCOPED_TRACE(task == sleeper ? "sleeping" : "spinning");
        // The reset between iterations lets the second run start at tick 0 with no task left from
        // the first, so the ISR is installed again after it.
        host_kernel_reset();
        ticksSeen = 0;
        host_kernel_set_tick_isr(counting_isr);
        create(task, "t", 1);

        // 25 ticks of run time should give 25 ISR calls and a kernel tick count of 25.
        host_kernel_run_for(25);

        EXPECT_EQ(25, ticksSeen);
        EXPECT_EQ(25u, xTaskGetTickCount());
    }
}

void silent_isr()
{
    ticksSeen++;
}

TEST_F(VirtualTime, AnIsrThatSkipsTheKernelTickStopsKernelTime)
{
    // The runtime's own SysTick handler decides whether the kernel sees the tick.
    ticksSeen = 0;
    // silent_isr never calls xPortSysTickHandler, so these ticks reach only the counter.
    host_kernel_set_tick_isr(silent_isr);
    for (int i = 0; i < 3; i++)
    {
        // Before the scheduler runs, each busy wait passes one tick, so three waits give three ISR
        // calls and no kernel tick.
        portBUSY_WAIT();
    }
    EXPECT_EQ(3, ticksSeen);
    EXPECT_EQ(0u, xTaskGetTickCount());

    // With the ISR cleared, the next tick reaches the kernel again and the count moves from 0 to
    // 1.
    host_kernel_set_tick_isr(nullptr);
    portBUSY_WAIT();
    EXPECT_EQ(1u, xTaskGetTickCount());
}

TEST_F(VirtualTime, BusyWaitBeforeTheSchedulerAdvancesOneTickEach)
{
    volatile uint32_t counter = 0;
    const TickType_t start = xTaskGetTickCount();
    // The unsigned subtraction stays correct even if the tick count wraps; the loop ends after
    // exactly 7 waits when each one passes one tick.
    while (xTaskGetTickCount() - start < 7)
    {
        portBUSY_WAIT();
        counter++;
    }
    EXPECT_EQ(7u, counter);
}

volatile TickType_t delayMsCounter; // like the runtime's Delay_ms count-down
// Counts down once per tick and stops at zero, so the count never wraps below zero, then forwards
// the tick to the kernel.
void countdown_isr()
{
    if (delayMsCounter != 0)
    {
        delayMsCounter--;
    }
    xPortSysTickHandler();
}

void busy_delayer(void*)
{
    KernelTest::events().push_back("start@" + std::to_string(xTaskGetTickCount()));
    // Set before spinning; the ISR lowers it once per tick, so the loop ends 12 ticks after start.
    delayMsCounter = 12;
    while (delayMsCounter != 0)
    {
        portBUSY_WAIT();
    }
    KernelTest::events().push_back("done@" + std::to_string(xTaskGetTickCount()));
    // Parks the task for good once it is done, so it logs nothing more.
    for (;;)
    {
        vTaskDelay(portMAX_DELAY);
    }
}

void other(void*)
{
    for (;;)
    {
        KernelTest::events().push_back("other@" + std::to_string(xTaskGetTickCount()));
        // Logs once on each wake, every 5 ticks.
        vTaskDelay(5);
    }
}

TEST_F(VirtualTime, BusyWaitKeepsTheProcessorFromLowerPrioritiesWhileTimePasses)
{
    // As on the board: the busy task spins through its 12 ticks, and the lower one waits.
    host_kernel_set_tick_isr(countdown_isr);
    // busy has priority 2, above other at 1. It spins without blocking from tick 0 until tick 12,
    // so other first runs at 12, then at 17; the next wake, at 22, lies past the 20-tick run.
    create(busy_delayer, "busy", 2);
    create(other, "other", 1);

    host_kernel_run_for(20);

    EXPECT_EQ((std::vector<std::string>{"start@0", "done@12", "other@12", "other@17"}), events());
}

TEST_F(VirtualTime, BusyWaitGivesWayToAHigherPriorityTaskThatWakes)
{
    host_kernel_set_tick_isr(countdown_isr);
    // Here other has the higher priority: it logs at 0 and sleeps, busy starts at 0, other
    // preempts it at 5 and 10, and busy finishes at 12.
    create(busy_delayer, "busy", 1);
    create(other, "other", 2);

    host_kernel_run_for(12);

    EXPECT_EQ((std::vector<std::string>{"other@0", "start@0", "other@5", "other@10", "done@12"}),
              events());
}

// Holds the last report the busy-wait program passed to keep_report.
std::string busyWaitReport;
void keep_report(const char* report)
{
    busyWaitReport = report;
}

TEST_F(VirtualTime, TheBoardsBusyWaitProgramGivesTheSameReport)
{
    std::ifstream file(BUSY_WAIT_EXPECTED);
    const std::string expected{std::istreambuf_iterator<char>(file),
                               std::istreambuf_iterator<char>()};
    // Stops the test if the expected file is missing or empty, so an empty comparison cannot pass.
    ASSERT_FALSE(expected.empty()) << BUSY_WAIT_EXPECTED;
    busyWaitReport.clear();
    // keep_report is the program's reporting callback; only its last report is compared.
    busy_wait_program_create(keep_report);

    host_kernel_run_for(100);

    EXPECT_EQ(expected, busyWaitReport);
}

void until_task(void*)
{
    // last starts at the creation tick and vTaskDelayUntil moves it on by 10 each time. Trace: the
    // task wakes at 10, sleeps 3 more ticks to 13, then waits until 20; the 3-tick delay never
    // moves the next wake.
    TickType_t last = xTaskGetTickCount();
    for (;;)
    {
        vTaskDelayUntil(&last, 10);
        KernelTest::events().push_back("tick@" + std::to_string(xTaskGetTickCount()));
        vTaskDelay(3); // work taking time does not shift the period
    }
}

TEST_F(VirtualTime, DelayUntilKeepsAFixedPeriod)
{
    create(until_task, "u", 1);
    host_kernel_run_for(30);
    EXPECT_EQ((std::vector<std::string>{"tick@10", "tick@20", "tick@30"}), events());
}

void wrap_sleeper(void* param)
{
    // The parameter points to a static TickType_t, which stays valid while the task runs.
    const TickType_t delay = *static_cast<TickType_t*>(param);
    for (;;)
    {
        vTaskDelay(delay);
        KernelTest::events().push_back(std::string(pcTaskGetName(nullptr)) + "@" +
                                       std::to_string(xTaskGetTickCount()));
    }
}

TEST_F(VirtualTime, DelaysAcrossTheTickWrapWakeOnTime)
{
    static TickType_t shortDelay = 3;
    static TickType_t longDelay = 8;
    // The start is 4294967291. short wakes at +3 = 4294967294, then +3 wraps to 1, then 4; long
    // wakes at +8, which wraps to 3, so it logs between short's second and third wakes.
    host_kernel_set_tick_count(0xFFFFFFFFu - 4); // wraps 5 ticks from now
    create(wrap_sleeper, "short", 2, &shortDelay);
    create(wrap_sleeper, "long", 2, &longDelay);

    host_kernel_run_for(10);

    EXPECT_EQ((std::vector<std::string>{"short@4294967294", "short@1", "long@3", "short@4"}),
              events());
}

} // namespace
