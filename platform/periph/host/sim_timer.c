/* Timers, the independent watchdog and the millisecond tick that drives them. */
#include <string.h>

#include "periph_sim.h"
#include "sim_internal.h"

/* Keeps the simulated millisecond clock, and on each tick advances the hardware models in a fixed
   order: UART, servo, motor, timers, SysTick or the stopped-core tick, then the watchdog. Timers
   count their clock through the prescaler and auto-reload, carrying leftover cycles in s_cycles,
   and each update sets flags, raises interrupts or clocks the DAC. Register writes reach
   sim_timer_write and sim_iwdg_write for the effects of the status, event, key and protected
   registers. Query functions expose counters, compare values and watchdog state. */
enum
{
    /* Caps the update events per timer per millisecond, bounding the loop when a fast clock meets
       a tiny period. kLsiHz gives the watchdog 40 cycles each millisecond. */
    kMaxUpdatesPerMs = 100000,
    kLsiHz = 40000
};

/* Index i holds timer i + 1, the numbering used by timer_of and by kBlocks. */
static TIM_TypeDef* const kTimers[kSimTimers] = {TIM1, TIM2, TIM3, TIM4, TIM5, TIM6, TIM7, TIM8};
static const int kTimerIrq[kSimTimers] = {TIM1_UP_IRQn, TIM2_IRQn, TIM3_IRQn, TIM4_IRQn,
                                          TIM5_IRQn,    TIM6_IRQn, TIM7_IRQn, TIM8_UP_IRQn};

/* Clock cycles not yet worth a count, per timer. */
static uint64_t s_cycles[kSimTimers];

static TIM_TypeDef* timer_of(int timer)
{
    return (timer >= 1 && timer <= kSimTimers) ? kTimers[timer - 1] : NULL;
}

/* Milliseconds simulated since the reset. */
static uint32_t s_now_ms;

uint32_t periph_sim_now_ms(void)
{
    return s_now_ms;
}

void sim_timer_reset(void)
{
    s_now_ms = 0;
    memset(s_cycles, 0, sizeof s_cycles);
    for (int i = 0; i < kSimTimers; ++i)
    {
        kTimers[i]->ARR = 0xFFFF;
    }
}

void sim_timer_write(int timer, volatile uint32_t* reg, uint32_t value)
{
    /* timer is not checked here; every timer number in kBlocks is between 1 and 8. */
    TIM_TypeDef* t = kTimers[timer - 1];
    if (reg == &t->SR)
    {
        t->SR &= value; /* status bits clear by writing 0 */
        return;
    }
    if (reg == &t->EGR)
    {
        if (value & TIM_EGR_UG)
        {
            /* UG reloads the counter (ARR when counting down, otherwise 0) and drops any partial
               prescaler count. */
            t->CNT = (t->CR1 & TIM_CR1_DIR) ? t->ARR : 0;
            s_cycles[timer - 1] = 0;
            if (!(t->CR1 & TIM_CR1_URS))
            {
                t->SR |= TIM_SR_UIF;
            }
        }
        return;
    }
    uint32_t before = *reg;
    *reg = value;
    if (reg == &t->CR1 && !(before & TIM_CR1_CEN) && (value & TIM_CR1_CEN))
    {
        sim_log("tim%d start", timer);
    }
}

/* One millisecond of counting for the timers that count their clock
 * (encoder-mode timers count pulses, which tests set). */
