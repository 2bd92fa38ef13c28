/* Core peripherals: interrupt controller, system control block, SysTick,
 * interrupt masks, and the handlers the simulation calls. */
#include <string.h>

#include "periph_sim.h"
#include "sim_internal.h"

/* The runtime's handlers, when linked in; weak so the library links alone. */
#define WEAK_HANDLER(name) extern void name(void) __attribute__((weak))
WEAK_HANDLER(SysTick_Handler);
WEAK_HANDLER(xPortSysTickHandler);
WEAK_HANDLER(DMA1_Channel1_IRQHandler);
WEAK_HANDLER(ADC1_2_IRQHandler);
WEAK_HANDLER(TIM1_UP_IRQHandler);
WEAK_HANDLER(TIM2_IRQHandler);
WEAK_HANDLER(TIM3_IRQHandler);
WEAK_HANDLER(TIM4_IRQHandler);
WEAK_HANDLER(SPI1_IRQHandler);
WEAK_HANDLER(SPI2_IRQHandler);
WEAK_HANDLER(USART1_IRQHandler);
WEAK_HANDLER(USART2_IRQHandler);
WEAK_HANDLER(USART3_IRQHandler);
WEAK_HANDLER(TIM8_UP_IRQHandler);
WEAK_HANDLER(TIM5_IRQHandler);
WEAK_HANDLER(UART4_IRQHandler);
WEAK_HANDLER(UART5_IRQHandler);
WEAK_HANDLER(TIM6_IRQHandler);
WEAK_HANDLER(TIM7_IRQHandler);
WEAK_HANDLER(DMA2_Channel4_5_IRQHandler);
WEAK_HANDLER(USB_LP_CAN1_RX0_IRQHandler);
extern void host_kernel_set_tick_isr(void (*isr)(void)) __attribute__((weak));
extern void host_kernel_enter_interrupt(void) __attribute__((weak));
extern void host_kernel_leave_interrupt(void) __attribute__((weak));
extern void host_kernel_switch_if_pended(void) __attribute__((weak));
extern void host_kernel_count_step(void) __attribute__((weak));
extern void host_kernel_begin_instruction(void) __attribute__((weak));
extern void host_kernel_end_instruction(void) __attribute__((weak));
extern void host_kernel_held_tick_taken(void) __attribute__((weak));
extern uint32_t host_kernel_basepri(void) __attribute__((weak));

typedef void (*Handler)(void);

static Handler default_handler(int irq)
{
    switch (irq)
    {
    case SysTick_IRQn:
        return SysTick_Handler != NULL ? SysTick_Handler : xPortSysTickHandler;
    case DMA1_Channel1_IRQn:
        return DMA1_Channel1_IRQHandler;
    case ADC1_2_IRQn:
        return ADC1_2_IRQHandler;
    case TIM1_UP_IRQn:
        return TIM1_UP_IRQHandler;
    case TIM2_IRQn:
        return TIM2_IRQHandler;
    case TIM3_IRQn:
        return TIM3_IRQHandler;
    case TIM4_IRQn:
        return TIM4_IRQHandler;
    case SPI1_IRQn:
        return SPI1_IRQHandler;
    case SPI2_IRQn:
        return SPI2_IRQHandler;
    case USART1_IRQn:
        return USART1_IRQHandler;
    case USART2_IRQn:
        return USART2_IRQHandler;
    case USART3_IRQn:
        return USART3_IRQHandler;
    case TIM8_UP_IRQn:
        return TIM8_UP_IRQHandler;
    case TIM5_IRQn:
        return TIM5_IRQHandler;
    case UART4_IRQn:
        return UART4_IRQHandler;
    case UART5_IRQn:
        return UART5_IRQHandler;
    case TIM6_IRQn:
        return TIM6_IRQHandler;
    case TIM7_IRQn:
        return TIM7_IRQHandler;
    case DMA2_Channel4_5_IRQn:
        return DMA2_Channel4_5_IRQHandler;
    case USB_LP_CAN1_RX0_IRQn:
        return USB_LP_CAN1_RX0_IRQHandler;
    default:
        return NULL;
    }
}

enum
{
    kNoIrq = -100
};

