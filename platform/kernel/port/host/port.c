/* Host port: tasks as threads passing one baton, virtual time driven by the idle task. */

#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>

#include "host_kernel.h"
#include "kernel_private.h"

typedef struct HostThread {
    pthread_t thread;
    pthread_cond_t wake;
    int go;   /* baton handed to this thread */
    int kill; /* reset: leave instead of running on */
    TaskFunction_t code;
    void *parameters;
    struct HostThread *next;
} HostThread;

/* Guards the baton hand-over; a running task does not hold it. */
static pthread_mutex_t batonLock = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t testWake = PTHREAD_COND_INITIALIZER;
static int testGo;
static HostThread *threads;
static __thread HostThread *self; /* NULL on the test's thread */

static UBaseType_t criticalNesting;
static int yieldPending;
static int inIsr;
static int interruptsMasked;
static int schedulerLaunched;
static int limitActive;
static TickType_t limitTick;
static HostTickIsr tickIsr = xPortSysTickHandler;

static HostThread *thread_of(TaskHandle_t task)
{
    return pvTaskPortContext(task);
}

/* Waits, with batonLock held, until this thread is handed the baton. */
static void park(HostThread *me)
{
    while (!me->go) {
        pthread_cond_wait(&me->wake, &batonLock);
    }
    me->go = 0;
    if (me->kill) {
        pthread_mutex_unlock(&batonLock);
        pthread_exit(NULL);
    }
}

static void hand_to(HostThread *next)
{
    next->go = 1;
    pthread_cond_signal(&next->wake);
}

static void *thread_main(void *arg)
{
    HostThread *me = arg;
    self = me;
    pthread_mutex_lock(&batonLock);
    park(me);
    pthread_mutex_unlock(&batonLock);
    me->code(me->parameters);
    /* A task function must never return. */
    configASSERT(0);
    return NULL;
}

BaseType_t xPortSetupTask(StackType_t **ppxTopOfStack, void **ppvContext, StackType_t *pxStack,
                          uint16_t usStackWords, TaskFunction_t pxCode, void *pvParameters)
{
    HostThread *t = calloc(1, sizeof(HostThread));
    if (t == NULL) {
        return pdFAIL;
    }
    t->code = pxCode;
    t->parameters = pvParameters;
    pthread_cond_init(&t->wake, NULL);
    if (pthread_create(&t->thread, NULL, thread_main, t) != 0) {
        pthread_cond_destroy(&t->wake);
        free(t);
        return pdFAIL;
    }
    pthread_mutex_lock(&batonLock);
    t->next = threads;
    threads = t;
    pthread_mutex_unlock(&batonLock);
    /* The host thread has its own stack; the kernel's block is only accounted for. */
    *ppxTopOfStack = pxStack + usStackWords - 1;
    *ppvContext = t;
    return pdPASS;
}

/* Switches to whichever task the scheduler picks; returns when this task runs again. */
static void switch_now(void)
{
    yieldPending = 0;
    vTaskSwitchContext();
    HostThread *next = thread_of(xTaskGetCurrentTaskHandle());
    if (next == self) {
        return;
    }
    pthread_mutex_lock(&batonLock);
    hand_to(next);
    park(self);
    pthread_mutex_unlock(&batonLock);
}

/* Gives the baton back to the test's thread; returns when the test resumes this task. */
static void hand_to_test(void)
{
    pthread_mutex_lock(&batonLock);
    testGo = 1;
    pthread_cond_signal(&testWake);
    park(self);
    pthread_mutex_unlock(&batonLock);
}

/* Runs the chosen task until the time limit hands the baton back. */
static void run_until_limit(void)
{
    pthread_mutex_lock(&batonLock);
    hand_to(thread_of(xTaskGetCurrentTaskHandle()));
    while (!testGo) {
        pthread_cond_wait(&testWake, &batonLock);
    }
    testGo = 0;
    pthread_mutex_unlock(&batonLock);
}

void vPortYield(void)
{
    if (self == NULL || !schedulerLaunched) {
        return; /* the test's thread never switches; the next run picks the right task */
    }
    if (criticalNesting > 0 || inIsr) {
        yieldPending = 1; /* as a pended switch on the target, taken on leaving */
        return;
    }
    switch_now();
}

void vPortYieldFromISR(void)
{
    yieldPending = 1;
}

void vPortEnterCritical(void)
{
    criticalNesting++;
}

