/* Tasks, ready lists, the delay list and the scheduler's choice of the next task. */

#include <string.h>

#include "kernel_private.h"
#if configUSE_TIMERS
#include "timers.h"
#endif

/* Written into fresh stacks so that a debugger shows how deep a task has ever gone. */
#define STACK_FILL_BYTE 0xa5

/* A blocked task with a time-out sits in two lists, a delay list through stateItem and a
   semaphore's waiters through eventItem. Whichever wakes it first, the tick or a give, unlinks
   both items. */
typedef struct KernelTask
{
    volatile StackType_t* topOfStack; /* must stay first: the cm3 context switch reads it */
    KListItem stateItem;              /* in a ready list or a delay list */
    KListItem eventItem;              /* in a semaphore's waiting list */
    UBaseType_t priority;
    StackType_t* stack;
    uint16_t stackWords;
    /* Creation order from createdCount, starting at 0; it is never reused. */
    UBaseType_t number;
    BaseType_t served; /* set when an event woke the task, not its time-out */
    void* portContext;
    struct KernelTask* nextCreated;
    char name[configMAX_TASK_NAME_LEN];
} KernelTask;

/* The running task; the cm3 port's context switch refers to it by name. */
KernelTask* volatile pxCurrentTask = NULL;

/* One list per priority, indexed by priority; each holds that priority's ready tasks, including
   the running one. */
static KList readyLists[configMAX_PRIORITIES];
/* Two delay lists: wake times that wrapped past 0 wait in the overflow list until the tick
 * count wraps too, then the lists swap. */
static KList delayListA;
static KList delayListB;
/* These are pointers so that a wrap swaps the two lists without moving any item. */
static KList* delayList;
static KList* overflowDelayList;
/* Set up lazily because either xTaskCreate or xTaskIncrementTick may run first. */
static BaseType_t listsInitialised;

static volatile TickType_t tickCount;
static volatile BaseType_t schedulerRunning;
/* Nesting depth of vTaskSuspendAll. While it is nonzero, ticks only add to pendedTicks and
   switches only set yieldPending. */
static volatile UBaseType_t suspendDepth;
static volatile TickType_t pendedTicks;
/* Records a switch that is wanted but not yet done; vTaskSwitchContext clears it. */
static volatile BaseType_t yieldPending;

static UBaseType_t numberOfTasks;
static UBaseType_t createdCount;
static KernelTask* firstCreated;
static KernelTask* lastCreated;

static void init_lists_once(void)
{
    if (listsInitialised)
    {
        return;
    }
    for (UBaseType_t p = 0; p < configMAX_PRIORITIES; p++)
    {
        klist_init(&readyLists[p]);
    }
    klist_init(&delayListA);
    klist_init(&delayListB);
    delayList = &delayListA;
    overflowDelayList = &delayListB;
    listsInitialised = pdTRUE;
}

static void make_ready(KernelTask* task)
{
    klist_append(&readyLists[task->priority], &task->stateItem);
}

/* Takes the running task off its ready list; with xWaitForever and portMAX_DELAY it is left in
 * no list at all, to be woken only by an event. */
static void delay_current(TickType_t ticks, BaseType_t waitForever)
{
    KernelTask* task = pxCurrentTask;
    klist_remove(&task->stateItem);
    if (waitForever && ticks == portMAX_DELAY)
    {
        return;
    }
    /* Wraps modulo 2^32: with tickCount 0xFFFFFFF0 and 0x20 ticks, wake is 0x10, which is below
       now, so the task goes to the overflow list. */
    TickType_t wake = tickCount + ticks;
    task->stateItem.value = wake;
    klist_insert_sorted(wake < tickCount ? overflowDelayList : delayList, &task->stateItem);
}

static void copy_name(char* dest, const char* src)
{
    size_t i = 0;
    if (src != NULL)
    {
        /* Copies at most configMAX_TASK_NAME_LEN - 1 characters so the terminator always fits; a
           NULL name gives an empty string. */
        for (; i + 1 < configMAX_TASK_NAME_LEN && src[i] != '\0'; i++)
        {
            dest[i] = src[i];
        }
    }
    dest[i] = '\0';
}