typedef struct
{
    Handler overrides[PERIPH_IRQ_COUNT + 1]; /* index 0: SysTick */
    uint32_t enabled[2];
    uint64_t pending; /* bit irq + 1 (bit 0 SysTick): raised while masked, not yet taken */
    bool taking;      /* taking what is pending: a handler's own unmasking does not nest it */
    uint32_t primask;
    uint32_t faultmask;
    uint32_t msp;
    unsigned reset_requests;
    void (*reset_hook)(void);
    bool tick_installed;
    uint32_t active_exception; /* what IPSR reads: 0 in thread mode */
    PeriphSimCoreState state;
    uint32_t jump_target;
    PeriphSimPointHook point_hook;
    void* point_context;
    PeriphSimGapHook gap_hook;
    void* gap_context;
    bool in_point;
    unsigned in_hardware; /* the simulation's own millisecond: not a step of the software */
    uint32_t seen_ms;     /* the millisecond the software last looked at the hardware in */
    bool switch_check;    /* a handler ran in thread mode: a switch it asked for is due */
} Core;

static Core s_core;

static void stop_core(PeriphSimCoreState state, const char* what);

static Handler* override_slot(int irq)
{
    if (irq == SysTick_IRQn)
        return &s_core.overrides[0];
    if (irq >= 0 && irq < PERIPH_IRQ_COUNT)
        return &s_core.overrides[irq + 1];
    return NULL;
}

void sim_core_reset(void)
{
    bool installed = s_core.tick_installed;
    memset(&s_core, 0, sizeof s_core);
    s_core.seen_ms = UINT32_MAX;                    /* nothing yet */
    *(volatile uint32_t*)&SCB->CPUID = 0x411FC231u; /* read-only for software */
    SCB->AIRCR = 0xFA050000u;
    /* Give the kernel its own tick back until SysTick is configured again. */
    if (installed && host_kernel_set_tick_isr != NULL && xPortSysTickHandler != NULL)
    {
        host_kernel_set_tick_isr(xPortSysTickHandler);
    }
}

bool sim_irq_enabled(int irq)
{
    if (irq == SysTick_IRQn)
    {
        return true; /* core exceptions are always enabled */
    }
    return irq >= 0 && irq < PERIPH_IRQ_COUNT &&
           (s_core.enabled[irq / 32] & (1u << (irq % 32))) != 0;
}

bool sim_irq_masked(void)
{
    return s_core.primask != 0 || s_core.faultmask != 0;
}

bool sim_core_stopped(void)
{
    return s_core.state != PERIPH_SIM_CORE_RUNNING;
}

static uint64_t pending_bit(int irq)
{
    return (uint64_t)1 << (irq + 1);
}

void sim_irq_pend(int irq)
{
    if (irq >= SysTick_IRQn && irq < PERIPH_IRQ_COUNT)
    {
        s_core.pending |= pending_bit(irq);
    }
}

/* Pending on a line that is enabled: the core takes it as soon as it may. */
static bool waiting_for_core(void)
{
    if (s_core.pending == 0)
    {
        return false;
    }
    for (int irq = SysTick_IRQn; irq < PERIPH_IRQ_COUNT; ++irq)
    {
        if ((s_core.pending & pending_bit(irq)) && sim_irq_enabled(irq))
        {
            return true;
        }
    }
    return false;
}

/* Handlers taken in thread mode run on the task's own thread (as it unmasks or
 * steps): the kernel sees an interrupt from before the first to after the last,
 * so no tick and no task switch comes in between. */
void sim_core_enter_interrupt(void)
{
    if (host_kernel_enter_interrupt != NULL)
    {
        host_kernel_enter_interrupt();
    }
}

void sim_core_leave_interrupt(void)
{
    if (host_kernel_leave_interrupt != NULL)
    {
        host_kernel_leave_interrupt();
    }
}

/* One instruction of the software (a register access, a change of a mask): the kernel's port
 * takes all of the simulation's work for it as one place of the task. */
void sim_core_begin_instruction(void)
{
    if (host_kernel_begin_instruction != NULL)
    {
        host_kernel_begin_instruction();
    }
}

void sim_core_end_instruction(void)
{
    if (host_kernel_end_instruction != NULL)
    {
        host_kernel_end_instruction();
    }
}

