#ifndef TASK_H
#define TASK_H

#ifndef FREERTOS_H
#error "include FreeRTOS.h before task.h"
#endif

#ifdef __cplusplus
extern "C" {
#endif

struct KernelTask;
typedef struct KernelTask* TaskHandle_t;

/* Values of xTaskGetSchedulerState(). */
#define taskSCHEDULER_SUSPENDED ((BaseType_t)0)
#define taskSCHEDULER_NOT_STARTED ((BaseType_t)1)
#define taskSCHEDULER_RUNNING ((BaseType_t)2)

#define tskIDLE_PRIORITY ((UBaseType_t)0)
#define tskIDLE_NAME "IDLE"

#define taskYIELD() portYIELD()
#define taskENTER_CRITICAL() portENTER_CRITICAL()
#define taskEXIT_CRITICAL() portEXIT_CRITICAL()
#define taskDISABLE_INTERRUPTS() portDISABLE_INTERRUPTS()
#define taskENABLE_INTERRUPTS() portENABLE_INTERRUPTS()

/* Creates a task whose stack (usStackDepth words) and control block come from the kernel heap.
 * Returns pdPASS, or errCOULD_NOT_ALLOCATE_REQUIRED_MEMORY with nothing allocated. */
BaseType_t xTaskCreate(TaskFunction_t pxTaskCode, const char* pcName, uint16_t usStackDepth,
                       void* pvParameters, UBaseType_t uxPriority, TaskHandle_t* pxCreatedTask);

/* Adds the idle and timer tasks and runs the highest-priority ready task. */
void vTaskStartScheduler(void);

/* Blocks the calling task for xTicksToDelay ticks; 0 only yields. */
void vTaskDelay(TickType_t xTicksToDelay);
/* Blocks until *pxPreviousWakeTime + xTimeIncrement and advances *pxPreviousWakeTime by it. */
void vTaskDelayUntil(TickType_t* pxPreviousWakeTime, TickType_t xTimeIncrement);

TickType_t xTaskGetTickCount(void);
TickType_t xTaskGetTickCountFromISR(void);
BaseType_t xTaskGetSchedulerState(void);
UBaseType_t uxTaskGetNumberOfTasks(void);

void vTaskSuspendAll(void);
BaseType_t xTaskResumeAll(void);

TaskHandle_t xTaskGetCurrentTaskHandle(void);
/* NULL means the calling task. */
const char* pcTaskGetName(TaskHandle_t xTask);
UBaseType_t uxTaskPriorityGet(TaskHandle_t xTask);

/* Port interface. */
BaseType_t xTaskIncrementTick(void);
void vTaskSwitchContext(void);

#if configUSE_IDLE_HOOK
void vApplicationIdleHook(void);
#endif
#if configUSE_TICK_HOOK
void vApplicationTickHook(void);
#endif

#ifdef __cplusplus
}
#endif

#endif
