#ifndef KERNEL_PRIVATE_H
#define KERNEL_PRIVATE_H

/* Interfaces between the kernel's own files and its ports; not for applications. */

#include "FreeRTOS.h"
#include "task.h"
#include "kernel_list.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Blocks the running task on an event list (ordered by priority) and, unless xTicksToWait is
 * portMAX_DELAY, on the delay list. The caller leaves its critical section and yields. */
void vTaskPlaceOnEventList(KList* pxEventList, TickType_t xTicksToWait);
/* Wakes the highest-priority waiter of a non-empty event list and marks it as served.
 * Returns pdTRUE when it outranks the running task, i.e. a yield is due. */
BaseType_t xTaskRemoveFromEventList(KList* pxEventList);
/* After waking from vTaskPlaceOnEventList: pdTRUE when served, pdFALSE on time-out. */
BaseType_t xTaskWasServed(void);
BaseType_t xTaskSchedulerRunning(void);
void* pvTaskPortContext(TaskHandle_t xTask);

/* Task listing in creation order, for tests and diagnostics. */
typedef struct
{
    const char* name;
    UBaseType_t priority;
    uint16_t stackWords;
    UBaseType_t creationNumber; /* 0 for the first task created */
    TaskHandle_t handle;
} KernelTaskInfo;
BaseType_t xTaskGetInfo(UBaseType_t uxIndex, KernelTaskInfo* pxInfo);

/* Host tests only: start the clock elsewhere than 0, e.g. just before it wraps. */
void vTaskSetTickCount(TickType_t xTicks);

/* Return every kernel part to its power-on state (host tests only; nothing may run). */
void vTaskResetState(void);
void vTimerResetState(void);
void vPortHeapResetState(void);

#ifdef __cplusplus
}
#endif

#endif
