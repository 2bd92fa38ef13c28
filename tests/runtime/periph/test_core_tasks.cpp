// The simulated core under the kernel's tasks. A handler the core takes on a task's own
// thread (as the task unmasks interrupts or touches a register) is an interrupt to the
// kernel too: nothing ticks or switches inside it, and a switch it asks for is made as it
// returns. The hardware's time goes on while a task keeps interrupts masked, and the
// kernel's critical section holds back what it masks on the chip.
#include <gtest/gtest.h>

#include "FreeRTOS.h"
#include "host_kernel.h"
#include "periph_sim.h"
#include "semphr.h"
#include "task.h"

namespace
{

class CoreInTasksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host_kernel_reset();
        periph_sim_reset();
        ASSERT_EQ(SysTick_Config(8000), 0u); // 1 ms at the clock out of reset
    }
    void TearDown() override
    {
        host_kernel_reset();
        periph_sim_reset();
    }

    static void spawn(TaskFunction_t code, const char* name, UBaseType_t priority)
    {
        ASSERT_EQ(xTaskCreate(code, name, 256, nullptr, priority, nullptr), pdPASS) << name;
    }

    // TIM7 counting milliseconds.
    static void startMillisecondTimer()
    {
        RCC_APB1PeriphClockCmd(RCC_APB1Periph_TIM7, ENABLE);
        TIM_TimeBaseInitTypeDef base;
        TIM_TimeBaseStructInit(&base);
        base.TIM_Prescaler = 7999; // 8 MHz / 8000
        base.TIM_Period = 0xFFFF;
        TIM_TimeBaseInit(TIM7, &base);
        TIM_Cmd(TIM7, ENABLE);
    }

    // USART2 receiving by interrupt at the given preemption priority.
    static void openReceiveLine(uint32_t priority, void (*handler)(void))
    {
        periph_sim_set_irq_handler(USART2_IRQn, handler);
        USART_InitTypeDef init;
        USART_StructInit(&init);
        USART_Init(USART2, &init);
        USART_Cmd(USART2, ENABLE);
        USART_ITConfig(USART2, USART_IT_RXNE, ENABLE);
        NVIC_SetPriority(USART2_IRQn, priority);
        NVIC_EnableIRQ(USART2_IRQn);
    }
};

void park_forever()
{
    for (;;)
    {
        vTaskDelay(1000);
    }
}

// ---- Time while masked ----

// Some ten times the reads five milliseconds take here: a clock that stands still fails the
// test instead of hanging it.
constexpr long kMaxReads = 10000000;
constexpr TickType_t kRunTicks = 20;

struct MaskedPoll
{
    long reads;
    uint16_t counted;
    unsigned ticksWhileMasked;
    unsigned ticksOnUnmasking;
    unsigned overtaking;         // ticks handled while the one the mask held back still waited
    unsigned landedAfterTheHeld; // tick signals the test landed once the held tick was taken
    unsigned ticksTheyBrought;
    bool done;
};
MaskedPoll g_poll;
unsigned g_ticks;

void countingTick()
{
    ++g_ticks;
    if (periph_sim_irq_pending(SysTick_IRQn))
    {
        ++g_poll.overtaking;
    }
    xPortSysTickHandler();
}

// Where the host's tick signal lands, beside wherever it happens to.
enum class Landing
{
    nowhere,
    asTheMaskIsCleared,            // before the tick it held back is taken
    twiceOnceTheHeldIsTaken,       // at one instruction, with no step of the task in between
    atTwoPlacesOnceTheHeldIsTaken, // two places of the simulation's work for one instruction
    aroundEveryOtherRead,          // masked: as the register is read, and as the task goes on
};
Landing g_landing;

void pollTimerMasked(void*)
{
    __disable_irq();
    const unsigned ticks = g_ticks;
    const uint16_t start = TIM_GetCounter(TIM7);
    uint16_t counted = 0;
    long reads = 0;
    while (counted < 5 && reads < kMaxReads)
    {
        counted = uint16_t(TIM_GetCounter(TIM7) - start);
        ++reads;
    }
    g_poll.ticksWhileMasked = g_ticks - ticks;
    __enable_irq();
    g_poll.ticksOnUnmasking = g_ticks - ticks;
    g_poll.reads = reads;
    g_poll.counted = counted;
    g_poll.done = true;
    park_forever();
}

bool g_landingAroundThisRead;

// Lands `signals` tick signals once the held tick is taken and notes the ticks they brought.
template <typename Land> void landAfterTheHeld(unsigned signals, Land land)
{
    const unsigned before = g_ticks;
    land();
    g_poll.landedAfterTheHeld += signals;
    g_poll.ticksTheyBrought += g_ticks - before;
}