void sim_timer_advance_ms(void)
{
    for (int i = 0; i < kSimTimers; ++i)
    {
        TIM_TypeDef* t = kTimers[i];
        /* Disabled timers, timers in any slave mode and timers with ARR 0 do not count. */
        if (!(t->CR1 & TIM_CR1_CEN) || (t->SMCR & TIM_SMCR_SMS) != 0 || t->ARR == 0)
        {
            continue;
        }
        uint64_t prescale = (uint64_t)t->PSC + 1u;
        s_cycles[i] += sim_timer_clock_hz(i + 1) / 1000u;
        uint64_t counts = s_cycles[i] / prescale;
        s_cycles[i] %= prescale;
        uint64_t period = (uint64_t)t->ARR + 1u;
        /* For example, with a 72 MHz clock, PSC 71 and ARR 999, each millisecond adds 72000
           cycles, giving 1000 counts, so from CNT 0 there is one update and CNT returns to 0. */
        uint64_t position = t->CNT + counts;
        uint64_t updates = position / period;
        t->CNT = (uint32_t)(position % period);
        if (updates > kMaxUpdatesPerMs)
        {
            updates = kMaxUpdatesPerMs;
        }
        for (uint64_t u = 0; u < updates; ++u)
        {
            /* An interrupt handler may have stopped the timer at the last update. */
            if ((t->CR1 & TIM_CR1_UDIS) || !(t->CR1 & TIM_CR1_CEN))
            {
                break;
            }
            t->SR |= TIM_SR_UIF;
            if ((t->CR2 & TIM_CR2_MMS) == TIM_TRGOSource_Update)
            {
                /* With TRGO set to update, each update event also clocks the DAC. */
                sim_dac_timer_update(i + 1);
            }
            if (t->DIER & TIM_DIER_UIE)
            {
                sim_irq_raise(kTimerIrq[i]);
            }
            if (t->CR1 & TIM_CR1_OPM)
            {
                /* One-pulse mode stops the timer at the first update and drops the rest of this
                   millisecond's updates. */
                t->CR1 &= ~TIM_CR1_CEN;
                break;
            }
        }
    }
}

uint16_t periph_sim_timer_compare(int timer, int channel)
{
    TIM_TypeDef* t = timer_of(timer);
    if (t == NULL)
    {
        return 0;
    }
    switch (channel)
    {
    case 1:
        return (uint16_t)t->CCR1;
    case 2:
        return (uint16_t)t->CCR2;
    case 3:
        return (uint16_t)t->CCR3;
    case 4:
        return (uint16_t)t->CCR4;
    default:
        return 0;
    }
}

uint16_t periph_sim_timer_counter(int timer)
{
    TIM_TypeDef* t = timer_of(timer);
    return t == NULL ? 0 : (uint16_t)t->CNT;
}

void periph_sim_timer_set_counter(int timer, uint16_t value)
{
    TIM_TypeDef* t = timer_of(timer);
    if (t != NULL)
    {
        t->CNT = value;
    }
}

uint32_t periph_sim_timer_reload(int timer)
{
    TIM_TypeDef* t = timer_of(timer);
    return t == NULL ? 0 : t->ARR;
}

int periph_sim_timer_running(int timer)
{
    TIM_TypeDef* t = timer_of(timer);
    return t != NULL && (t->CR1 & TIM_CR1_CEN) != 0;
}

double periph_sim_timer_update_hz(int timer)
{
    TIM_TypeDef* t = timer_of(timer);
    if (t == NULL || !(t->CR1 & TIM_CR1_CEN) || t->ARR == 0)
    {
        return 0.0;
    }
    return (double)sim_timer_clock_hz(timer) / ((double)t->PSC + 1.0) / ((double)t->ARR + 1.0);
}

/* ---- Independent watchdog ---- */

typedef struct
{
    bool access;
    bool started;
    unsigned kicks;
    unsigned expiries;
    uint64_t lsi_cycles; /* since the last reload */
} Watchdog;

static Watchdog s_iwdg;

void sim_iwdg_reset(void)
{
    memset(&s_iwdg, 0, sizeof s_iwdg);
    IWDG->RLR = 0xFFF;
}

static unsigned iwdg_divider(void)
{
    /* PR 0 gives 4 and each step doubles it, capped at 256 for PR 6 and above. */
    return 4u << (IWDG->PR > 6 ? 6 : IWDG->PR);
}

