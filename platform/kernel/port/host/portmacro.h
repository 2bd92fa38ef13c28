#ifndef PORTMACRO_H
#define PORTMACRO_H

/* Host port: every task is a thread, and exactly one of them runs at a time, handing a baton
 * to the next. Time is virtual: the idle task advances it one tick whenever it gets to run,
 * i.e. when every other task is blocked; a task that keeps running without calling the
 * kernel is interrupted by a tick signal instead, as SysTick would interrupt it. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t StackType_t;
typedef long BaseType_t;
typedef unsigned long UBaseType_t;
typedef uint32_t TickType_t;

#define portMAX_DELAY ((TickType_t)0xffffffffUL)
#define portBYTE_ALIGNMENT 16
#define portSTACK_GROWTH (-1)
#define portTICK_PERIOD_MS ((TickType_t)1000 / configTICK_RATE_HZ)

void vPortYield(void);
void vPortYieldFromISR(void);
void vPortDisableInterrupts(void);
void vPortEnableInterrupts(void);
UBaseType_t uxPortSetInterruptMaskFromISR(void);
void vPortClearInterruptMaskFromISR(UBaseType_t uxMask);
void vPortBusyWait(void);
void vPortHostIdleStep(void);

#define portYIELD() vPortYield()
#define portEND_SWITCHING_ISR(x)                                                                   \
    do                                                                                             \
    {                                                                                              \
        if (x)                                                                                     \
            vPortYieldFromISR();                                                                   \
    } while (0)
#define portYIELD_FROM_ISR(x) portEND_SWITCHING_ISR(x)
#define portENTER_CRITICAL() vPortEnterCritical()
#define portEXIT_CRITICAL() vPortExitCritical()
#define portDISABLE_INTERRUPTS() vPortDisableInterrupts()
#define portENABLE_INTERRUPTS() vPortEnableInterrupts()
#define portSET_INTERRUPT_MASK_FROM_ISR() uxPortSetInterruptMaskFromISR()
#define portCLEAR_INTERRUPT_MASK_FROM_ISR(x) vPortClearInterruptMaskFromISR(x)

/* Body of every busy-wait on a tick counter: one tick passes, and the task keeps the
 * processor against lower priorities as a spinning task does on the board. */
#define portBUSY_WAIT() vPortBusyWait()

/* The idle task's turn advances virtual time by one tick. */
#define portIDLE_STEP() vPortHostIdleStep()

#define portNOP() ((void)0)

#ifdef __cplusplus
}
#endif

#endif
