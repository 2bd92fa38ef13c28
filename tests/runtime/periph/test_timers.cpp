/*
 * Checks the simulated timers and the independent watchdog through the peripheral library: PWM
 * compare values and channel set-up on TIM8, update interrupts from TIM6 and TIM7 timed by
 * prescaler and reload, an encoder counter on TIM5, and the watchdog's timeout and write
 * protection. Interrupt tests register a handler with periph_sim_set_irq_handler, and the handler
 * is called only once the NVIC line is also enabled. Time moves only through periph_sim_advance_ms
 * and periph_sim_tick, and clocks72MHz sets the clock rates that the rate arithmetic below
 * assumes.
 */
#include "sim_fixture.h"

namespace
{

using TimerTest = SimTest;

// Update count shared with countUpdate, which as a plain handler takes no arguments. The test
// zeroes it before use.
int g_updates;
// TIM6 handler: counts an update only when the interrupt is flagged, and clears the pending bit
// first so each update is counted once.
void countUpdate()
{
    if (TIM_GetITStatus(TIM6, TIM_IT_Update) == SET)
    {
        TIM_ClearITPendingBit(TIM6, TIM_IT_Update);
        ++g_updates;
    }
}

// Fills the NVIC settings in field order (channel, preemption, sub-priority, enable) and enables
// the line.
void enableIrq(uint8_t irq, uint8_t preemption, uint8_t sub)
{
    NVIC_InitTypeDef nvic = {irq, preemption, sub, ENABLE};
    NVIC_Init(&nvic);
}

TEST_F(TimerTest, PwmCompareValuesReachTheirChannels)
{
    TIM_TimeBaseInitTypeDef base;
    TIM_TimeBaseStructInit(&base);
    // Prescaler 1 divides the timer clock by 2, and period 3599 gives 3600 counts per cycle.
    base.TIM_Prescaler = 1;
    base.TIM_Period = 3599;
    TIM_TimeBaseInit(TIM8, &base);
    TIM_OCInitTypeDef oc;
    TIM_OCStructInit(&oc);
    oc.TIM_OCMode = TIM_OCMode_PWM2;
    oc.TIM_OutputState = TIM_OutputState_Enable;
    oc.TIM_OCIdleState = TIM_OCIdleState_Set;
    TIM_OC1Init(TIM8, &oc);
    TIM_OC2Init(TIM8, &oc);
    TIM_OC3Init(TIM8, &oc);
    TIM_OC4Init(TIM8, &oc);

    // Compare values from 0 up to 3600, one past the period, are stored as given. Channel 2 is
    // never set and keeps the 0 from TIM_OCStructInit.
    TIM_SetCompare3(TIM8, 3600);
    TIM_SetCompare4(TIM8, 0);
    TIM_SetCompare1(TIM8, 1080);
    EXPECT_EQ(periph_sim_timer_compare(8, 3), 3600);
    EXPECT_EQ(periph_sim_timer_compare(8, 4), 0);
    EXPECT_EQ(periph_sim_timer_compare(8, 1), 1080);
    EXPECT_EQ(periph_sim_timer_compare(8, 2), 0);

    // Channel 3 in PWM mode 2 with its output enabled.
    EXPECT_EQ((PERIPH_READ(TIM8->CCMR2) >> 4) & 7u, 7u);
    // CCER bit 8 is channel 3's output enable. In CCMR2, bits 4 to 6 hold the channel's output
    // mode, where 7 means PWM mode 2.
    EXPECT_EQ((PERIPH_READ(TIM8->CCER) >> 8) & 1u, 1u);
}

TEST_F(TimerTest, UpdateInterruptFollowsPrescalerAndReload)
{
    clocks72MHz();
    g_updates = 0;
    periph_sim_set_irq_handler(TIM6_IRQn, countUpdate);
    TIM_TimeBaseInitTypeDef base;
    TIM_TimeBaseStructInit(&base);
    base.TIM_Prescaler = 1000;
    base.TIM_Period = 719; // 720 x 1001 / 72 MHz = 10.01 ms
    TIM_TimeBaseInit(TIM6, &base);
    // TIM_TimeBaseInit can leave the update flag set, so it is cleared before the interrupt is
    // enabled.
    TIM_ClearFlag(TIM6, TIM_FLAG_Update);
    TIM_ITConfig(TIM6, TIM_IT_Update, ENABLE);
    TIM_Cmd(TIM6, ENABLE);

    // The timer runs and flags updates, but with the NVIC line off the handler is never called.
    periph_sim_advance_ms(100);
    EXPECT_EQ(g_updates, 0) << "interrupt line still off";

    enableIrq(TIM6_IRQn, 0, 1);
    periph_sim_advance_ms(1001);
    EXPECT_EQ(g_updates, 100); // 1001 ms hold exactly 100 periods of 10.01 ms
    // The simulator's rate is 1000 / 10.01, about 99.9 updates a second.
    EXPECT_NEAR(periph_sim_timer_update_hz(6), 1000.0 / 10.01, 0.01);

    // Once the timer is stopped it no longer reaches its reload, so the next 50 ms add no updates.
    TIM_Cmd(TIM6, DISABLE);
    periph_sim_advance_ms(50);
    EXPECT_EQ(g_updates, 100);
}

TEST_F(TimerTest, SamplingTimerRunsAtItsRate)
{
    clocks72MHz();
    // Static because the handler is a capture-free lambda converted to a plain function pointer.
    // It is zeroed on each run.
    static int samples;
    samples = 0;
    periph_sim_set_irq_handler(TIM7_IRQn, [] {
        TIM_ClearITPendingBit(TIM7, TIM_IT_Update);
        ++samples;
    });
    TIM_TimeBaseInitTypeDef base;
    TIM_TimeBaseStructInit(&base);
    base.TIM_Prescaler = 0;
    base.TIM_Period = 36000000 * 2 / 8000 - 1; // timer clock is twice the 36 MHz bus
    TIM_TimeBaseInit(TIM7, &base);
    TIM_ITConfig(TIM7, TIM_IT_Update, ENABLE);
    enableIrq(TIM7_IRQn, 0, 1);
    TIM_Cmd(TIM7, ENABLE);
    // Period 8999 gives 9000 counts, which at 72 MHz last 125 µs, so one second holds 8000
    // updates.
    periph_sim_advance_ms(1000);
    EXPECT_EQ(samples, 8000);
}

TEST_F(TimerTest, EncoderCountersOnlyMoveWithPulses)
{
    clocks72MHz();
    TIM_TimeBaseInitTypeDef base;
    TIM_TimeBaseStructInit(&base);
    TIM_TimeBaseInit(TIM5, &base);
    TIM_EncoderInterfaceConfig(TIM5, TIM_EncoderMode_TI1, TIM_ICPolarity_Rising,
                               TIM_ICPolarity_Rising);
    // With no edges on its inputs, the counter must stay where it was set while the timer runs for
    // 10 ms.
    TIM_SetCounter(TIM5, 0x7FFF);
    TIM_Cmd(TIM5, ENABLE);
    periph_sim_advance_ms(10);
    EXPECT_EQ(TIM_GetCounter(TIM5), 0x7FFF);
    // periph_sim_timer_set_counter moves the count from the simulator side, and TIM_GetCounter
    // reads back the new value, 25 below the start.
    periph_sim_timer_set_counter(5, 0x7FFF - 25);
    EXPECT_EQ(TIM_GetCounter(TIM5), 0x7FFF - 25);
}

TEST_F(TimerTest, WatchdogExpiresWithoutReloadsOnly)
{
    // The access key must come first. Without it, the prescaler and reload writes are ignored, as
    // the next test shows.
    IWDG_WriteAccessCmd(IWDG_WriteAccess_Enable);
    IWDG_SetPrescaler(IWDG_Prescaler_32);
    // 72000 >> 7 is 72000 / 128 truncated, which is 562.
    IWDG_SetReload(72000 >> 7);
    IWDG_ReloadCounter();
    IWDG_Enable();

    PeriphSimWatchdog w = periph_sim_watchdog();
    EXPECT_TRUE(w.started);
    EXPECT_EQ(w.divider, 32u);
    EXPECT_EQ(w.reload, 562u);
    // The timeout lies between 450 and 451 ms, which the advance calls at the end check from both
    // sides.
    EXPECT_NEAR(w.timeout_ms, 450.4, 0.1);

    // Reloading after every tick keeps the counter from running out, and each reload counts as a
    // kick.
    for (int i = 0; i < 2000; ++i)
    {
        periph_sim_tick();
        IWDG_ReloadCounter();
    }
    EXPECT_EQ(periph_sim_watchdog().expiries, 0u);
    EXPECT_GE(periph_sim_watchdog().kicks, 2000u);

    // Timing restarts from the last reload in the loop: 450 ms is still short of the timeout, and
    // one more ms passes it.
    periph_sim_advance_ms(450);
    EXPECT_EQ(periph_sim_watchdog().expiries, 0u);
    periph_sim_advance_ms(1);
    EXPECT_EQ(periph_sim_watchdog().expiries, 1u);
}

TEST_F(TimerTest, WatchdogSettingsNeedTheAccessKey)
{
    // Without the key both writes are dropped, and the defaults stay at divider 4 and reload
    // 0xFFF.
    IWDG_SetPrescaler(IWDG_Prescaler_256);
    IWDG_SetReload(10);
    EXPECT_EQ(periph_sim_watchdog().divider, 4u);
    EXPECT_EQ(periph_sim_watchdog().reload, 0xFFFu);
    IWDG_WriteAccessCmd(IWDG_WriteAccess_Enable);
    IWDG_SetReload(10);
    IWDG_ReloadCounter(); // closes the access again
    // The reload closed access, so this prescaler write is dropped while the earlier reload of 10
    // holds. Nothing has started the watchdog.
    IWDG_SetPrescaler(IWDG_Prescaler_256);
    EXPECT_EQ(periph_sim_watchdog().reload, 10u);
    EXPECT_EQ(periph_sim_watchdog().divider, 4u);
    EXPECT_FALSE(periph_sim_watchdog().started);
}

} // namespace