BaseType_t xTaskCreate(TaskFunction_t pxTaskCode, const char* pcName, uint16_t usStackDepth,
                       void* pvParameters, UBaseType_t uxPriority, TaskHandle_t* pxCreatedTask)
{
    configASSERT(pxTaskCode != NULL);
    configASSERT(uxPriority < configMAX_PRIORITIES);
    if (pxTaskCode == NULL || usStackDepth == 0)
    {
        return errCOULD_NOT_ALLOCATE_REQUIRED_MEMORY;
    }
    /* Without assertions, an out-of-range priority is clamped to the highest one. */
    if (uxPriority >= configMAX_PRIORITIES)
    {
        uxPriority = configMAX_PRIORITIES - 1;
    }

    StackType_t* stack = pvPortMalloc((size_t)usStackDepth * sizeof(StackType_t));
    if (stack == NULL)
    {
        return errCOULD_NOT_ALLOCATE_REQUIRED_MEMORY;
    }
    KernelTask* task = pvPortMalloc(sizeof(KernelTask));
    if (task == NULL)
    {
        vPortFree(stack);
        return errCOULD_NOT_ALLOCATE_REQUIRED_MEMORY;
    }
    /* Zeroing clears served, nextCreated and the remaining fields before they are filled in. */
    memset(task, 0, sizeof(*task));
    memset(stack, STACK_FILL_BYTE, (size_t)usStackDepth * sizeof(StackType_t));
    task->stack = stack;
    task->stackWords = usStackDepth;
    task->priority = uxPriority;
    copy_name(task->name, pcName);
    klist_item_init(&task->stateItem, task);
    klist_item_init(&task->eventItem, task);

    StackType_t* top = NULL;
    void* context = NULL;
    /* The port builds the task's first context. If that fails, both allocations are released and
       no list is touched. */
    if (xPortSetupTask(&top, &context, stack, usStackDepth, pxTaskCode, pvParameters) != pdPASS)
    {
        vPortFree(task);
        vPortFree(stack);
        return errCOULD_NOT_ALLOCATE_REQUIRED_MEMORY;
    }
    task->topOfStack = top;
    task->portContext = context;

    BaseType_t preempt = pdFALSE;
    taskENTER_CRITICAL();
    init_lists_once();
    task->number = createdCount++;
    numberOfTasks++;
    if (lastCreated == NULL)
    {
        firstCreated = task;
    }
    else
    {
        lastCreated->nextCreated = task;
    }
    lastCreated = task;
    /* Before the scheduler starts, current tracks the highest priority created so far; with >=,
       the latest of equals wins. For example, creating A and then B at priority 2 leaves B
       current. */
    if (pxCurrentTask == NULL)
    {
        pxCurrentTask = task;
    }
    else if (!schedulerRunning)
    {
        if (uxPriority >= pxCurrentTask->priority)
        {
            pxCurrentTask = task;
        }
    }
    else if (uxPriority > pxCurrentTask->priority)
    {
        /* Once running, only a strictly higher priority preempts; an equal one waits for a time
           slice. */
        preempt = pdTRUE;
    }
    /* Appended at the tail, so a new task goes behind its equals. */
    make_ready(task);
    taskEXIT_CRITICAL();

    if (pxCreatedTask != NULL)
    {
        *pxCreatedTask = task;
    }
    if (preempt)
    {
        portYIELD_WITHIN_API();
    }
    return pdPASS;
}

static void idle_task(void* parameters)
{
    (void)parameters;
    for (;;)
    {
#if configUSE_IDLE_HOOK
        vApplicationIdleHook();
#endif
#ifdef portIDLE_STEP
        /* The port's idle step advances time. Without one, idle yields only when another
           idle-priority task is ready. */
        portIDLE_STEP();
#else
        if (readyLists[tskIDLE_PRIORITY].count > 1)
        {
            taskYIELD();
        }
#endif
    }
}

void vTaskStartScheduler(void)
{
    configASSERT(!schedulerRunning);
    /* The idle task at the lowest priority keeps some ready list non-empty, which
       vTaskSwitchContext relies on. */
    BaseType_t ok = xTaskCreate(idle_task, tskIDLE_NAME, configMINIMAL_STACK_SIZE, NULL,
                                tskIDLE_PRIORITY, NULL);
#if configUSE_TIMERS
    if (ok == pdPASS)
    {
        ok = xTimerCreateTimerTask();
    }
#endif
    if (ok != pdPASS)
    {
        return; /* the heap cannot hold the kernel's own tasks */
    }
    /* No tick may switch tasks before the first one has been started. */
    portDISABLE_INTERRUPTS();
    schedulerRunning = pdTRUE;
    (void)xPortStartScheduler();
}

void vTaskDelay(TickType_t xTicksToDelay)
{
    /* A zero delay takes no list action and just yields, so equal-priority tasks get a turn. */
    if (xTicksToDelay > 0)
    {
        configASSERT(suspendDepth == 0);
        taskENTER_CRITICAL();
        delay_current(xTicksToDelay, pdFALSE);
        taskEXIT_CRITICAL();
    }
    portYIELD_WITHIN_API();
}