/* Back in the software's own code: a task switch a handler asked for is made
 * here, as the chip makes it on the return to thread mode. */
static void switch_if_pended(void)
{
    if (s_core.switch_check && !sim_irq_masked() && s_core.active_exception == 0 &&
        !s_core.taking && !s_core.in_point)
    {
        s_core.switch_check = false;
        if (host_kernel_switch_if_pended != NULL)
        {
            host_kernel_switch_if_pended();
        }
    }
}

static void run_handler(int irq)
{
    Handler* slot = override_slot(irq);
    Handler handler = (slot != NULL && *slot != NULL) ? *slot : default_handler(irq);
    if (handler != NULL)
    {
        const uint32_t interrupted = s_core.active_exception;
        if (interrupted == 0)
        {
            sim_core_enter_interrupt();
        }
        s_core.active_exception =
            (uint32_t)(irq + 16); /* exception numbers start above the core's 16 */
        handler();
        s_core.active_exception = interrupted;
        if (interrupted == 0)
        {
            s_core.switch_check = true;
            sim_core_leave_interrupt();
        }
    }
    else if (irq >= 0)
    {
        /* The vector table's default handler: an endless loop. */
        sim_log("irq %d without a handler", irq);
        stop_core(PERIPH_SIM_CORE_PARKED, "core parked");
    }
}

void sim_irq_raise(int irq)
{
    if (sim_core_stopped() || !sim_irq_enabled(irq))
    {
        return;
    }
    if (sim_irq_masked())
    {
        sim_irq_pend(irq); /* raised again before it is taken: still taken once */
        return;
    }
    run_handler(irq);
}

/* Serial lines and the USB device keep their request up until the handler
 * clears its flag: taking one serves the source as it stands now. */
static bool level_source(int irq)
{
    switch (irq)
    {
    case USART1_IRQn:
    case USART2_IRQn:
    case USART3_IRQn:
    case UART4_IRQn:
    case UART5_IRQn:
    case USB_LP_CAN1_RX0_IRQn:
        return true;
    default:
        return false;
    }
}

static void take(int irq)
{
    if (irq == USB_LP_CAN1_RX0_IRQn)
    {
        sim_usb_service();
    }
    else if (level_source(irq))
    {
        sim_uart_service();
    }
    else
    {
        run_handler(irq);
    }
}

static unsigned priority_byte(int irq)
{
    return irq == SysTick_IRQn ? SCB->SHP[11] : NVIC->IP[irq];
}

/* Inside the kernel's critical section the chip's BASEPRI holds back every
 * interrupt of the kernel's ceiling priority or lower (a value as high or higher). */
bool sim_irq_held_by_basepri(int irq)
{
    const uint32_t basepri = host_kernel_basepri != NULL ? host_kernel_basepri() : 0u;
    return basepri != 0 && priority_byte(irq) >= basepri;
}

/* The most urgent pending interrupt: the lowest priority value, then the
 * lowest number. */
static int next_pending(void)
{
    int best = kNoIrq;
    unsigned best_priority = 0x100;
    for (int irq = SysTick_IRQn; irq < PERIPH_IRQ_COUNT; ++irq)
    {
        if ((s_core.pending & pending_bit(irq)) && sim_irq_enabled(irq) &&
            priority_byte(irq) < best_priority)
        {
            best = irq;
            best_priority = priority_byte(irq);
        }
    }
    return best;
}

/* Each pending interrupt once, as soon as the core no longer masks it. True when the
 * kernel's tick was among them. */
static bool take_pending(void)
{
    if (s_core.pending == 0 || s_core.taking)
    {
        return false;
    }
    bool tick = false;
    sim_core_enter_interrupt();
    s_core.taking = true;
    while (!sim_core_stopped() && !sim_irq_masked())
    {
        const int irq = next_pending();
        if (irq == kNoIrq)
        {
            break;
        }
        s_core.pending &= ~pending_bit(irq);
        tick = tick || irq == SysTick_IRQn;
        take(irq);
    }
    s_core.taking = false;
    sim_core_leave_interrupt();
    return tick;
}

/* A line newly enabled: a serial or USB source may have been waiting all
 * along, and anything raised while the core masked it is taken now. */
