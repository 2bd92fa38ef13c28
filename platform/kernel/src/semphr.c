/* Mutexes and counting/binary semaphores over the scheduler's event lists. */

#include "kernel_private.h"
#include "semphr.h"

typedef enum
{
    KIND_MUTEX,
    KIND_COUNTING
} SemaphoreKind;

/* For a mutex, count is 1 when free and 0 when held, and holder names the taker. For a counting or
   binary semaphore, count runs from 0 to maxCount and holder stays NULL. */
typedef struct KernelSemaphore
{
    SemaphoreKind kind;
    UBaseType_t count;
    UBaseType_t maxCount;
    TaskHandle_t holder; /* mutex only; not owned */
    /* Tasks blocked in xSemaphoreTake, ordered by priority through vTaskPlaceOnEventList. */
    KList waiters;
} KernelSemaphore;

static SemaphoreHandle_t create(SemaphoreKind kind, UBaseType_t maxCount, UBaseType_t initial)
{
    KernelSemaphore* sem = pvPortMalloc(sizeof(KernelSemaphore));
    if (sem == NULL)
    {
        return NULL;
    }
    sem->kind = kind;
    sem->count = initial;
    sem->maxCount = maxCount;
    sem->holder = NULL;
    klist_init(&sem->waiters);
    return sem;
}

SemaphoreHandle_t xSemaphoreCreateMutex(void)
{
    return create(KIND_MUTEX, 1, 1);
}

SemaphoreHandle_t xSemaphoreCreateBinary(void)
{
    /* A binary semaphore starts empty, so the first take blocks or fails until some give arrives. */
    return create(KIND_COUNTING, 1, 0);
}

SemaphoreHandle_t xSemaphoreCreateCounting(UBaseType_t uxMaxCount, UBaseType_t uxInitialCount)
{
    /* Rejects a zero maximum and an initial count above the maximum, so count <= maxCount holds
       from creation on. */
    if (uxMaxCount == 0 || uxInitialCount > uxMaxCount)
    {
        return NULL;
    }
    return create(KIND_COUNTING, uxMaxCount, uxInitialCount);
}

void vSemaphoreDelete(SemaphoreHandle_t xSemaphore)
{
    if (xSemaphore == NULL)
    {
        return;
    }
    /* Freeing with waiters would leave their eventItems linked into the freed list. */
    configASSERT(klist_is_empty(&xSemaphore->waiters));
    vPortFree(xSemaphore);
}

BaseType_t xSemaphoreTake(SemaphoreHandle_t xSemaphore, TickType_t xTicksToWait)
{
    configASSERT(xSemaphore != NULL);
    if (xSemaphore == NULL)
    {
        return pdFALSE;
    }
    taskENTER_CRITICAL();
    /* Fast path: a unit is free, so the caller never touches the event list. */
    if (xSemaphore->count > 0)
    {
        xSemaphore->count--;
        if (xSemaphore->kind == KIND_MUTEX)
        {
            xSemaphore->holder = xTaskGetCurrentTaskHandle();
        }
        taskEXIT_CRITICAL();
        return pdTRUE;
    }
    /* Blocking needs a running scheduler that is not suspended. */
    if (xTicksToWait == 0 || xTaskGetSchedulerState() != taskSCHEDULER_RUNNING)
    {
        taskEXIT_CRITICAL();
        return pdFALSE;
    }
    /* A mutex holder that takes again would wait on itself forever. */
    configASSERT(xSemaphore->kind != KIND_MUTEX ||
                 xSemaphore->holder != xTaskGetCurrentTaskHandle()); /* not recursive */
    /* The task is queued while still inside the critical section and only then yields. It runs
       again only once a give or its time-out puts it back on a ready list. */
    vTaskPlaceOnEventList(&xSemaphore->waiters, xTicksToWait);
    taskEXIT_CRITICAL();
    portYIELD_WITHIN_API();
    /* Back here either served by a give (which already made this task the holder) or timed out. */
    return xTaskWasServed();
}

/* Passes the unit straight to the first waiter, so the giver cannot take it back before the
 * waiter runs. Returns pdTRUE when the woken task outranks the running one. */
static BaseType_t give_locked(SemaphoreHandle_t sem, BaseType_t* given)
{
    *given = pdTRUE;
    /* With waiters present, count is left unchanged: the unit goes straight to the head waiter,
       the highest priority and longest waiting one. */
    if (!klist_is_empty(&sem->waiters))
    {
        if (sem->kind == KIND_MUTEX)
        {
            /* This must come before xTaskRemoveFromEventList, because afterwards the head is a
               different item. */
            sem->holder = klist_head(&sem->waiters)->owner;
        }
        return xTaskRemoveFromEventList(&sem->waiters);
    }
    /* A full semaphore refuses the give; for example, a binary semaphore already at 1 returns
       pdFALSE. */
    if (sem->count >= sem->maxCount)
    {
        *given = pdFALSE;
        return pdFALSE;
    }
    sem->count++;
    /* A freed mutex has no holder, so the next fast-path take records its own. */
    sem->holder = NULL;
    return pdFALSE;
}

BaseType_t xSemaphoreGive(SemaphoreHandle_t xSemaphore)
{
    configASSERT(xSemaphore != NULL);
    if (xSemaphore == NULL)
    {
        return pdFAIL;
    }
    taskENTER_CRITICAL();
    /* Only the holder may give a mutex; any other caller gets pdFAIL and nothing changes. */
    if (xSemaphore->kind == KIND_MUTEX && xSemaphore->holder != xTaskGetCurrentTaskHandle())
    {
        taskEXIT_CRITICAL();
        return pdFAIL;
    }
    BaseType_t given;
    BaseType_t mustYield = give_locked(xSemaphore, &given);
    taskEXIT_CRITICAL();
    /* Yields only when the woken task outranks the giver; an equal-priority waiter waits for its
       turn. */
    if (mustYield)
    {
        portYIELD_WITHIN_API();
    }
    return given;
}

BaseType_t xSemaphoreGiveFromISR(SemaphoreHandle_t xSemaphore,
                                 BaseType_t* pxHigherPriorityTaskWoken)
{
    /* Mutexes are refused here because their give checks the current task as holder, which means
       nothing in an interrupt. */
    configASSERT(xSemaphore != NULL && xSemaphore->kind != KIND_MUTEX);
    if (xSemaphore == NULL || xSemaphore->kind == KIND_MUTEX)
    {
        return pdFAIL;
    }
    /* Uses the interrupt mask, not the task critical section, since this runs from an ISR. */
    UBaseType_t mask = portSET_INTERRUPT_MASK_FROM_ISR();
    BaseType_t given;
    BaseType_t woken = give_locked(xSemaphore, &given);
    portCLEAR_INTERRUPT_MASK_FROM_ISR(mask);
    /* The flag is only ever set, never cleared, so the caller starts it at pdFALSE and can pass it
       to several gives in one ISR. */
    if (pxHigherPriorityTaskWoken != NULL && woken)
    {
        *pxHigherPriorityTaskWoken = pdTRUE;
    }
    return given;
}

TaskHandle_t xSemaphoreGetMutexHolder(SemaphoreHandle_t xSemaphore)
{
    return (xSemaphore != NULL && xSemaphore->kind == KIND_MUTEX) ? xSemaphore->holder : NULL;
}

UBaseType_t uxSemaphoreGetCount(SemaphoreHandle_t xSemaphore)
{
    /* For a mutex this reads 1 when free and 0 when held. */
    return xSemaphore != NULL ? xSemaphore->count : 0;
}