void vTaskDelayUntil(TickType_t* pxPreviousWakeTime, TickType_t xTimeIncrement)
{
    configASSERT(pxPreviousWakeTime != NULL && xTimeIncrement > 0);
    configASSERT(suspendDepth == 0);
    taskENTER_CRITICAL();
    TickType_t now = tickCount;
    TickType_t previous = *pxPreviousWakeTime;
    TickType_t wake = previous + xTimeIncrement;
    BaseType_t mustWait;
    /* Example without a wrap: previous 100 and increment 10. At now 105, wake 110 > now, so the
       task waits 5 ticks. At now 115 it does not wait, but the stored time still becomes 110, so
       the period does not drift. */
    if (now < previous)
    {
        /* The tick count wrapped since the last wake. */
        mustWait = (wake < previous) && (wake > now);
    }
    else
    {
        /* wake < previous means the wake time itself wrapped past 0 and so still lies ahead of
           now. */
        mustWait = (wake < previous) || (wake > now);
    }
    *pxPreviousWakeTime = wake;
    if (mustWait)
    {
        /* Unsigned subtraction gives the right tick count even across a wrap. */
        delay_current(wake - now, pdFALSE);
    }
    taskEXIT_CRITICAL();
    portYIELD_WITHIN_API();
}

TickType_t xTaskGetTickCount(void)
{
    return tickCount;
}

TickType_t xTaskGetTickCountFromISR(void)
{
    return tickCount;
}

BaseType_t xTaskGetSchedulerState(void)
{
    if (!schedulerRunning)
    {
        return taskSCHEDULER_NOT_STARTED;
    }
    return suspendDepth == 0 ? taskSCHEDULER_RUNNING : taskSCHEDULER_SUSPENDED;
}

BaseType_t xTaskSchedulerRunning(void)
{
    return schedulerRunning;
}

UBaseType_t uxTaskGetNumberOfTasks(void)
{
    return numberOfTasks;
}

void vTaskSuspendAll(void)
{
    taskENTER_CRITICAL();
    suspendDepth++;
    taskEXIT_CRITICAL();
}

BaseType_t xTaskResumeAll(void)
{
    BaseType_t mustYield = pdFALSE;
    taskENTER_CRITICAL();
    configASSERT(suspendDepth > 0);
    suspendDepth--;
    if (suspendDepth == 0 && schedulerRunning)
    {
        /* Ticks are replayed one at a time so that each delayed task wakes at its own tick and
           each list swap happens in order. */
        while (pendedTicks > 0)
        {
            if (xTaskIncrementTick() != pdFALSE)
            {
                yieldPending = pdTRUE;
            }
            pendedTicks--;
        }
        mustYield = yieldPending;
    }
    taskEXIT_CRITICAL();
    if (mustYield)
    {
        portYIELD_WITHIN_API();
    }
    return mustYield;
}

TaskHandle_t xTaskGetCurrentTaskHandle(void)
{
    return pxCurrentTask;
}

const char* pcTaskGetName(TaskHandle_t xTask)
{
    KernelTask* task = xTask != NULL ? xTask : pxCurrentTask;
    return task != NULL ? task->name : NULL;
}

UBaseType_t uxTaskPriorityGet(TaskHandle_t xTask)
{
    KernelTask* task = xTask != NULL ? xTask : pxCurrentTask;
    return task != NULL ? task->priority : 0;
}

BaseType_t xTaskIncrementTick(void)
{
    /* Pended ticks are applied later by xTaskResumeAll, not lost. */
    if (suspendDepth != 0)
    {
        pendedTicks++;
        return pdFALSE;
    }
    init_lists_once();
    BaseType_t switchNeeded = pdFALSE;
    TickType_t now = tickCount + 1;
    tickCount = now;
    /* At the wrap, tasks whose wake time wrapped earlier become the current delay list, and the
       emptied list takes on future wraps. */
    if (now == 0)
    {
        KList* swap = delayList;
        delayList = overflowDelayList;
        overflowDelayList = swap;
    }
    /* The list is sorted, so the scan stops at the first task not yet due. */
    while (!klist_is_empty(delayList) && klist_head(delayList)->value <= now)
    {
        KernelTask* task = klist_head(delayList)->owner;
        klist_remove(&task->stateItem);
        /* A task timing out on a semaphore also leaves its waiters list, with served still
           pdFALSE. */
        klist_remove(&task->eventItem);
        make_ready(task);
        if (pxCurrentTask != NULL && task->priority > pxCurrentTask->priority)
        {
            switchNeeded = pdTRUE;
        }
    }
#if configUSE_TIME_SLICING
    /* Another ready task of the same priority gets the processor on every tick. */
    if (pxCurrentTask != NULL && readyLists[pxCurrentTask->priority].count > 1)
    {
        switchNeeded = pdTRUE;
    }
#endif
#if configUSE_TICK_HOOK
    vApplicationTickHook();
#endif
    if (yieldPending)
    {
        switchNeeded = pdTRUE;
    }
    return switchNeeded;
}