void sim_iwdg_write(volatile uint32_t* reg, uint32_t value)
{
    if (reg == &IWDG->KR)
    {
        /* Only the low 16 bits are compared. Reload, start and any unknown key all close access to
           PR and RLR. */
        switch (value & 0xFFFFu)
        {
        case IWDG_KEY_ACCESS:
            s_iwdg.access = true;
            break;
        case IWDG_KEY_RELOAD:
            s_iwdg.access = false;
            s_iwdg.lsi_cycles = 0;
            ++s_iwdg.kicks;
            break;
        case IWDG_KEY_START:
            s_iwdg.access = false;
            if (!s_iwdg.started)
            {
                sim_log("iwdg start");
            }
            s_iwdg.started = true;
            s_iwdg.lsi_cycles = 0;
            break;
        default:
            s_iwdg.access = false;
            break;
        }
        return;
    }
    /* Writes made without the access key are dropped; PR keeps 3 bits and RLR 12. */
    if (reg == &IWDG->PR || reg == &IWDG->RLR)
    {
        if (s_iwdg.access)
        { /* protected until the access key is written */
            *reg = value & (reg == &IWDG->PR ? 0x7u : 0xFFFu);
        }
        return;
    }
}

void sim_iwdg_advance_ms(void)
{
    const PeriphSimCoreState core = periph_sim_core_state();
    if (!s_iwdg.started || core == PERIPH_SIM_CORE_RESET || core == PERIPH_SIM_CORE_JUMPED)
    {
        return; /* the next program owns the chip */
    }
    if (core == PERIPH_SIM_CORE_PARKED_FEEDING)
    {
        /* A parked core that feeds the watchdog counts as one kick each millisecond. */
        s_iwdg.lsi_cycles = 0;
        ++s_iwdg.kicks;
        return;
    }
    s_iwdg.lsi_cycles += kLsiHz / 1000u;
    /* At reset, RLR 0xFFF with PR 0 gives 4096 × 4 = 16384 cycles, so expiry comes on the 410th
       millisecond. */
    uint64_t limit = ((uint64_t)IWDG->RLR + 1u) * iwdg_divider();
    if (s_iwdg.lsi_cycles >= limit)
    {
        ++s_iwdg.expiries;
        /* The expiry is counted and the count starts over; nothing is reset. */
        s_iwdg.lsi_cycles = 0;
        sim_log("iwdg expired");
    }
}

PeriphSimWatchdog periph_sim_watchdog(void)
{
    PeriphSimWatchdog w;
    w.started = s_iwdg.started;
    w.divider = iwdg_divider();
    w.reload = IWDG->RLR;
    w.kicks = s_iwdg.kicks;
    w.ms_since_kick = (double)s_iwdg.lsi_cycles * 1000.0 / kLsiHz;
    w.expiries = s_iwdg.expiries;
    w.timeout_ms = ((double)IWDG->RLR + 1.0) * w.divider * 1000.0 / kLsiHz;
    return w;
}

/* ---- The millisecond ---- */

void periph_sim_tick(void)
{
    sim_core_begin_hardware();
    s_now_ms++;
    sim_uart_service();
    sim_servo_advance_ms();
    sim_motor_advance_ms();
    sim_timer_advance_ms();
    if (sim_core_stopped())
    {
        sim_core_stopped_tick();
    }
    else if ((SysTick->CTRL & (SysTick_CTRL_ENABLE_Msk | SysTick_CTRL_TICKINT_Msk)) ==
             (SysTick_CTRL_ENABLE_Msk | SysTick_CTRL_TICKINT_Msk))
    {
        /* Fires once per simulated millisecond whenever enable and tick interrupt are set,
           whatever the reload value is. */
        SysTick->CTRL |= SysTick_CTRL_COUNTFLAG_Msk;
        sim_irq_raise(SysTick_IRQn);
    }
    sim_iwdg_advance_ms();
    sim_core_end_hardware();
}

void periph_sim_advance_ms(uint32_t ms)
{
    for (uint32_t i = 0; i < ms; ++i)
    {
        periph_sim_tick();
    }
}
