/*
 * Maps the kernel's portable types and interrupt controls onto Cortex-M3 registers. A yield only
 * sets the PendSV pending bit, so the switch runs once no higher-priority exception is active.
 * Masking writes BASEPRI rather than disabling all interrupts, so interrupts more urgent than the
 * ceiling still run. The from-ISR pair returns the old BASEPRI and writes it back, so it nests,
 * while the plain enable always writes 0.
 */
#ifndef PORTMACRO_H
#define PORTMACRO_H

/* Cortex-M3 port: SysTick drives the tick, PendSV switches tasks, SVC starts the first one,
 * critical sections raise BASEPRI to configMAX_SYSCALL_INTERRUPT_PRIORITY. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t StackType_t;
typedef long BaseType_t;
typedef unsigned long UBaseType_t;
typedef uint32_t TickType_t;

#define portMAX_DELAY ((TickType_t)0xffffffffUL)
#define portBYTE_ALIGNMENT 8
#define portSTACK_GROWTH (-1)
/* Integer division: at configTICK_RATE_HZ 1000 this is 1, at 100 it is 10, and any rate above 1000
   yields 0. */
#define portTICK_PERIOD_MS ((TickType_t)1000 / configTICK_RATE_HZ)

#define portNVIC_ICSR (*(volatile uint32_t*)0xE000ED04UL)
#define portNVIC_PENDSVSET (1UL << 28)

/* The barriers make the ICSR write complete and take effect before the next instruction, so a
   yield from thread mode switches right here unless BASEPRI is holding PendSV back. */
#define portYIELD()                                                                                \
    do                                                                                             \
    {                                                                                              \
        portNVIC_ICSR = portNVIC_PENDSVSET;                                                        \
        __asm volatile("dsb" ::: "memory");                                                        \
        __asm volatile("isb");                                                                     \
    } while (0)
#define portEND_SWITCHING_ISR(x)                                                                   \
    do                                                                                             \
    {                                                                                              \
        if (x)                                                                                     \
            portYIELD();                                                                           \
    } while (0)
#define portYIELD_FROM_ISR(x) portEND_SWITCHING_ISR(x)

static inline void vPortRaiseBASEPRI(void)
{
    uint32_t value = configMAX_SYSCALL_INTERRUPT_PRIORITY;
    __asm volatile("msr basepri, %0\n\tisb\n\tdsb" ::"r"(value) : "memory");
}

static inline uint32_t ulPortRaiseBASEPRI(void)
{
    uint32_t previous;
    uint32_t value = configMAX_SYSCALL_INTERRUPT_PRIORITY;
    /* The early-clobber output keeps previous out of the register holding value, since basepri is
       read into it before value is written. */
    __asm volatile("mrs %0, basepri\n\tmsr basepri, %1\n\tisb\n\tdsb"
                   : "=&r"(previous)
                   : "r"(value)
                   : "memory");
    return previous;
}

static inline void vPortSetBASEPRI(uint32_t value)
{
    __asm volatile("msr basepri, %0" ::"r"(value) : "memory");
}

#define portDISABLE_INTERRUPTS() vPortRaiseBASEPRI()
/* Writes 0 whatever the nesting; vPortExitCritical calls it only when its count drops to zero. */
#define portENABLE_INTERRUPTS() vPortSetBASEPRI(0)
#define portENTER_CRITICAL() vPortEnterCritical()
#define portEXIT_CRITICAL() vPortExitCritical()
#define portSET_INTERRUPT_MASK_FROM_ISR() ulPortRaiseBASEPRI()
#define portCLEAR_INTERRUPT_MASK_FROM_ISR(x) vPortSetBASEPRI(x)

/* Body of every busy-wait on a tick counter; the tick interrupt ends it on the target. */
#define portBUSY_WAIT() __asm volatile("nop")
#define portNOP() __asm volatile("nop")

/* Exception handlers the start-up code puts in the vector table. */
void vPortSVCHandler(void);
void xPortPendSVHandler(void);

#ifdef __cplusplus
}
#endif

#endif
