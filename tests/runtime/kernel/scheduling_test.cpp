/*
 * Checks how the host kernel orders tasks. Each test creates tasks through the fixture, runs the
 * simulated clock with host_kernel_run_for, and then compares the name@tick lines the tasks
 * appended to the shared event log. As the expected logs show, a run of N ticks lets ready tasks
 * run at tick 0 and at every tick up to and including N. Periods are passed as pointers to static
 * variables so they stay valid for as long as the tasks exist.
 */
#include <cstring>

#include "kernel_fixture.h"

namespace
{

using Scheduling = KernelTest;

// Records its name, then waits `*param` ticks, forever.
void periodic(void* param)
{
    // The period is read through the parameter when the task starts, so the value it points to
    // must outlive the task.
    const TickType_t period = *static_cast<TickType_t*>(param);
    for (;;)
    {
        KernelTest::events().push_back(std::string(pcTaskGetName(nullptr)) + "@" +
                                       std::to_string(xTaskGetTickCount()));
        vTaskDelay(period);
    }
}

void yielder(void*)
{
    for (int i = 0; i < 3; i++)
    {
        KernelTest::events().push_back(pcTaskGetName(nullptr));
        taskYIELD();
    }
    for (;;)
    {
        vTaskDelay(1000);
    }
}

void blocker(void*)
{
    for (;;)
    {
        vTaskDelay(portMAX_DELAY);
    }
}

TEST_F(Scheduling, HigherPriorityRunsFirstWhateverTheCreationOrder)
{
    static TickType_t period = 100;
    create(periodic, "low", 1, &period);
    create(periodic, "high", 3, &period);
    create(periodic, "mid", 2, &period);

    // A zero-tick run lets the ready tasks run until each one blocks, without moving the clock, so
    // all three log at tick 0 in priority order.
    host_kernel_run_for(0);

    EXPECT_EQ((std::vector<std::string>{"high@0", "mid@0", "low@0"}), events());
}

TEST_F(Scheduling, DelaysWakeAtTheirVirtualTick)
{
    static TickType_t fast = 3;
    static TickType_t slow = 5;
    create(periodic, "fast", 2, &fast);
    create(periodic, "slow", 2, &slow);

    host_kernel_run_for(10);

    // Both tasks run at priority 2, and fast was created first, so it logs first at tick 0. Fast's
    // next wake, at 12, falls past the limit.
    EXPECT_EQ((std::vector<std::string>{"fast@0", "slow@0", "fast@3", "slow@5", "fast@6", "fast@9",
                                        "slow@10"}),
              events());
    EXPECT_EQ(10u, xTaskGetTickCount());
}

TEST_F(Scheduling, RunForContinuesWhereTheLastRunStopped)
{
    static TickType_t period = 4;
    create(periodic, "t", 1, &period);

    host_kernel_run_for(5);
    EXPECT_EQ(5u, xTaskGetTickCount());
    // Picks up at tick 5 and runs to 8; the wake due at 8 is included.
    host_kernel_run_for(3);

    EXPECT_EQ(8u, xTaskGetTickCount());
    EXPECT_EQ((std::vector<std::string>{"t@0", "t@4", "t@8"}), events());
}

TEST_F(Scheduling, EqualPrioritiesTakeTurnsAtEachYield)
{
    create(yielder, "A", 2);
    create(yielder, "B", 2);
    create(yielder, "C", 2);

    host_kernel_run_for(0);

    // Each yield hands over to the next ready task of equal priority, round robin in creation
    // order.
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "A", "B", "C", "A", "B", "C"}), events());
}

void spin_then_delay(void*)
{
    // Busy for 3 ticks (the busy-wait lets time pass), then records and sleeps.
    const TickType_t start = xTaskGetTickCount();
    // The subtraction is on an unsigned tick type, so the elapsed count stays correct even if the
    // tick wraps.
    while (xTaskGetTickCount() - start < 3)
    {
        portBUSY_WAIT();
    }
    KernelTest::events().push_back(std::string(pcTaskGetName(nullptr)) + "@" +
                                   std::to_string(xTaskGetTickCount()));
    for (;;)
    {
        vTaskDelay(portMAX_DELAY);
    }
}

TEST_F(Scheduling, BusyWaitingTasksShareTimeAndTheClockAdvances)
{
    create(spin_then_delay, "A", 2);
    create(spin_then_delay, "B", 2);

    host_kernel_run_for(20);

    // Both wait through the same ticks instead of one starving the other: each tick hands
    // the processor to the other, so A, which started a tick earlier, next looks at 4.
    EXPECT_EQ((std::vector<std::string>{"A@4", "B@4"}), events());
}