static void take_on_enable(int irq)
{
    sim_core_enter_interrupt();
    if (level_source(irq))
    {
        s_core.pending &= ~pending_bit(irq);
        take(irq); /* masked, it pends again */
    }
    (void)take_pending();
    sim_core_leave_interrupt();
}

uint32_t periph_host_get_ipsr(void)
{
    return s_core.active_exception;
}

/* The kernel's tick. The host runs its ticks in batches whenever the task
 * happens to be interrupted; on the chip a masked section is over within
 * microseconds. So while the core masks what the last millisecond raised, the
 * next one waits until the software has looked at the hardware in this one: a
 * batch that lands in a masked section loses no tick, and a masked loop that
 * polls the hardware still sees its time go on, one millisecond per read at
 * most, as on the chip. */
static void kernel_tick(void)
{
    if (!sim_core_stopped() && sim_irq_masked() && s_core.seen_ms != periph_sim_now_ms() &&
        waiting_for_core())
    {
        return;
    }
    periph_sim_tick();
}

static void install_tick(void)
{
    if (!s_core.tick_installed && host_kernel_set_tick_isr != NULL)
    {
        host_kernel_set_tick_isr(kernel_tick);
        s_core.tick_installed = true;
    }
}

void sim_core_write(volatile void* reg, uint32_t value, unsigned width)
{
    uintptr_t p = (uintptr_t)reg;
    uintptr_t iser = (uintptr_t)&NVIC->ISER[0];
    uintptr_t icer = (uintptr_t)&NVIC->ICER[0];
    if (p - iser < sizeof NVIC->ISER)
    {
        size_t word = (p - iser) / 4u;
        const uint32_t newly = word < 2 ? value & ~s_core.enabled[word] : 0u;
        for (int bit = 0; bit < 32; ++bit)
        {
            if (newly & (1u << bit))
            {
                sim_log("irq %d on", (int)(word * 32u) + bit);
            }
        }
        if (word < 2)
            s_core.enabled[word] |= value;
        for (int bit = 0; bit < 32; ++bit)
        {
            if (newly & (1u << bit))
            {
                take_on_enable((int)(word * 32u) + bit);
            }
        }
        return;
    }
    if (p - icer < sizeof NVIC->ICER)
    {
        size_t word = (p - icer) / 4u;
        for (int bit = 0; bit < 32; ++bit)
        {
            if ((value & (1u << bit)) && word < 2 && (s_core.enabled[word] & (1u << bit)))
            {
                sim_log("irq %d off", (int)(word * 32u) + bit);
            }
        }
        if (word < 2)
            s_core.enabled[word] &= ~value;
        return;
    }
    if (reg == &SCB->AIRCR)
    {
        if ((value & SCB_AIRCR_VECTKEY_Msk) != SCB_AIRCR_VECTKEY)
        {
            return; /* writes without the key are ignored */
        }
        SCB->AIRCR = 0xFA050000u | (value & SCB_AIRCR_PRIGROUP_Msk);
        if (value & SCB_AIRCR_SYSRESETREQ_Msk)
        {
            ++s_core.reset_requests;
            sim_log("reset request");
            if (s_core.state == PERIPH_SIM_CORE_RUNNING)
            {
                s_core.state = PERIPH_SIM_CORE_RESET;
            }
            if (s_core.reset_hook != NULL)
            {
                s_core.reset_hook();
            }
        }
        return;
    }
    if (reg == &SysTick->CTRL)
    {
        uint32_t before = SysTick->CTRL;
        SysTick->CTRL = value & (SysTick_CTRL_ENABLE_Msk | SysTick_CTRL_TICKINT_Msk |
                                 SysTick_CTRL_CLKSOURCE_Msk);
        uint32_t on = SysTick_CTRL_ENABLE_Msk | SysTick_CTRL_TICKINT_Msk;
        if ((value & on) == on && (before & on) != on)
        {
            sim_log("systick start");
            install_tick();
        }
        return;
    }
    if (reg == &SysTick->LOAD)
    {
        SysTick->LOAD = value & SysTick_LOAD_RELOAD_Msk;
        return;
    }
    if (reg == &SysTick->VAL)
    {
        SysTick->VAL = 0; /* any write clears the counter */
        SysTick->CTRL &= ~SysTick_CTRL_COUNTFLAG_Msk;
        return;
    }
    sim_store(reg, value, width);
}

