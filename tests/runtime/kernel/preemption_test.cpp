// Tasks that run without ever calling the kernel: the tick still interrupts them, so time
// moves on and higher-priority tasks woken by it take the processor.
#include "kernel_fixture.h"

namespace
{

using SpinningTask = KernelTest;

volatile unsigned long spins;
volatile int pin;

void spinner(void*)
{
    for (;;)
    {
        spins = spins + 1;
    }
}

void waker(void*)
{
    for (;;)
    {
        vTaskDelay(5);
        KernelTest::record("wake");
    }
}

TEST_F(SpinningTask, ARunOfFixedLengthEndsAndTheHigherPriorityTaskWakesOnTime)
{
    spins = 0;
    create(spinner, "spin", 1);
    create(waker, "wake", 2);

    host_kernel_run_for(50);
    EXPECT_EQ(50u, xTaskGetTickCount());
    std::vector<std::string> expected;
    for (int t = 5; t <= 50; t += 5)
    {
        expected.push_back("wake@" + std::to_string(t));
    }
    EXPECT_EQ(expected, events());
    EXPECT_GT(spins, 0u);

    // Resumed where the tick stopped it, it goes on spinning.
    const unsigned long before = spins;
    host_kernel_run_for(100);
    EXPECT_EQ(150u, xTaskGetTickCount());
    EXPECT_EQ("wake@150", events().back());
    EXPECT_GT(spins, before);
}

TEST_F(SpinningTask, AloneItStillReachesTheTimeLimit)
{
    create(spinner, "spin", 3);
    host_kernel_run_for(1000);
    EXPECT_EQ(1000u, xTaskGetTickCount());
}

constexpr TickType_t kNotSeen = ~TickType_t(0);
volatile TickType_t seenAt;

void pin_waiter(void*)
{
    while (pin == 0)
    {
    }
    seenAt = xTaskGetTickCount(); // before any work of its own that time could interrupt
    for (;;)
    {
        vTaskDelay(100);
    }
}

TEST_F(SpinningTask, ABusyLoopOnAPinEndsWhenThePinChanges)
{
    pin = 0;
    seenAt = kNotSeen;
    create(pin_waiter, "pin", 1);
    host_kernel_run_for(20);
    EXPECT_EQ(kNotSeen, seenAt);

    pin = 1;
    host_kernel_run_for(10);
    // Resumed, the loop looks again before time moves on.
    EXPECT_EQ(20u, seenAt);
}

volatile bool wentOn;
volatile TickType_t wentOnAt;

void land_twice_in_plain_code(void*)
{
    host_kernel_land_tick_signals(2);
    wentOnAt = xTaskGetTickCount();
    wentOn = true;
    for (;;)
    {
        vTaskDelay(100);
    }
}

// Tick signals that land in code no simulation counts steps of, each after the system
// charged the thread CPU time of its own, bring one tick each: two in a row at one
// statement leave the run its time for the statements after them.
TEST_F(SpinningTask, TwoTickSignalsAtOnePlainStatementDoNotUseUpARun)
{
    wentOn = false;
    wentOnAt = kNotSeen;
    create(land_twice_in_plain_code, "land", 1);
    host_kernel_run_for(20);
    ASSERT_TRUE(wentOn);
    EXPECT_LT(wentOnAt, 20u);
}

void critical_spinner(void*)
{
    taskENTER_CRITICAL();
    for (int i = 0; i < 30000000; i++)
    { // longer than the grace before ticks
        spins = spins + 1;
    }
    KernelTest::record("left");
    taskEXIT_CRITICAL();
    for (;;)
    {
        spins = spins + 1;
    }
}

TEST_F(SpinningTask, NoTickInsideACriticalSection)
{
    create(critical_spinner, "crit", 1);
    host_kernel_run_for(5);
    EXPECT_EQ((std::vector<std::string>{"left@0"}), events());
    EXPECT_EQ(5u, xTaskGetTickCount());
}

} // namespace
