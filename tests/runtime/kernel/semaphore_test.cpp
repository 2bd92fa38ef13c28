/*
 * Exercises the host kernel's semaphores: mutex hand-over, the order waiters are served in,
 * timeouts, ownership, counts, and a give from the tick interrupt. The task functions share the
 * global mutex handle, which each test creates before it makes its tasks. The tasks append "name
 * what@tick" lines through log_event, and the test compares them after the run.
 */
#include "kernel_fixture.h"
#include "semphr.h"

namespace
{

using Semaphores = KernelTest;

SemaphoreHandle_t mutex;

void log_event(const char* what)
{
    KernelTest::events().push_back(std::string(pcTaskGetName(nullptr)) + " " + what + "@" +
                                   std::to_string(xTaskGetTickCount()));
}

// Holds the mutex for 5 ticks, gives it and at once tries to take it back.
void greedy_holder(void*)
{
    xSemaphoreTake(mutex, portMAX_DELAY);
    log_event("took");
    vTaskDelay(5);
    xSemaphoreGive(mutex);
    log_event("gave");
    if (xSemaphoreTake(mutex, 0) == pdTRUE)
    {
        log_event("retook");
    }
    for (;;)
    {
        vTaskDelay(portMAX_DELAY);
    }
}

void waiter(void*)
{
    vTaskDelay(1);
    log_event("waits");
    xSemaphoreTake(mutex, portMAX_DELAY);
    log_event("took");
    for (;;)
    {
        vTaskDelay(portMAX_DELAY);
    }
}

TEST_F(Semaphores, GiveHandsTheMutexToTheWaiterEvenAtEqualPriority)
{
    mutex = xSemaphoreCreateMutex();
    ASSERT_NE(nullptr, mutex);
    TaskHandle_t holder = create(greedy_holder, "holder", 2);
    TaskHandle_t other = create(waiter, "waiter", 2);

    host_kernel_run_for(3);
    // At tick 3 the holder is still in its 5-tick delay, so it still owns the mutex.
    EXPECT_EQ(holder, xSemaphoreGetMutexHolder(mutex));
    host_kernel_run_for(10);

    // The holder keeps running after its give, but cannot take the mutex back from under the
    // waiter that was queued for it.
    EXPECT_EQ((std::vector<std::string>{"holder took@0", "waiter waits@1", "holder gave@5",
                                        "waiter took@5"}),
              events());
    EXPECT_EQ(other, xSemaphoreGetMutexHolder(mutex));
}

void ranked_waiter(void*)
{
    xSemaphoreTake(mutex, portMAX_DELAY);
    log_event("took");
    vTaskDelay(1);
    xSemaphoreGive(mutex);
    for (;;)
    {
        vTaskDelay(portMAX_DELAY);
    }
}

void early_holder(void*)
{
    xSemaphoreTake(mutex, portMAX_DELAY);
    vTaskDelay(2); // everybody queues meanwhile
    xSemaphoreGive(mutex);
    for (;;)
    {
        vTaskDelay(portMAX_DELAY);
    }
}

TEST_F(Semaphores, WaitersAreServedByPriorityThenArrival)
{
    mutex = xSemaphoreCreateMutex();
    // The holder at priority 5 runs first and takes the mutex; each waiter then blocks on it. At
    // tick 2 the give goes to highA, the earlier of the two priority-3 waiters. Each waiter holds
    // the mutex for one tick, so highB gets it at 3, mid at 4 and low at 5.
    create(early_holder, "holder", 5);
    create(ranked_waiter, "low", 1);
    create(ranked_waiter, "highA", 3);
    create(ranked_waiter, "highB", 3);
    create(ranked_waiter, "mid", 2);

    host_kernel_run_for(20);

    EXPECT_EQ(
        (std::vector<std::string>{"highA took@2", "highB took@3", "mid took@4", "low took@5"}),
        events());
}

void timed_taker(void*)
{
    // never_gives runs first at priority 3 and keeps the mutex, so this 4-tick timeout, starting
    // at tick 0, expires at tick 4.
    const BaseType_t got = xSemaphoreTake(mutex, 4);
    log_event(got == pdTRUE ? "took" : "timed out");
    for (;;)
    {
        vTaskDelay(portMAX_DELAY);
    }
}

void never_gives(void*)
{
    xSemaphoreTake(mutex, portMAX_DELAY);
    for (;;)
    {
        vTaskDelay(portMAX_DELAY);
    }
}

TEST_F(Semaphores, TakeTimesOutAndLeavesTheWaitingList)
{
    mutex = xSemaphoreCreateMutex();
    TaskHandle_t holder = create(never_gives, "holder", 3);
    create(timed_taker, "taker", 2);

    host_kernel_run_for(10);

    EXPECT_EQ((std::vector<std::string>{"taker timed out@4"}), events());
    EXPECT_EQ(holder, xSemaphoreGetMutexHolder(mutex));
}

void try_give_foreign(void*)
{
    vTaskDelay(1);
    // The intruder never took the mutex, so its give is refused and the holder keeps it.
    log_event(xSemaphoreGive(mutex) == pdPASS ? "gave foreign" : "refused");
    for (;;)
    {
        vTaskDelay(portMAX_DELAY);
    }
}

TEST_F(Semaphores, OnlyTheHolderCanGiveAMutex)
{
    mutex = xSemaphoreCreateMutex();
    TaskHandle_t holder = create(never_gives, "holder", 3);
    create(try_give_foreign, "intruder", 2);

    host_kernel_run_for(5);

    EXPECT_EQ((std::vector<std::string>{"intruder refused@1"}), events());
    EXPECT_EQ(holder, xSemaphoreGetMutexHolder(mutex));
}

TEST_F(Semaphores, GivesAndTakesWithoutWaitersFollowTheCount)
{
    SemaphoreHandle_t binary = xSemaphoreCreateBinary();
    ASSERT_NE(nullptr, binary);
    // A new binary semaphore starts empty and holds at most one give.
    EXPECT_EQ(pdFALSE, xSemaphoreTake(binary, 0));
    EXPECT_EQ(pdPASS, xSemaphoreGive(binary));
    EXPECT_EQ(pdFAIL, xSemaphoreGive(binary)); // already full
    EXPECT_EQ(pdTRUE, xSemaphoreTake(binary, 0));

    // A maximum of 3 with a start count of 2: one give reaches the maximum and the next one fails.
    SemaphoreHandle_t counting = xSemaphoreCreateCounting(3, 2);
    ASSERT_NE(nullptr, counting);
    EXPECT_EQ(2u, uxSemaphoreGetCount(counting));
    EXPECT_EQ(pdPASS, xSemaphoreGive(counting));
    EXPECT_EQ(pdFAIL, xSemaphoreGive(counting));
    // A start count above the maximum, or a maximum of 0, returns no semaphore.
    EXPECT_EQ(nullptr, xSemaphoreCreateCounting(2, 3));
    EXPECT_EQ(nullptr, xSemaphoreCreateCounting(0, 0));

    // Before the scheduler runs, a taken mutex cannot be waited for.
    SemaphoreHandle_t m = xSemaphoreCreateMutex();
    EXPECT_EQ(pdTRUE, xSemaphoreTake(m, portMAX_DELAY));
    EXPECT_EQ(pdFALSE, xSemaphoreTake(m, 10));

    // Deleting all three semaphores returns their memory to the heap.
    const size_t before = xPortGetFreeHeapSize();
    vSemaphoreDelete(binary);
    vSemaphoreDelete(counting);
    vSemaphoreDelete(m);
    EXPECT_GT(xPortGetFreeHeapSize(), before);
}

SemaphoreHandle_t irqSignal;
int isrTicks;
// Stands in for the tick interrupt. It still runs the kernel tick first, then on every fourth call
// gives the semaphore and yields if the give woke a task.
void signalling_isr()
{
    xPortSysTickHandler();
    if (++isrTicks % 4 == 0)
    {
        BaseType_t woken = pdFALSE;
        xSemaphoreGiveFromISR(irqSignal, &woken);
        portYIELD_FROM_ISR(woken);
    }
}

void signal_waiter(void*)
{
    for (;;)
    {
        // Blocks with no timeout; each give wakes it for exactly one log line.
        if (xSemaphoreTake(irqSignal, portMAX_DELAY) == pdTRUE)
        {
            log_event("signalled");
        }
    }
}

TEST_F(Semaphores, AnInterruptWakesATaskThroughABinarySemaphore)
{
    isrTicks = 0;
    irqSignal = xSemaphoreCreateBinary();
    host_kernel_set_tick_isr(signalling_isr);
    create(signal_waiter, "w", 2);

    host_kernel_run_for(9);

    // Nine ticks contain two multiples of 4, so the task is signalled at ticks 4 and 8.
    EXPECT_EQ((std::vector<std::string>{"w signalled@4", "w signalled@8"}), events());
}

} // namespace