void vPortExitCritical(void)
{
    configASSERT(criticalNesting > 0);
    if (criticalNesting > 0 && --criticalNesting == 0 && yieldPending && !inIsr) {
        vPortYield();
    }
}

void vPortDisableInterrupts(void)
{
    interruptsMasked = 1;
}

void vPortEnableInterrupts(void)
{
    interruptsMasked = 0;
}

UBaseType_t uxPortSetInterruptMaskFromISR(void)
{
    UBaseType_t previous = (UBaseType_t)interruptsMasked;
    interruptsMasked = 1;
    return previous;
}

void vPortClearInterruptMaskFromISR(UBaseType_t uxMask)
{
    interruptsMasked = (int)uxMask;
}

static void run_tick_isr(void)
{
    inIsr = 1;
    tickIsr();
    inIsr = 0;
}

void xPortSysTickHandler(void)
{
    UBaseType_t mask = portSET_INTERRUPT_MASK_FROM_ISR();
    if (xTaskIncrementTick() != pdFALSE) {
        yieldPending = 1;
    }
    portCLEAR_INTERRUPT_MASK_FROM_ISR(mask);
}

static int limit_reached(void)
{
    return limitActive && (int32_t)(xTaskGetTickCount() - limitTick) >= 0;
}

void vPortHostIdleStep(void)
{
    while (limit_reached()) {
        hand_to_test();
    }
    run_tick_isr();
    vPortYield();
}

void vPortBusyWait(void)
{
    if (inIsr) {
        return;
    }
    if (self == NULL || !schedulerLaunched || criticalNesting > 0 ||
        xTaskGetSchedulerState() != taskSCHEDULER_RUNNING) {
        /* Nothing can be switched to here, so time itself moves on. */
        run_tick_isr();
        if (self != NULL && criticalNesting == 0 && yieldPending) {
            vPortYield();
        }
        return;
    }
    vTaskDelay(1);
}

BaseType_t xPortStartScheduler(void)
{
    configASSERT(self == NULL); /* started from the test's thread */
    criticalNesting = 0;
    interruptsMasked = 0;
    schedulerLaunched = 1;
    run_until_limit();
    return pdTRUE;
}

void vAssertCalled(const char *pcFile, int iLine)
{
    printf("Error:%s,%d\r\n", pcFile, iLine);
    fflush(stdout);
    abort();
}

void host_kernel_set_time_limit(TickType_t ticks)
{
    limitActive = ticks != 0;
    limitTick = xTaskGetTickCount() + ticks;
}

void host_kernel_run_for(TickType_t ticks)
{
    configASSERT(self == NULL);
    limitActive = 1;
    limitTick = xTaskGetTickCount() + ticks;
    if (!schedulerLaunched) {
        vTaskStartScheduler();
        return;
    }
    vTaskSwitchContext();
    run_until_limit();
}

void host_kernel_reset(void)
{
    configASSERT(self == NULL);
    pthread_mutex_lock(&batonLock);
    for (HostThread *t = threads; t != NULL; t = t->next) {
        t->kill = 1;
        hand_to(t);
    }
    pthread_mutex_unlock(&batonLock);
    while (threads != NULL) {
        HostThread *t = threads;
        threads = t->next;
        pthread_join(t->thread, NULL);
        pthread_cond_destroy(&t->wake);
        free(t);
    }
    testGo = 0;
    criticalNesting = 0;
    yieldPending = 0;
    inIsr = 0;
    interruptsMasked = 0;
    schedulerLaunched = 0;
    limitActive = 0;
    limitTick = 0;
    tickIsr = xPortSysTickHandler;
    vTaskResetState();
    vTimerResetState();
    vPortHeapResetState();
}

void host_kernel_set_tick_isr(HostTickIsr isr)
{
    tickIsr = isr != NULL ? isr : xPortSysTickHandler;
}

void host_kernel_set_tick_count(TickType_t ticks)
{
    configASSERT(!schedulerLaunched);
    vTaskSetTickCount(ticks);
}

BaseType_t host_kernel_task_info(UBaseType_t index, HostTaskInfo *info)
{
    KernelTaskInfo k;
    if (info == NULL || xTaskGetInfo(index, &k) != pdTRUE) {
        return pdFALSE;
    }
    info->name = k.name;
    info->priority = k.priority;
    info->stackWords = k.stackWords;
    info->creationNumber = k.creationNumber;
    info->handle = k.handle;
    return pdTRUE;
}