void landTickSignal(void*, PeriphSimGap gap)
{
    switch (g_landing)
    {
    case Landing::nowhere:
        break;
    case Landing::asTheMaskIsCleared:
        if (gap == PERIPH_SIM_GAP_MASK_CLEARED)
        {
            host_kernel_land_tick_signals(1);
        }
        break;
    case Landing::twiceOnceTheHeldIsTaken:
        if (gap == PERIPH_SIM_GAP_HELD_TAKEN)
        {
            landAfterTheHeld(2, [] { host_kernel_land_tick_signals(2); });
        }
        break;
    case Landing::atTwoPlacesOnceTheHeldIsTaken:
        if (gap == PERIPH_SIM_GAP_HELD_TAKEN)
        {
            landAfterTheHeld(2, [] {
                host_kernel_land_tick_signals(1);
                host_kernel_land_tick_signals(1);
            });
        }
        break;
    case Landing::aroundEveryOtherRead:
        if (gap == PERIPH_SIM_GAP_STEP)
        {
            g_landingAroundThisRead = !g_landingAroundThisRead;
        }
        if (g_landingAroundThisRead && periph_sim_primask() != 0)
        {
            host_kernel_land_tick_signals(1);
        }
        break;
    }
}

// On the chip a timer counts on while the core masks interrupts; only the ticks merge into
// one pending interrupt, taken as the mask is lifted before the next instruction: no fresh
// tick comes first, and the statements after it are not flooded with ticks however the
// host's tick signals land.
TEST_F(CoreInTasksTest, ATaskPollingATimerWithInterruptsMaskedSeesItCount)
{
    const struct
    {
        const char* how;
        Landing landing;
    } cases[] = {
        {"as they come", Landing::nowhere},
        {"one as the mask is cleared", Landing::asTheMaskIsCleared},
        {"two once the held tick is taken", Landing::twiceOnceTheHeldIsTaken},
        {"one at each of two places once it is taken", Landing::atTwoPlacesOnceTheHeldIsTaken},
        {"around every other masked read", Landing::aroundEveryOtherRead},
    };
    for (const auto& c : cases)
    {
        host_kernel_reset();
        periph_sim_reset();
        ASSERT_EQ(SysTick_Config(8000), 0u);
        g_poll = MaskedPoll{};
        g_ticks = 0;
        g_landing = c.landing;
        g_landingAroundThisRead = false;
        periph_sim_set_gap_hook(landTickSignal, nullptr);
        periph_sim_set_irq_handler(SysTick_IRQn, countingTick);
        startMillisecondTimer();
        spawn(pollTimerMasked, "poll", 1);
        // However many ticks the code after the unmasking gets, it runs to its end.
        for (int run = 0; run < 50 && !g_poll.done; ++run)
        {
            host_kernel_run_for(kRunTicks);
        }
        ASSERT_TRUE(g_poll.done) << c.how;
        EXPECT_EQ(g_poll.counted, 5u) << c.how << ", after " << g_poll.reads << " reads";
        EXPECT_EQ(g_poll.ticksWhileMasked, 0u) << c.how;
        EXPECT_GE(g_poll.ticksOnUnmasking, 1u) << c.how;
        EXPECT_EQ(g_poll.overtaking, 0u) << c.how;
        // The few statements around the unmasking never get a whole run's worth.
        EXPECT_LT(g_poll.ticksOnUnmasking, kRunTicks) << c.how;
        // The held tick paid for the masked loop, and the task did nothing of its own since:
        // a signal that finds it there brings a tick at most (another one, landing by chance
        // in these few statements, at most one more), never a batch.
        EXPECT_LE(g_poll.ticksTheyBrought, 2 * g_poll.landedAfterTheHeld) << c.how;
    }
}

// ---- Handlers taken on a task's thread ----

unsigned g_switchesInHandler;
unsigned g_tickReentries;
unsigned g_takenOnUnmasking;
int g_tickDepth;
int g_finished;
volatile uint32_t g_sink;

void noteSwitch()
{
    if (periph_host_get_ipsr() != 0)
    {
        ++g_switchesInHandler;
    }
}

// A handler long enough for the host's tick signal to come in the middle of it.
void slowTick()
{
    if (g_tickDepth++ > 0)
    {
        ++g_tickReentries;
    }
    ++g_ticks;
    for (int i = 0; i < 300; ++i)
    {
        g_sink = g_sink + TIM_GetCounter(TIM7);
    }
    xPortSysTickHandler();
    --g_tickDepth;
}

// Both tasks stop after a fixed amount of work, so that a run that went wrong still ends.
void finish()
{
    ++g_finished;
    park_forever();
}

// Mostly masked: the tick usually comes while masked and is taken on unmasking.
void maskAndTouch(void*)
{
    for (int round = 0; round < 100000; ++round)
    {
        __disable_irq();
        for (int i = 0; i < 20; ++i)
        {
            g_sink = g_sink + TIM_GetCounter(TIM7);
        }
        const unsigned ticks = g_ticks;
        __enable_irq();
        if (g_ticks != ticks)
        {
            ++g_takenOnUnmasking;
        }
    }
    finish();
}

void spin(void*)
{
    for (int i = 0; i < 2000000; ++i)
    {
        g_sink = g_sink + TIM_GetCounter(TIM7);
    }
    finish();
}

// Wakes now and then: a tick inside a handler would switch to it there, leaving it to run
// as if it were the handler.
void wakeNowAndThen(void*)
{
    for (;;)
    {
        vTaskDelay(5);
    }
}

