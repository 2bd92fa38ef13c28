#ifndef PORTABLE_H
#define PORTABLE_H

/* What the kernel expects of a port, and the heap. Each port supplies portmacro.h with its
 * types (StackType_t, BaseType_t, ...), yield and critical-section macros and portBUSY_WAIT(). */

#include "portmacro.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Prepares a new task so that the first switch to it calls fn(param) on the given stack.
 * Stores the initial top of stack and the port's own per-task context. pdFAIL if the port cannot. */
BaseType_t xPortSetupTask(StackType_t** ppxTopOfStack, void** ppvContext, StackType_t* pxStack,
                          uint16_t usStackWords, TaskFunction_t pxCode, void* pvParameters);

/* Starts the first task. Never returns on the target; on the host it returns when the test's time
 * limit is reached. */
BaseType_t xPortStartScheduler(void);

/* Tick interrupt entry: the board's SysTick handler calls it once a millisecond. */
void xPortSysTickHandler(void);

void vPortEnterCritical(void);
void vPortExitCritical(void);

/* Kernel heap: first fit over one static array of configTOTAL_HEAP_SIZE bytes. */
void* pvPortMalloc(size_t xWantedSize);
void vPortFree(void* pv);
size_t xPortGetFreeHeapSize(void);
size_t xPortGetMinimumEverFreeHeapSize(void);

/* Called by configASSERT on failure: reports "Error:<file>,<line>" and stops. */
void vAssertCalled(const char* pcFile, int iLine);

#ifdef __cplusplus
}
#endif

#endif
