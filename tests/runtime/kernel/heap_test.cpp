#include <cstring>
#include <vector>

#include "kernel_fixture.h"
#include "semphr.h"

namespace
{

using Heap = KernelTest;

void idle_forever(void*)
{
    for (;;)
    {
        vTaskDelay(portMAX_DELAY);
    }
}

// Takes blocks of `size` until the heap refuses; returns them.
std::vector<void*> fill(size_t size)
{
    std::vector<void*> blocks;
    while (void* p = pvPortMalloc(size))
    {
        blocks.push_back(p);
    }
    return blocks;
}

TEST_F(Heap, RefusesWhatItCannotHoldAndRecoversEverythingFreed)
{
    const size_t fresh = xPortGetFreeHeapSize();
    EXPECT_GT(fresh, configTOTAL_HEAP_SIZE - 64u);
    EXPECT_LE(fresh, static_cast<size_t>(configTOTAL_HEAP_SIZE));

    EXPECT_EQ(nullptr, pvPortMalloc(0));
    EXPECT_EQ(nullptr, pvPortMalloc(configTOTAL_HEAP_SIZE));
    EXPECT_EQ(nullptr, pvPortMalloc(static_cast<size_t>(-1)));

    std::vector<void*> blocks = fill(1000);
    EXPECT_GE(blocks.size(), 19u);
    for (void* p : blocks)
    {
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % portBYTE_ALIGNMENT);
    }

    // Free every other block, then the rest: neighbours merge back into one block.
    for (size_t i = 0; i < blocks.size(); i += 2)
    {
        vPortFree(blocks[i]);
    }
    EXPECT_EQ(nullptr, pvPortMalloc(2000)); // fragmented: no two neighbours free yet
    for (size_t i = 1; i < blocks.size(); i += 2)
    {
        vPortFree(blocks[i]);
    }
    EXPECT_EQ(fresh, xPortGetFreeHeapSize());
    void* whole = pvPortMalloc(fresh - 64);
    EXPECT_NE(nullptr, whole);
    vPortFree(whole);
    EXPECT_LT(xPortGetMinimumEverFreeHeapSize(), 1000u);
}

TEST_F(Heap, BlocksDoNotOverlap)
{
    std::vector<void*> blocks = fill(100);
    for (size_t i = 0; i < blocks.size(); i++)
    {
        memset(blocks[i], static_cast<int>(i & 0xff), 100);
    }
    for (size_t i = 0; i < blocks.size(); i++)
    {
        const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
        for (size_t b = 0; b < 100; b++)
        {
            ASSERT_EQ(i & 0xff, bytes[b]) << "block " << i;
        }
    }
    for (void* p : blocks)
    {
        vPortFree(p);
    }
}

TEST_F(Heap, TaskCreationFailsCleanlyWhenTheHeapIsFull)
{
    // Leave a little room: enough for a small stack, not for a control block as well.
    std::vector<void*> big = fill(1024);
    std::vector<void*> small = fill(64);
    ASSERT_FALSE(small.empty());
    vPortFree(small.back());
    small.pop_back();
    const size_t before = xPortGetFreeHeapSize();

    TaskHandle_t handle = nullptr;
    EXPECT_EQ(errCOULD_NOT_ALLOCATE_REQUIRED_MEMORY,
              xTaskCreate(idle_forever, "big", 256, nullptr, 2, &handle));
    EXPECT_EQ(nullptr, handle);
    EXPECT_EQ(0u, uxTaskGetNumberOfTasks());
    EXPECT_EQ(before, xPortGetFreeHeapSize());

    // A stack that fits but no room left for the control block: the stack is given back.
    EXPECT_EQ(errCOULD_NOT_ALLOCATE_REQUIRED_MEMORY,
              xTaskCreate(idle_forever, "tiny", 8, nullptr, 2, &handle));
    EXPECT_EQ(before, xPortGetFreeHeapSize());
    EXPECT_EQ(0u, uxTaskGetNumberOfTasks());

    // Without room for the idle and timer tasks the scheduler does not start.
    vTaskStartScheduler();
    EXPECT_EQ(taskSCHEDULER_NOT_STARTED, xTaskGetSchedulerState());

    for (void* p : big)
    {
        vPortFree(p);
    }
    for (void* p : small)
    {
        vPortFree(p);
    }
}

TEST_F(Heap, TheRuntimesTasksFitWithRoomToSpare)
{
    // The controller's three 256-word tasks plus the kernel's own; the stacks are the bulk.
    create(idle_forever, "servo_task", 3);
    create(idle_forever, "Screen_task", 2);
    create(idle_forever, "display_task", 2);
    host_kernel_run_for(1);

    EXPECT_EQ(5u, uxTaskGetNumberOfTasks());
    const size_t stacks = (3 * 256 + configMINIMAL_STACK_SIZE + configTIMER_TASK_STACK_DEPTH) * 4;
    EXPECT_GE(static_cast<size_t>(configTOTAL_HEAP_SIZE) - xPortGetFreeHeapSize(), stacks);
    EXPECT_GT(xPortGetFreeHeapSize(), 10000u);
}

} // namespace

namespace
{

using HeapDeathTest = KernelTest;

TEST_F(HeapDeathTest, OverrunsAndUseAfterFreeAreCaughtOnTheHost)
{
    // The free parts of the kernel heap are poisoned for the address sanitizer.
    EXPECT_DEATH(
        {
            auto* p = static_cast<volatile char*>(pvPortMalloc(24));
            p[24] = 1;
        },
        "AddressSanitizer");
    EXPECT_DEATH(
        {
            auto* p = static_cast<volatile char*>(pvPortMalloc(24));
            vPortFree(const_cast<char*>(p));
            p[0] = 1;
        },
        "AddressSanitizer");
}

} // namespace