void creator(void*)
{
    static TickType_t period = 1000;
    KernelTest::events().push_back("creator before");
    // The child's priority 4 is above the creator's 2, so the child runs inside this call, before
    // "creator after" is recorded.
    xTaskCreate(periodic, "child", 256, &period, 4, nullptr);
    KernelTest::events().push_back("creator after");
    for (;;)
    {
        vTaskDelay(portMAX_DELAY);
    }
}

TEST_F(Scheduling, CreatingAHigherPriorityTaskPreemptsTheCreator)
{
    create(creator, "creator", 2);

    host_kernel_run_for(0);

    EXPECT_EQ((std::vector<std::string>{"creator before", "child@0", "creator after"}), events());
}

TEST_F(Scheduling, StateAndTaskListFollowTheScheduler)
{
    EXPECT_EQ(taskSCHEDULER_NOT_STARTED, xTaskGetSchedulerState());
    create(blocker, "servo_task", 3, nullptr, 256);
    create(blocker, "a_name_longer_than_fifteen", 2, nullptr, 100);
    EXPECT_EQ(2u, uxTaskGetNumberOfTasks());

    host_kernel_run_for(1);

    EXPECT_EQ(taskSCHEDULER_RUNNING, xTaskGetSchedulerState());
    vTaskSuspendAll();
    EXPECT_EQ(taskSCHEDULER_SUSPENDED, xTaskGetSchedulerState());
    xTaskResumeAll();
    EXPECT_EQ(taskSCHEDULER_RUNNING, xTaskGetSchedulerState());

    struct Expected
    {
        const char* name;
        UBaseType_t priority;
        uint16_t stackWords;
    };
    // The expected list is in creation order: the two tasks made here, then the idle and timer
    // tasks added when the scheduler starts. The long name comes back cut to 15 characters.
    const Expected expected[] = {
        {"servo_task", 3, 256},
        {"a_name_longer_t", 2, 100},
        {"IDLE", 0, configMINIMAL_STACK_SIZE},
        {"Tmr Svc", configTIMER_TASK_PRIORITY, configTIMER_TASK_STACK_DEPTH},
    };
    ASSERT_EQ(4u, uxTaskGetNumberOfTasks());
    for (UBaseType_t i = 0; i < 4; i++)
    {
        HostTaskInfo info{};
        ASSERT_EQ(pdTRUE, host_kernel_task_info(i, &info));
        EXPECT_STREQ(expected[i].name, info.name);
        EXPECT_EQ(expected[i].priority, info.priority) << info.name;
        EXPECT_EQ(expected[i].stackWords, info.stackWords) << info.name;
        EXPECT_EQ(i, info.creationNumber);
    }
    HostTaskInfo past{};
    // An index past the last task returns pdFALSE.
    EXPECT_EQ(pdFALSE, host_kernel_task_info(4, &past));
}

TEST_F(Scheduling, ResetLeavesNothingBehind)
{
    static TickType_t period = 1;
    const size_t freshHeap = xPortGetFreeHeapSize();
    create(periodic, "t", 1, &period);
    host_kernel_run_for(50);

    // Reset must give back the task memory (the heap returns to its fresh size), zero the tick and
    // stop the scheduler.
    host_kernel_reset();

    EXPECT_EQ(taskSCHEDULER_NOT_STARTED, xTaskGetSchedulerState());
    EXPECT_EQ(0u, xTaskGetTickCount());
    EXPECT_EQ(0u, uxTaskGetNumberOfTasks());
    EXPECT_EQ(freshHeap, xPortGetFreeHeapSize());
    HostTaskInfo info{};
    EXPECT_EQ(pdFALSE, host_kernel_task_info(0, &info));

    // And the kernel starts again from scratch.
    events().clear();
    create(periodic, "again", 1, &period);
    host_kernel_run_for(1);
    // With period 1, a one-tick run logs at tick 0 and again at tick 1.
    EXPECT_EQ((std::vector<std::string>{"again@0", "again@1"}), events());
}

TEST_F(Scheduling, StartSchedulerReturnsAtTheTimeLimit)
{
    static TickType_t period = 7;
    create(periodic, "t", 1, &period);
    host_kernel_set_time_limit(15);

    // Returns at the limit set just before, with log lines at 0, 7 and 14.
    vTaskStartScheduler();

    EXPECT_EQ(15u, xTaskGetTickCount());
    EXPECT_EQ((std::vector<std::string>{"t@0", "t@7", "t@14"}), events());
}

} // namespace