// The tasks below it keep the processor busy, one of them mostly masked.
TEST_F(CoreInTasksTest, NoTickAndNoSwitchInsideAHandlerTakenOnUnmasking)
{
    g_switchesInHandler = 0;
    g_tickReentries = 0;
    g_takenOnUnmasking = 0;
    g_tickDepth = 0;
    g_finished = 0;
    g_ticks = 0;
    periph_sim_set_irq_handler(SysTick_IRQn, slowTick);
    host_kernel_set_switch_observer(noteSwitch);
    startMillisecondTimer();
    spawn(maskAndTouch, "masking", 1);
    spawn(spin, "spinning", 1);
    spawn(wakeNowAndThen, "waking", 2);
    for (int s = 0; s < 60 && g_finished < 2; ++s)
    {
        host_kernel_run_for(1000);
    }
    ASSERT_EQ(g_finished, 2);
    EXPECT_GT(g_takenOnUnmasking, 0u);
    EXPECT_EQ(g_switchesInHandler, 0u);
    EXPECT_EQ(g_tickReentries, 0u);
}

SemaphoreHandle_t g_byteArrived;
volatile bool g_waiterRan;
bool g_ranBeforeNextStatement;

void wakeWaiter()
{
    (void)USART_ReceiveData(USART2);
    BaseType_t woken = pdFALSE;
    xSemaphoreGiveFromISR(g_byteArrived, &woken);
    portYIELD_FROM_ISR(woken);
}

void waiter(void*)
{
    xSemaphoreTake(g_byteArrived, portMAX_DELAY);
    g_waiterRan = true;
    park_forever();
}

void receiveWhileMasked(void*)
{
    const uint8_t byte = 0x42;
    __disable_irq();
    periph_sim_uart_inject(2, &byte, 1);
    (void)USART_GetFlagStatus(USART2, USART_FLAG_RXNE); // the interrupt pends
    __enable_irq();
    g_ranBeforeNextStatement = g_waiterRan;
    park_forever();
}

void receiveAtARegisterAccess(void*)
{
    const uint8_t byte = 0x42;
    periph_sim_uart_inject(2, &byte, 1);
    (void)USART_GetFlagStatus(USART2, USART_FLAG_TXE);
    g_ranBeforeNextStatement = g_waiterRan;
    park_forever();
}

// As on the chip's return from the interrupt: the task it woke runs before the interrupted
// one goes on.
TEST_F(CoreInTasksTest, ATaskWokenByAHandlerTakenInAnotherTaskRunsAtOnce)
{
    const struct
    {
        const char* how;
        TaskFunction_t receiver;
    } cases[] = {{"on unmasking", receiveWhileMasked},
                 {"at a register access", receiveAtARegisterAccess}};
    for (const auto& c : cases)
    {
        host_kernel_reset();
        periph_sim_reset();
        ASSERT_EQ(SysTick_Config(8000), 0u);
        g_waiterRan = false;
        g_ranBeforeNextStatement = false;
        g_byteArrived = xSemaphoreCreateBinary();
        ASSERT_NE(g_byteArrived, nullptr);
        openReceiveLine(3, wakeWaiter);
        spawn(waiter, "waiter", 2);
        spawn(c.receiver, "receiver", 1);
        host_kernel_run_for(5);
        EXPECT_TRUE(g_waiterRan) << c.how;
        EXPECT_TRUE(g_ranBeforeNextStatement) << c.how;
    }
}

// ---- The kernel's critical section ----

unsigned g_received;
unsigned g_receivedInside;

void countByte()
{
    (void)USART_ReceiveData(USART2);
    ++g_received;
}

void receiveInCriticalSection(void*)
{
    const uint8_t byte = 0x42;
    taskENTER_CRITICAL();
    periph_sim_uart_inject(2, &byte, 1);
    (void)USART_GetFlagStatus(USART2, USART_FLAG_TXE);
    g_receivedInside = g_received;
    taskEXIT_CRITICAL();
    (void)USART_GetFlagStatus(USART2, USART_FLAG_TXE);
    park_forever();
}

// The critical section raises BASEPRI to the kernel's ceiling (0x50): a line of that
// priority or lower waits for it to end, a more urgent one comes in.
TEST_F(CoreInTasksTest, ACriticalSectionHoldsBackOnlyWhatItsCeilingMasks)
{
    const struct
    {
        uint32_t priority;
        unsigned inside;
    } cases[] = {{4, 1}, {5, 0}, {15, 0}};
    for (const auto& c : cases)
    {
        host_kernel_reset();
        periph_sim_reset();
        ASSERT_EQ(SysTick_Config(8000), 0u);
        g_received = 0;
        g_receivedInside = 0;
        openReceiveLine(c.priority, countByte);
        spawn(receiveInCriticalSection, "receiver", 1);
        host_kernel_run_for(5);
        EXPECT_EQ(g_receivedInside, c.inside) << "priority " << c.priority;
        EXPECT_EQ(g_received, 1u) << "priority " << c.priority;
    }
}

} // namespace
