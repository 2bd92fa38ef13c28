#ifndef FREERTOS_CONFIG_H
#define FREERTOS_CONFIG_H

/* Kernel configuration of the controller runtime. The runtime counts one tick as one
 * millisecond and sizes its tasks for this heap, so values it cannot live with stop the build. */

#define configUSE_PREEMPTION 1
#define configUSE_TIME_SLICING 1
#define configCPU_CLOCK_HZ 72000000UL
#define configTICK_RATE_HZ 1000U
#define configMAX_PRIORITIES 32
#define configMINIMAL_STACK_SIZE 130 /* idle task, in words */
#define configTOTAL_HEAP_SIZE 20480
#define configMAX_TASK_NAME_LEN 16
#define configUSE_MUTEXES 1
#define configUSE_IDLE_HOOK 0
#define configUSE_TICK_HOOK 0

#define configUSE_TIMERS 1
#define configTIMER_TASK_PRIORITY 31
#define configTIMER_TASK_STACK_DEPTH 260

/* Interrupt priorities as the NVIC register byte: the part implements the upper 4 bits. The
 * kernel's own interrupts run at the lowest level; critical sections raise BASEPRI to 0x50, so
 * interrupts of preemption priority 0-4 are never masked and must not call the kernel. */
#define configPRIO_BITS 4
#define configKERNEL_INTERRUPT_PRIORITY 0xF0
#define configMAX_SYSCALL_INTERRUPT_PRIORITY 0x50

#ifndef __ASSEMBLER__
#ifdef __cplusplus
extern "C" {
#endif
void vAssertCalled(const char* pcFile, int iLine);
#ifdef __cplusplus
}
#endif
#endif
#define configASSERT(x)                                                                            \
    do                                                                                             \
    {                                                                                              \
        if ((x) == 0)                                                                              \
        {                                                                                          \
            vAssertCalled(__FILE__, __LINE__);                                                     \
        }                                                                                          \
    } while (0)

#if configTICK_RATE_HZ != 1000
#error "configTICK_RATE_HZ must be 1000: the runtime counts one tick as one millisecond"
#endif
#if (configCPU_CLOCK_HZ % configTICK_RATE_HZ) != 0
#error "configCPU_CLOCK_HZ must be a whole multiple of configTICK_RATE_HZ"
#endif
#if (configCPU_CLOCK_HZ / configTICK_RATE_HZ) - 1 > 0xFFFFFF
#error "one tick does not fit the 24-bit SysTick reload register"
#endif
#if configTOTAL_HEAP_SIZE < 4096 || configTOTAL_HEAP_SIZE > 49152
#error "configTOTAL_HEAP_SIZE must leave room for the tasks and for the rest of the 64 KB RAM"
#endif
#if configMAX_PRIORITIES < 32 || configMAX_PRIORITIES > 256
#error "configMAX_PRIORITIES must be 32 to 256: the timer task runs at priority 31"
#endif
#if configTIMER_TASK_PRIORITY >= configMAX_PRIORITIES
#error "configTIMER_TASK_PRIORITY must be below configMAX_PRIORITIES"
#endif
#if configMINIMAL_STACK_SIZE < 64
#error "configMINIMAL_STACK_SIZE is too small for the idle task and an exception frame"
#endif
#if configTIMER_TASK_STACK_DEPTH < configMINIMAL_STACK_SIZE
#error "configTIMER_TASK_STACK_DEPTH must be at least configMINIMAL_STACK_SIZE"
#endif
#if configMAX_TASK_NAME_LEN < 2
#error "configMAX_TASK_NAME_LEN must hold at least one character and the terminator"
#endif
#if configPRIO_BITS < 1 || configPRIO_BITS > 8
#error "configPRIO_BITS must be 1 to 8"
#endif
#if configMAX_SYSCALL_INTERRUPT_PRIORITY == 0
#error "configMAX_SYSCALL_INTERRUPT_PRIORITY 0 would mask nothing in critical sections"
#endif
#if configMAX_SYSCALL_INTERRUPT_PRIORITY > 0xFF || configKERNEL_INTERRUPT_PRIORITY > 0xFF
#error "interrupt priorities are register bytes (0x00-0xFF)"
#endif
#if (configMAX_SYSCALL_INTERRUPT_PRIORITY & ((1 << (8 - configPRIO_BITS)) - 1)) != 0
#error "configMAX_SYSCALL_INTERRUPT_PRIORITY uses priority bits the part does not implement"
#endif
#if configMAX_SYSCALL_INTERRUPT_PRIORITY >= configKERNEL_INTERRUPT_PRIORITY
#error "configMAX_SYSCALL_INTERRUPT_PRIORITY must be more urgent (lower) than the kernel's own"
#endif

#endif
