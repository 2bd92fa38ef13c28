#ifndef SEMPHR_H
#define SEMPHR_H

#ifndef FREERTOS_H
#error "include FreeRTOS.h before semphr.h"
#endif

#include "task.h"

#ifdef __cplusplus
extern "C" {
#endif

struct KernelSemaphore;
typedef struct KernelSemaphore* SemaphoreHandle_t;

/* A mutex starts free and may be given back only by the task that holds it. A waiting task is
 * handed the mutex directly on give, highest priority first, in arrival order among equals. */
SemaphoreHandle_t xSemaphoreCreateMutex(void);
/* A binary semaphore starts empty. */
SemaphoreHandle_t xSemaphoreCreateBinary(void);
SemaphoreHandle_t xSemaphoreCreateCounting(UBaseType_t uxMaxCount, UBaseType_t uxInitialCount);
void vSemaphoreDelete(SemaphoreHandle_t xSemaphore);

/* Waits at most xTicksToWait (portMAX_DELAY: forever). pdTRUE when taken, pdFALSE on time-out. */
BaseType_t xSemaphoreTake(SemaphoreHandle_t xSemaphore, TickType_t xTicksToWait);
/* pdFAIL when the caller does not hold the mutex or the semaphore is already full. */
BaseType_t xSemaphoreGive(SemaphoreHandle_t xSemaphore);
BaseType_t xSemaphoreGiveFromISR(SemaphoreHandle_t xSemaphore,
                                 BaseType_t* pxHigherPriorityTaskWoken);

TaskHandle_t xSemaphoreGetMutexHolder(SemaphoreHandle_t xSemaphore);
UBaseType_t uxSemaphoreGetCount(SemaphoreHandle_t xSemaphore);

#ifdef __cplusplus
}
#endif

#endif
