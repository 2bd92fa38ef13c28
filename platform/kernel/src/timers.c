/* Software timers and the timer service task that runs their callbacks. */

#include "kernel_private.h"
#include "semphr.h"
#include "timers.h"

#if configUSE_TIMERS

/* One software timer and its link in the global list; expiry is an absolute tick count that is
   only read while active is true, and next points to the timer created before this one. */
typedef struct KernelTimer
{
    const char* name; /* not owned */
    TickType_t period;
    TickType_t expiry;
    BaseType_t autoReload;
    BaseType_t active;
    void* id;
    TimerCallbackFunction_t callback;
    struct KernelTimer* next;
} KernelTimer;

/* Head of the timer list, newest first; create and delete change it only inside a critical section
   because the service task walks it. */
static KernelTimer* timers;
/* Given whenever a timer is armed or stopped, so the service task recomputes its wait. */
static SemaphoreHandle_t serviceWake;

/* Creates the binary semaphore on first use, so either creating the service task or creating the
   first timer can come first; returns false only when the semaphore cannot be made. */
static BaseType_t ensure_service_wake(void)
{
    if (serviceWake == NULL)
    {
        serviceWake = xSemaphoreCreateBinary();
    }
    return serviceWake != NULL;
}

static void notify_service(void)
{
    /* Before the semaphore exists there is no service task waiting on it, so nothing needs waking. */
    if (serviceWake != NULL)
    {
        (void)xSemaphoreGive(serviceWake); /* already pending is fine */
    }
}

/* Signed distance keeps the ordering right across a tick-count wrap. */
static int32_t ticks_until(const KernelTimer* timer, TickType_t now)
{
    /* For example, with a 32-bit tick count, expiry 4 and now 0xFFFFFFFE give +6, so a timer armed
       just before the wrap still sorts as due soon. */
    return (int32_t)(timer->expiry - now);
}

/* Linear scan over the whole list; on equal distances the timer nearer the head wins, which is the
   one created more recently. Returns NULL when no timer is active. */
static KernelTimer* earliest_active(TickType_t now)
{
    KernelTimer* best = NULL;
    for (KernelTimer* t = timers; t != NULL; t = t->next)
    {
        if (t->active && (best == NULL || ticks_until(t, now) < ticks_until(best, now)))
        {
            best = t;
        }
    }
    return best;
}

/* Each pass chooses the earliest active timer under a critical section and then either claims it
   or works out how long to sleep. The callback runs after the section ends, so it may call the
   timer functions itself. Only one callback runs per pass. */
static void timer_service_task(void* parameters)
{
    (void)parameters;
    for (;;)
    {
        TickType_t wait = portMAX_DELAY;
        KernelTimer* due = NULL;
        taskENTER_CRITICAL();
        TickType_t now = xTaskGetTickCount();
        KernelTimer* next = earliest_active(now);
        if (next != NULL)
        {
            if (ticks_until(next, now) <= 0)
            {
                due = next;
                if (due->autoReload)
                {
                    /* Adding the period to the old expiry, rather than to now, keeps the timer on
                       its schedule and lets it catch up after a late pass: with period 10, expiry
                       100 and now 125, it fires at 100, 110 and 120 in three quick passes, then
                       waits 5. */
                    due->expiry += due->period;
                }
                else
                {
                    due->active = pdFALSE;
                }
            }
            else
            {
                /* Positive here, and no larger than INT32_MAX because every period is limited to
                   that. */
                wait = (TickType_t)ticks_until(next, now);
            }
        }
        taskEXIT_CRITICAL();
        /* With no timer due, the task blocks for the computed wait, which is forever when none is
           active. A give from start, stop or delete ends the wait early so the scan runs again
           with the new state. */
        if (due != NULL)
        {
            due->callback(due);
        }
        else
        {
            (void)xSemaphoreTake(serviceWake, wait);
        }
    }
}

BaseType_t xTimerCreateTimerTask(void)
{
    if (!ensure_service_wake())
    {
        return pdFAIL;
    }
    /* The service task gets no parameters and its handle is not kept; the result is whatever
       xTaskCreate returns. */
    return xTaskCreate(timer_service_task, tmrTIMER_SERVICE_NAME, configTIMER_TASK_STACK_DEPTH,
                       NULL, configTIMER_TASK_PRIORITY, NULL);
}

/* The new timer is dormant until xTimerStart arms it. Returns NULL on a zero or too-long period, a
   null callback, or when the semaphore or the allocation fails. */
