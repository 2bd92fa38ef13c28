#ifndef TIMERS_H
#define TIMERS_H

#ifndef FREERTOS_H
#error "include FreeRTOS.h before timers.h"
#endif

#include "task.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Software timers; callbacks run in the timer service task "Tmr Svc". */

struct KernelTimer;
typedef struct KernelTimer* TimerHandle_t;
typedef void (*TimerCallbackFunction_t)(TimerHandle_t xTimer);

#define tmrTIMER_SERVICE_NAME "Tmr Svc"

TimerHandle_t xTimerCreate(const char* pcTimerName, TickType_t xTimerPeriodInTicks,
                           UBaseType_t uxAutoReload, void* pvTimerID,
                           TimerCallbackFunction_t pxCallbackFunction);
/* Arms the timer to expire one period from now (also re-arms a running timer). The wait
 * argument is accepted for compatibility; arming never blocks. */
BaseType_t xTimerStart(TimerHandle_t xTimer, TickType_t xTicksToWait);
BaseType_t xTimerReset(TimerHandle_t xTimer, TickType_t xTicksToWait);
BaseType_t xTimerStop(TimerHandle_t xTimer, TickType_t xTicksToWait);
BaseType_t xTimerChangePeriod(TimerHandle_t xTimer, TickType_t xNewPeriod, TickType_t xTicksToWait);
BaseType_t xTimerDelete(TimerHandle_t xTimer, TickType_t xTicksToWait);
BaseType_t xTimerIsTimerActive(TimerHandle_t xTimer);
void* pvTimerGetTimerID(TimerHandle_t xTimer);
const char* pcTimerGetName(TimerHandle_t xTimer);

/* Called by vTaskStartScheduler. */
BaseType_t xTimerCreateTimerTask(void);

#ifdef __cplusplus
}
#endif

#endif