uint32_t sim_core_read(const volatile void* reg, unsigned width)
{
    uintptr_t p = (uintptr_t)reg;
    uintptr_t iser = (uintptr_t)&NVIC->ISER[0];
    uintptr_t icer = (uintptr_t)&NVIC->ICER[0];
    if (p - iser < sizeof NVIC->ISER || p - icer < sizeof NVIC->ICER)
    {
        size_t word = (p - (p - iser < sizeof NVIC->ISER ? iser : icer)) / 4u;
        return word < 2 ? s_core.enabled[word] : 0u;
    }
    if (reg == &SysTick->CTRL)
    {
        uint32_t value = SysTick->CTRL;
        SysTick->CTRL &= ~SysTick_CTRL_COUNTFLAG_Msk; /* clears on read */
        return value;
    }
    return sim_load(reg, width);
}

static void open_gap(PeriphSimGap gap)
{
    if (s_core.gap_hook != NULL)
    {
        s_core.gap_hook(s_core.gap_context, gap);
    }
}

/* The chip takes what a mask held back before the next instruction: from before the mask
 * is cleared until that is taken the kernel sees an interrupt, so no tick of the host comes
 * in between and runs ahead of the held one. A held tick stands for all the masked time. */
static void set_mask(uint32_t* mask, uint32_t value)
{
    sim_core_begin_instruction();
    const bool wasMasked = sim_irq_masked();
    sim_core_enter_interrupt();
    *mask = value & 1u;
    const bool lifted = wasMasked && !sim_irq_masked();
    if (lifted)
    {
        open_gap(PERIPH_SIM_GAP_MASK_CLEARED);
    }
    if (take_pending() && host_kernel_held_tick_taken != NULL)
    {
        host_kernel_held_tick_taken();
    }
    sim_core_leave_interrupt();
    if (lifted)
    {
        open_gap(PERIPH_SIM_GAP_HELD_TAKEN);
    }
    switch_if_pended();
    sim_core_end_instruction();
}

void periph_host_set_primask(uint32_t value)
{
    set_mask(&s_core.primask, value);
}
uint32_t periph_host_get_primask(void)
{
    return s_core.primask;
}
void periph_host_set_faultmask(uint32_t value)
{
    set_mask(&s_core.faultmask, value);
}
void periph_host_set_msp(uint32_t value)
{
    s_core.msp = value;
}
uint32_t periph_host_get_msp(void)
{
    return s_core.msp;
}

/* Once for each step of the software in thread mode, made in millisecond `ms`: a register
 * access (not the two points around it, and with the millisecond from before it, or a
 * masked loop could see two milliseconds pass between two reads) or the entry of an
 * instrumented function. The kernel's port counts it as the task's own progress. */
void sim_core_step(uint32_t ms)
{
    if (s_core.active_exception != 0 || s_core.in_point || s_core.in_hardware != 0)
    {
        return;
    }
    open_gap(PERIPH_SIM_GAP_STEP);
    s_core.seen_ms = ms;
    if (host_kernel_count_step != NULL)
    {
        host_kernel_count_step();
    }
}

/* Between two steps of the software in thread mode: an interrupt whose
 * source waits is taken here, as the chip takes it between two instructions. */
void sim_core_point(void)
{
    if (s_core.active_exception != 0 || s_core.state != PERIPH_SIM_CORE_RUNNING ||
        s_core.in_point || s_core.in_hardware != 0)
    {
        return;
    }
    if (s_core.point_hook != NULL || sim_uart_maybe_waiting())
    {
        /* Held as an interrupt throughout: no tick signal of the host comes in
         * between and leaves another task to run while this point is open. */
        sim_core_enter_interrupt();
        s_core.in_point = true;
        if (s_core.point_hook != NULL)
        {
            s_core.point_hook(s_core.point_context);
        }
        sim_uart_take_waiting(); /* masked, it pends */
        s_core.in_point = false;
        sim_core_leave_interrupt();
    }
    switch_if_pended();
    open_gap(PERIPH_SIM_GAP_AFTER_POINT);
}