TimerHandle_t xTimerCreate(const char* pcTimerName, TickType_t xTimerPeriodInTicks,
                           UBaseType_t uxAutoReload, void* pvTimerID,
                           TimerCallbackFunction_t pxCallbackFunction)
{
    /* Periods beyond half the tick range could not be ordered across a wrap. */
    if (xTimerPeriodInTicks == 0 || xTimerPeriodInTicks > (TickType_t)INT32_MAX ||
        pxCallbackFunction == NULL)
    {
        return NULL;
    }
    if (!ensure_service_wake())
    {
        return NULL;
    }
    KernelTimer* timer = pvPortMalloc(sizeof(KernelTimer));
    if (timer == NULL)
    {
        return NULL;
    }
    timer->name = pcTimerName;
    timer->period = xTimerPeriodInTicks;
    timer->expiry = 0;
    timer->autoReload = uxAutoReload ? pdTRUE : pdFALSE;
    timer->active = pdFALSE;
    timer->id = pvTimerID;
    timer->callback = pxCallbackFunction;
    taskENTER_CRITICAL();
    timer->next = timers;
    timers = timer;
    taskEXIT_CRITICAL();
    return timer;
}

/* Arms the timer one period from now, so restarting a running timer pushes its expiry out: now
   1000 with period 50 gives 1050. xTicksToWait is ignored because the call never blocks. */
BaseType_t xTimerStart(TimerHandle_t xTimer, TickType_t xTicksToWait)
{
    (void)xTicksToWait;
    if (xTimer == NULL)
    {
        return pdFAIL;
    }
    taskENTER_CRITICAL();
    xTimer->expiry = xTaskGetTickCount() + xTimer->period;
    xTimer->active = pdTRUE;
    taskEXIT_CRITICAL();
    /* The service task may be sleeping toward a later expiry; the give makes it rescan. */
    notify_service();
    return pdPASS;
}

BaseType_t xTimerReset(TimerHandle_t xTimer, TickType_t xTicksToWait)
{
    return xTimerStart(xTimer, xTicksToWait);
}

/* Only clears active; the old expiry is kept but is no longer looked at. */
BaseType_t xTimerStop(TimerHandle_t xTimer, TickType_t xTicksToWait)
{
    (void)xTicksToWait;
    if (xTimer == NULL)
    {
        return pdFAIL;
    }
    taskENTER_CRITICAL();
    xTimer->active = pdFALSE;
    taskEXIT_CRITICAL();
    notify_service();
    return pdPASS;
}

BaseType_t xTimerChangePeriod(TimerHandle_t xTimer, TickType_t xNewPeriod, TickType_t xTicksToWait)
{
    if (xTimer == NULL || xNewPeriod == 0 || xNewPeriod > (TickType_t)INT32_MAX)
    {
        return pdFAIL;
    }
    xTimer->period = xNewPeriod;
    /* Restarting is part of changing the period, so a stopped timer becomes active here too. */
    return xTimerStart(xTimer, xTicksToWait);
}

BaseType_t xTimerDelete(TimerHandle_t xTimer, TickType_t xTicksToWait)
{
    (void)xTicksToWait;
    if (xTimer == NULL)
    {
        return pdFAIL;
    }
    taskENTER_CRITICAL();
    /* Walking the pointer to each link lets the same code remove the head or an inner node. */
    for (KernelTimer** link = &timers; *link != NULL; link = &(*link)->next)
    {
        if (*link == xTimer)
        {
            *link = xTimer->next;
            break;
        }
    }
    taskEXIT_CRITICAL();
    vPortFree(xTimer);
    notify_service();
    return pdPASS;
}

BaseType_t xTimerIsTimerActive(TimerHandle_t xTimer)
{
    return xTimer != NULL && xTimer->active;
}

void* pvTimerGetTimerID(TimerHandle_t xTimer)
{
    return xTimer != NULL ? xTimer->id : NULL;
}

const char* pcTimerGetName(TimerHandle_t xTimer)
{
    return xTimer != NULL ? xTimer->name : NULL;
}

/* Forgets the list head and the semaphore handle, so the next create or task creation builds a
   fresh semaphore. */
void vTimerResetState(void)
{
    timers = NULL;
    serviceWake = NULL;
}

#else

/* Kept as a no-op so callers need no conditional when timers are disabled. */
void vTimerResetState(void) {}

#endif
