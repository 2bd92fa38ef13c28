/*
 * Tests software timers. Each expiry callback runs in the timer service task, "Tmr Svc". A
 * one-shot timer stops after it fires, while a periodic timer re-arms itself. Tasks can start,
 * reset and stop a timer, and creation refuses a zero period or a missing callback. note_expiry
 * logs the timer's name, the tick and the running task into the fixture's events.
 */
#include "kernel_fixture.h"
#include "timers.h"

namespace
{

using Timers = KernelTest;

void note_expiry(TimerHandle_t timer)
{
    KernelTest::events().push_back(std::string(pcTimerGetName(timer)) + "@" +
                                   std::to_string(xTaskGetTickCount()) + " in " +
                                   pcTaskGetName(nullptr));
}

TEST_F(Timers, OneShotAndPeriodicTimersFireInTheServiceTask)
{
    // In 16 ticks the one-shot timer fires once, at 7, and the periodic one at 5, 10 and 15; its
    // next expiry, at 20, lies past the run.
    TimerHandle_t once = xTimerCreate("once", 7, pdFALSE, nullptr, note_expiry);
    TimerHandle_t every = xTimerCreate("every", 5, pdTRUE, nullptr, note_expiry);
    ASSERT_NE(nullptr, once);
    ASSERT_NE(nullptr, every);
    xTimerStart(once, 0);
    xTimerStart(every, 0);

    host_kernel_run_for(16);

    EXPECT_EQ((std::vector<std::string>{"every@5 in Tmr Svc", "once@7 in Tmr Svc",
                                        "every@10 in Tmr Svc", "every@15 in Tmr Svc"}),
              events());
    EXPECT_FALSE(xTimerIsTimerActive(once));
    EXPECT_TRUE(xTimerIsTimerActive(every));
}

// Created by the test before the controller task runs, then driven only by that task.
TimerHandle_t controlled;
void controller(void*)
{
    vTaskDelay(3);
    xTimerStart(controlled, 0); // due at 13
    vTaskDelay(5);
    xTimerReset(controlled, 0); // pushed back to 18
    vTaskDelay(17);
    xTimerStop(controlled, 0); // at 25, before the next expiry at 28
    for (;;)
    {
        vTaskDelay(portMAX_DELAY);
    }
}

TEST_F(Timers, TasksStartResetAndStopTimers)
{
    // With a period of 10, the reset timer fires at 18 and would next fire at 28, so stopping it
    // at 25 leaves one expiry in the 60-tick run.
    controlled = xTimerCreate("c", 10, pdTRUE, nullptr, note_expiry);
    create(controller, "ctl", 2);

    host_kernel_run_for(60);

    EXPECT_EQ((std::vector<std::string>{"c@18 in Tmr Svc"}), events());
    EXPECT_FALSE(xTimerIsTimerActive(controlled));
}

TEST_F(Timers, CreationRejectsUnusableArguments)
{
    EXPECT_EQ(nullptr, xTimerCreate("zero", 0, pdFALSE, nullptr, note_expiry));
    EXPECT_EQ(nullptr, xTimerCreate("nocb", 5, pdFALSE, nullptr, nullptr));
    int marker = 0;
    // The id pointer given at creation must come back unchanged from pvTimerGetTimerID.
    TimerHandle_t t = xTimerCreate("id", 5, pdFALSE, &marker, note_expiry);
    EXPECT_EQ(&marker, pvTimerGetTimerID(t));
    EXPECT_EQ(pdPASS, xTimerDelete(t, 0));
}

} // namespace