/* The simulated hardware's own work reads registers through the library too
 * (the clock tree): those reads are no steps of the software. */
void sim_core_begin_hardware(void)
{
    ++s_core.in_hardware;
}
void sim_core_end_hardware(void)
{
    if (s_core.in_hardware > 0)
    {
        --s_core.in_hardware;
    }
}

/* Code built with -finstrument-functions has a point at every function entry
 * and exit too, between statements where no register is touched; an entry is a
 * step. */
void __cyg_profile_func_enter(void* function, void* call_site)
    __attribute__((no_instrument_function));
void __cyg_profile_func_exit(void* function, void* call_site)
    __attribute__((no_instrument_function));
void __cyg_profile_func_enter(void* function, void* call_site)
{
    (void)function;
    (void)call_site;
    sim_core_begin_instruction();
    sim_core_step(periph_sim_now_ms());
    sim_core_point();
    sim_core_end_instruction();
}
void __cyg_profile_func_exit(void* function, void* call_site)
{
    (void)function;
    (void)call_site;
    sim_core_begin_instruction();
    sim_core_point();
    sim_core_end_instruction();
}

void periph_sim_set_point_hook(PeriphSimPointHook hook, void* context)
{
    s_core.point_hook = hook;
    s_core.point_context = context;
}

void periph_sim_set_gap_hook(PeriphSimGapHook hook, void* context)
{
    s_core.gap_hook = hook;
    s_core.gap_context = context;
}

int periph_sim_irq_pending(int irq)
{
    return irq >= SysTick_IRQn && irq < PERIPH_IRQ_COUNT &&
           (s_core.pending & pending_bit(irq)) != 0;
}

int periph_sim_irq_enabled(int irq)
{
    return irq >= 0 && sim_irq_enabled(irq);
}

unsigned periph_sim_irq_priority(int irq)
{
    if (irq == SysTick_IRQn)
    {
        return SCB->SHP[11] >> 4;
    }
    return (irq >= 0 && irq < PERIPH_IRQ_COUNT) ? NVIC->IP[irq] >> 4 : 0u;
}

void periph_sim_set_irq_handler(int irq, void (*handler)(void))
{
    Handler* slot = override_slot(irq);
    if (slot != NULL)
    {
        *slot = handler;
    }
}

unsigned periph_sim_reset_requests(void)
{
    return s_core.reset_requests;
}
void periph_sim_set_reset_hook(void (*hook)(void))
{
    s_core.reset_hook = hook;
}
/* The software parked or left the core: from here on none of its handlers runs, but the
 * kernel's clock keeps going so that a simulation run still reaches its end. */
static void stop_core(PeriphSimCoreState state, const char* what)
{
    if (s_core.state == PERIPH_SIM_CORE_RUNNING)
    {
        s_core.state = state;
        sim_log("%s", what);
    }
}

void periph_host_park(uint32_t reloads_watchdog)
{
    stop_core(reloads_watchdog ? PERIPH_SIM_CORE_PARKED_FEEDING : PERIPH_SIM_CORE_PARKED,
              reloads_watchdog ? "core parked, watchdog fed" : "core parked");
}

void periph_host_jump(uint32_t vector_table)
{
    if (s_core.state == PERIPH_SIM_CORE_RUNNING)
    {
        s_core.jump_target = vector_table;
    }
    stop_core(PERIPH_SIM_CORE_JUMPED, "core jumped");
}

void sim_core_stopped_tick(void)
{
    if (xPortSysTickHandler != NULL)
    {
        xPortSysTickHandler();
    }
}

PeriphSimCoreState periph_sim_core_state(void)
{
    return s_core.state;
}
uint32_t periph_sim_core_jump_target(void)
{
    return s_core.jump_target;
}

int periph_sim_systick_running(void)
{
    return (SysTick->CTRL & SysTick_CTRL_ENABLE_Msk) != 0;
}
uint32_t periph_sim_systick_reload(void)
{
    return SysTick->LOAD;
}
uint32_t periph_sim_vector_table(void)
{
    return SCB->VTOR;
}
uint32_t periph_sim_primask(void)
{
    return s_core.primask;
}