void vTaskSwitchContext(void)
{
    /* While suspended, the switch is deferred; xTaskResumeAll performs it. */
    if (suspendDepth != 0)
    {
        yieldPending = pdTRUE;
        return;
    }
    yieldPending = pdFALSE;
    UBaseType_t top = configMAX_PRIORITIES;
    /* Scans down from the highest priority to the first non-empty ready list. */
    while (top > 0 && klist_is_empty(&readyLists[top - 1]))
    {
        top--;
    }
    configASSERT(top > 0); /* the idle task is always ready */
    if (top == 0)
    {
        return;
    }
    KList* list = &readyLists[top - 1];
    KernelTask* current = pxCurrentTask;
    /* Round robin: the task that ran goes behind its equals; a preempted task stays in front. */
    if (current != NULL && current->stateItem.container == list && list->count > 1)
    {
        klist_remove(&current->stateItem);
        klist_append(list, &current->stateItem);
    }
    /* The head of the chosen list runs next. */
    pxCurrentTask = klist_head(list)->owner;
}

void vTaskPlaceOnEventList(KList* pxEventList, TickType_t xTicksToWait)
{
    KernelTask* task = pxCurrentTask;
    task->served = pdFALSE;
    /* Lower value first: higher priorities sort to the front, equals keep arrival order. */
    task->eventItem.value = (TickType_t)(configMAX_PRIORITIES - task->priority);
    /* Values are configMAX_PRIORITIES minus priority: with 5 levels, priorities 3 and 1 give 2 and
       4, so the priority-3 task sorts first. */
    klist_insert_sorted(pxEventList, &task->eventItem);
    /* Passing pdTRUE means portMAX_DELAY leaves the task in no state list, so only an event can
       wake it. */
    delay_current(xTicksToWait, pdTRUE);
}

BaseType_t xTaskRemoveFromEventList(KList* pxEventList)
{
    /* The caller must pass a non-empty list; its head is the highest-priority, longest-waiting
       task. */
    KernelTask* task = klist_head(pxEventList)->owner;
    klist_remove(&task->eventItem);
    /* Taking it off the delay list stops the time-out from firing later. */
    klist_remove(&task->stateItem);
    /* Read back by xTaskWasServed once the woken task runs. */
    task->served = pdTRUE;
    make_ready(task);
    if (pxCurrentTask != NULL && task->priority > pxCurrentTask->priority)
    {
        yieldPending = pdTRUE;
        return pdTRUE;
    }
    return pdFALSE;
}

BaseType_t xTaskWasServed(void)
{
    /* Reads the running task, so it only makes sense in the task that has just woken. */
    return pxCurrentTask->served;
}

void* pvTaskPortContext(TaskHandle_t xTask)
{
    return xTask != NULL ? xTask->portContext : NULL;
}

BaseType_t xTaskGetInfo(UBaseType_t uxIndex, KernelTaskInfo* pxInfo)
{
    KernelTask* task = firstCreated;
    /* Walks the creation chain; an index past its end returns pdFALSE. */
    for (UBaseType_t i = 0; task != NULL && i < uxIndex; i++)
    {
        task = task->nextCreated;
    }
    if (task == NULL || pxInfo == NULL)
    {
        return pdFALSE;
    }
    pxInfo->name = task->name;
    pxInfo->priority = task->priority;
    pxInfo->stackWords = task->stackWords;
    pxInfo->creationNumber = task->number;
    pxInfo->handle = task;
    return pdTRUE;
}

void vTaskSetTickCount(TickType_t xTicks)
{
    /* Only the counter changes; tasks already delayed keep their wake values. */
    tickCount = xTicks;
}

void vTaskResetState(void)
{
    pxCurrentTask = NULL;
    /* Clearing the flag forces init_lists_once to rebuild every list empty, so any old items are
       dropped. */
    listsInitialised = pdFALSE;
    init_lists_once();
    tickCount = 0;
    schedulerRunning = pdFALSE;
    suspendDepth = 0;
    pendedTicks = 0;
    yieldPending = pdFALSE;
    numberOfTasks = 0;
    createdCount = 0;
    firstCreated = NULL;
    lastCreated = NULL;
}
