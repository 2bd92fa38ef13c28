#ifndef HOST_KERNEL_H
#define HOST_KERNEL_H

/* Test hooks of the host port. Tests and simulated peripherals only; the runtime never
 * includes this header. Call these from the test's own thread, never from a task, except
 * where a hook says otherwise. */

#include "FreeRTOS.h"
#include "task.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*HostTickIsr)(void);

/* Runs the system for `ticks` virtual milliseconds and returns with every task paused.
 * Starts the scheduler (adding the idle and timer tasks) on first use; tasks that become
 * ready at the last tick still run before it returns. 0 only lets ready tasks run. */
void host_kernel_run_for(TickType_t ticks);

/* Makes a later vTaskStartScheduler() return after `ticks` ticks; 0 removes the limit. */
void host_kernel_set_time_limit(TickType_t ticks);

/* Tears every task down, frees the heap and returns the kernel to its power-on state:
 * scheduler not started, tick count 0, default tick handler. */
void host_kernel_reset(void);

/* Replaces what runs at each tick; NULL restores the default, xPortSysTickHandler. */
void host_kernel_set_tick_isr(HostTickIsr isr);

/* Called on the running task's thread each time the port hands the processor from one task
 * to another, just before it does; NULL removes it (and so does the reset). */
typedef void (*HostSwitchObserver)(void);
void host_kernel_set_switch_observer(HostSwitchObserver observer);

/* For the simulated chip, on the running task's thread. Between enter and leave the
 * simulation runs interrupt handlers in the task: the port neither ticks nor switches
 * then (nested pairs count). Back in the task's code, switch_if_pended makes the switch a
 * handler asked for, unless the task is in a critical section. */
void host_kernel_enter_interrupt(void);
void host_kernel_leave_interrupt(void);
void host_kernel_switch_if_pended(void);
/* For the simulated chip, on the running task's thread: the task took a step of its own (a
 * register access) that the port cannot see. Steps pay for the ticks a spinning task gets. */
void host_kernel_count_step(void);
/* For the simulated chip, on the running task's thread: from begin to end the task is inside
 * one instruction of the chip (a register access, a change of its interrupt mask). Wherever
 * in the simulation's code a tick signal finds it, it stands at that one instruction. */
void host_kernel_begin_instruction(void);
void host_kernel_end_instruction(void);
/* For the simulated chip: lifting its mask, the task took the tick the mask held back. That
 * tick stood for all the masked time, so what the task did till now earns no more ticks. */
void host_kernel_held_tick_taken(void);
/* For tests, on a task's thread: does what `count` tick signals do that land one after
 * another at the calling instruction, each after the system charged the thread a while of
 * CPU time (delivering the signal, a page fault) before the task went on. The simulation's
 * gap hook shows where one can land. */
void host_kernel_land_tick_signals(int count);
/* What BASEPRI would hold on the chip: the kernel's ceiling inside a critical section,
 * 0 (nothing masked) outside one. */
uint32_t host_kernel_basepri(void);

/* Starts the clock at another value (e.g. just before it wraps); before the scheduler starts. */
void host_kernel_set_tick_count(TickType_t ticks);

typedef struct
{
    const char* name;
    UBaseType_t priority;
    uint16_t stackWords;
    UBaseType_t creationNumber;
    TaskHandle_t handle;
} HostTaskInfo;

/* Task `index` in creation order; pdFALSE past the last one. */
BaseType_t host_kernel_task_info(UBaseType_t index, HostTaskInfo* info);

#ifdef __cplusplus
}
#endif

#endif
