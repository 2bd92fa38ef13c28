/* Host port: tasks as threads passing one baton, virtual time driven by the idle task and,
 * while a task runs without calling the kernel, by a tick signal that interrupts it. */

#define _GNU_SOURCE
#include <errno.h>
#include <pthread.h>
#include <setjmp.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <time.h>
#include <ucontext.h>
#include <unistd.h>

#include "host_kernel.h"
#include "kernel_private.h"

typedef struct HostThread
{
    pthread_t thread;
    pthread_cond_t wake;
    int go;                       /* baton handed to this thread */
    int kill;                     /* reset: leave instead of running on */
    int isIdle;                   /* the idle task steps time itself and is never interrupted */
    volatile sig_atomic_t noTick; /* inside the port's own switching code */
    int spinning;                 /* resumed after a tick preempted it: tick again at once */
    int spinArmed;
    volatile sig_atomic_t missedTick; /* a tick signal came while in the port's own code */
    int inHandler;                    /* parked inside the tick signal's handler */
    sigjmp_buf exitJump;              /* how a reset leaves from inside the handler */
    volatile long long ownCodeFromNs; /* CPU time when the task last went back to its code */
    volatile unsigned long stepsFrom; /* ownSteps then */
    const char* volatile batchPc;     /* where the last batch found it; NULL after the port */
    volatile int inInstruction;       /* depth of the simulated chip's instructions it is in */
    int timersReady;
    timer_t graceTimer; /* this thread's CPU time since it last ran a task */
    timer_t spinTimer;  /* wall-clock ticks while the task keeps running */
    TaskFunction_t code;
    void* parameters;
    struct HostThread* next;
} HostThread;

/* Guards the baton hand-over; a running task does not hold it. */
static pthread_mutex_t batonLock = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t testWake = PTHREAD_COND_INITIALIZER;
static int testGo;
static HostThread* threads;
static __thread HostThread* self; /* NULL on the test's thread */

/* Read by the tick signal's handler on the running task's thread. */
static volatile UBaseType_t criticalNesting;
static volatile int yieldPending;
static volatile int inIsr; /* depth: the tick's handlers, or one the simulation runs in a task */
static volatile int interruptsMasked;
static int schedulerLaunched;
static int limitActive;
static TickType_t limitTick;
static HostTickIsr tickIsr = xPortSysTickHandler;
static HostSwitchObserver switchObserver;
/* Steps of the running task that only the simulation sees (register accesses). Only one
 * task runs at a time, and each one notes the count as it goes back to its code. */
static volatile unsigned long ownSteps;

static void install_tick_signal(void);

static HostThread* thread_of(TaskHandle_t task)
{
    return pvTaskPortContext(task);
}

/* A task that runs this long (its own CPU time) without giving the processor up is taken
 * as spinning; from then on the tick signal interrupts it every kSpinSignalNs of wall time
 * and each signal moves time on by up to kTicksPerSignal ticks (fewer when a task wakes or
 * the run's limit comes), since a signal costs far more than a tick. The grace keeps
 * ordinary work between two kernel calls free of extra ticks, so runs stay exact.
 * A batch is paid for by what the task did of its own since it last went back to its code:
 * on a busy machine a wall-clock signal can be due again the moment the task is back, and a
 * loop never let run would see time pass without looking at its inputs. Each step the
 * simulation counted (a register access) earns a tick, and kOwnRunNs of the thread's CPU
 * time the whole batch if the task shows it ran: it took a step, or the signal finds it at
 * another instruction than the last batch left it at (plain code, which no one counts; all
 * of the simulation's work for one register access or unmask is one instruction).
 * Otherwise that time earns one tick, since it counts the system's own work for the thread
 * too (delivering the signal, page faults): a few statements never receive batch after
 * batch. Where the task must look (a run of the test ended, and the test may have changed
 * inputs) it gets the whole grace instead. */
enum
{
    kGraceNs = 10 * 1000 * 1000,
    kSpinSignalNs = 50 * 1000,
    kTicksPerSignal = 10,
    kOwnRunNs = 50 * 1000,
};
#define TICK_SIGNAL SIGVTALRM
#ifndef sigev_notify_thread_id /* older C libraries name only the union member */
#define sigev_notify_thread_id _sigev_un._tid
#endif

static void arm(timer_t timer, long ns, long periodNs)
{
    struct itimerspec spec = {{0, periodNs}, {ns / 1000000000L, ns % 1000000000L}};
    timer_settime(timer, 0, &spec, NULL);
}

static void start_spin_ticks(HostThread* me)
{
    if (me->timersReady && !me->spinArmed)
    {
        arm(me->spinTimer, kSpinSignalNs, kSpinSignalNs);
        me->spinArmed = 1;
    }
}

static long long thread_cpu_ns(void)
{
    struct timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

/* Stands for every place inside one of the simulated chip's instructions: the simulation's
 * code runs many host instructions for it, and moving among them is no progress of the
 * task's own. */
static const char kInsideInstruction[1];

/* The task goes back to its own code, at `pc` (NULL: from the port): what it earns for the
 * next batch of ticks is counted from here. */
static void back_to_own_code(HostThread* me, const char* pc)
{
    me->ownCodeFromNs = thread_cpu_ns();
    me->stepsFrom = ownSteps;
    me->batchPc = pc;
}

static void create_timers(HostThread* me)
{
    struct sigevent ev = {0};
    ev.sigev_notify = SIGEV_THREAD_ID;
    ev.sigev_signo = TICK_SIGNAL;
    ev.sigev_notify_thread_id = (pid_t)syscall(SYS_gettid);
    if (timer_create(CLOCK_THREAD_CPUTIME_ID, &ev, &me->graceTimer) != 0)
    {
        return;
    }
    if (timer_create(CLOCK_MONOTONIC, &ev, &me->spinTimer) != 0)
    {
        timer_delete(me->graceTimer);
        return;
    }
    me->timersReady = 1;
}

static void delete_timers(HostThread* me)
{
    if (me->timersReady)
    {
        me->timersReady = 0;
        timer_delete(me->graceTimer);
        timer_delete(me->spinTimer);
    }
}

/* Waits, with batonLock held, until this thread is handed the baton. */
static void park(HostThread* me)
{
    if (me->spinArmed)
    {
        arm(me->spinTimer, 0, 0); /* the grace timer needs no stop: a parked thread uses no CPU */
        me->spinArmed = 0;
    }
    while (!me->go)
    {
        pthread_cond_wait(&me->wake, &batonLock);
    }
    me->go = 0;
    if (me->kill)
    {
        delete_timers(me);
        pthread_mutex_unlock(&batonLock);
        if (me->inHandler)
        {
            /* No unwinding through the signal frame: C++ tasks cannot unwind from an
             * arbitrary instruction. The task's own frames are simply dropped. */
            siglongjmp(me->exitJump, 1);
        }
        pthread_exit(NULL);
    }
    me->missedTick = 0;
    back_to_own_code(me, NULL);
    if (me->timersReady && !me->isIdle)
    {
        if (me->spinning)
        {
            start_spin_ticks(me);
        }
        else
        {
            arm(me->graceTimer, kGraceNs, 0);
        }
    }
}

static void hand_to(HostThread* next)
{
    next->go = 1;
    pthread_cond_signal(&next->wake);
}

static void* thread_main(void* arg)
{
    HostThread* me = arg;
    self = me;
    create_timers(me);
    if (sigsetjmp(me->exitJump, 1) != 0)
    {
        return NULL; /* reset while parked in the tick handler */
    }
    pthread_mutex_lock(&batonLock);
    park(me);
    pthread_mutex_unlock(&batonLock);
    me->code(me->parameters);
    /* A task function must never return. */
    configASSERT(0);
    return NULL;
}

BaseType_t xPortSetupTask(StackType_t** ppxTopOfStack, void** ppvContext, StackType_t* pxStack,
                          uint16_t usStackWords, TaskFunction_t pxCode, void* pvParameters)
{
    install_tick_signal();
    HostThread* t = calloc(1, sizeof(HostThread));
    if (t == NULL)
    {
        return pdFAIL;
    }
    t->code = pxCode;
    t->parameters = pvParameters;
    pthread_cond_init(&t->wake, NULL);
    if (pthread_create(&t->thread, NULL, thread_main, t) != 0)
    {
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

/* Leaves the port's own code; a tick signal that came meanwhile is retried shortly. */
static void leave_port(HostThread* me)
{
    if (--me->noTick == 0 && me->missedTick)
    {
        me->missedTick = 0;
        me->spinning = 1;
        start_spin_ticks(me);
    }
}

/* Switches to whichever task the scheduler picks; returns when this task runs again.
 * `preempted`: a tick took the processor, so the task goes on spinning when it resumes. */
static void switch_now(int preempted)
{
    self->noTick++;
    yieldPending = 0;
    vTaskSwitchContext();
    HostThread* next = thread_of(xTaskGetCurrentTaskHandle());
    if (next != self)
    {
        if (switchObserver != NULL)
        {
            switchObserver();
        }
        pthread_mutex_lock(&batonLock);
        self->spinning = preempted;
        hand_to(next);
        park(self);
        pthread_mutex_unlock(&batonLock);
    }
    leave_port(self);
}

/* Gives the baton back to the test's thread; returns when the test resumes this task, which
 * then has its grace before the next tick. */
static void hand_to_test(void)
{
    self->noTick++;
    pthread_mutex_lock(&batonLock);
    self->spinning = 0;
    testGo = 1;
    pthread_cond_signal(&testWake);
    park(self);
    pthread_mutex_unlock(&batonLock);
    leave_port(self);
}

/* Runs the chosen task until the time limit hands the baton back. */
static void run_until_limit(void)
{
    pthread_mutex_lock(&batonLock);
    hand_to(thread_of(xTaskGetCurrentTaskHandle()));
    while (!testGo)
    {
        pthread_cond_wait(&testWake, &batonLock);
    }
    testGo = 0;
    pthread_mutex_unlock(&batonLock);
}

void vPortYield(void)
{
    if (self == NULL || !schedulerLaunched)
    {
        return; /* the test's thread never switches; the next run picks the right task */
    }
    if (criticalNesting > 0 || inIsr)
    {
        yieldPending = 1; /* as a pended switch on the target, taken on leaving */
        return;
    }
    switch_now(0);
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
    if (criticalNesting > 0 && --criticalNesting == 0 && yieldPending && !inIsr)
    {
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
    inIsr++;
    tickIsr();
    inIsr--;
}

/* The simulated chip takes an interrupt on the task's own thread (as the task unmasks or
 * touches a register): from first to last it is an interrupt here too, so no tick and no
 * switch comes in the middle of it. */
void host_kernel_enter_interrupt(void)
{
    inIsr++;
}

void host_kernel_leave_interrupt(void)
{
    configASSERT(inIsr > 0);
    if (inIsr > 0)
    {
        inIsr--;
    }
}

/* Back in the task's code after such interrupts: a switch one of them asked for is made now,
 * as on the return to thread mode. The task keeps spinning or not as it was. */
void host_kernel_switch_if_pended(void)
{
    if (self == NULL || self->isIdle || !schedulerLaunched || !yieldPending || inIsr ||
        criticalNesting > 0 || interruptsMasked || self->noTick)
    {
        return;
    }
    switch_now(self->spinning);
}

void host_kernel_count_step(void)
{
    ownSteps = ownSteps + 1;
}

void host_kernel_begin_instruction(void)
{
    if (self != NULL)
    {
        self->inInstruction++;
    }
}

void host_kernel_end_instruction(void)
{
    if (self != NULL && self->inInstruction > 0)
    {
        self->inInstruction--;
    }
}

void host_kernel_held_tick_taken(void)
{
    if (self != NULL && !self->isIdle)
    {
        back_to_own_code(self, kInsideInstruction);
    }
}

uint32_t host_kernel_basepri(void)
{
    return (criticalNesting > 0 || interruptsMasked) ? configMAX_SYSCALL_INTERRUPT_PRIORITY : 0u;
}

void xPortSysTickHandler(void)
{
    UBaseType_t mask = portSET_INTERRUPT_MASK_FROM_ISR();
    if (xTaskIncrementTick() != pdFALSE)
    {
        yieldPending = 1;
    }
    portCLEAR_INTERRUPT_MASK_FROM_ISR(mask);
}

static int limit_reached(void)
{
    return limitActive && (int32_t)(xTaskGetTickCount() - limitTick) >= 0;
}

/* After a stay in the handler: a signal raised meanwhile is dropped so that the task runs
 * its own code again before the next tick. A task that resumes still spinning ticks again
 * soon; one the test resumed has its grace first (armed as it left park). */
static void restart_spin_ticks(HostThread* me)
{
    if (!me->timersReady)
    {
        return;
    }
    arm(me->spinTimer, 0, 0);
    me->spinArmed = 0;
    sigset_t tick;
    sigemptyset(&tick);
    sigaddset(&tick, TICK_SIGNAL);
    const struct timespec noWait = {0, 0};
    while (sigtimedwait(&tick, NULL, &noWait) == TICK_SIGNAL)
    {
    }
    if (me->spinning)
    {
        start_spin_ticks(me);
    }
}

/* The interrupted instruction if it is the program's own code (not the C library, the
 * sanitizers' runtime or the dynamic loader, so no lock of theirs can be held across a
 * switch); NULL elsewhere. */
static const char* interrupted_pc(const void* context)
{
    extern const char __executable_start[];
    extern const char etext[];
#if defined(__x86_64__)
    const char* pc = (const char*)((const ucontext_t*)context)->uc_mcontext.gregs[REG_RIP];
#elif defined(__aarch64__)
    const char* pc = (const char*)((const ucontext_t*)context)->uc_mcontext.pc;
#else
    const char* pc = NULL;
    (void)context;
#endif
    return (pc >= __executable_start && pc < etext) ? pc : NULL;
}

/* Ticks the task earned since it last went back to its code, for a signal that finds it at
 * `pc`. */
static int earned_ticks(const HostThread* me, const char* pc)
{
    const unsigned long steps = ownSteps - me->stepsFrom;
    if (steps >= (unsigned long)kTicksPerSignal)
    {
        return kTicksPerSignal;
    }
    if (thread_cpu_ns() - me->ownCodeFromNs < kOwnRunNs)
    {
        return (int)steps;
    }
    return (steps > 0 || pc != me->batchPc) ? kTicksPerSignal : 1;
}

/* The tick signal: on the target SysTick would interrupt the task here. Runs the tick ISR
 * and, if that woke a higher-priority task, switches to it from inside the handler; the
 * spinning task resumes here later and first runs its own code again. Deferred (the next
 * signal retries) while the task is in a critical section, in the port, or outside the
 * program's own code. */
static void take_tick_signal(HostThread* me, const char* pc)
{
    if (me == NULL || me->isIdle || !schedulerLaunched)
    {
        return;
    }
    if (me->noTick)
    {
        me->missedTick = 1; /* retried on leaving, unless the task gives the processor up */
        return;
    }
    const char* place = (pc != NULL && me->inInstruction > 0) ? kInsideInstruction : pc;
    const int earned = earned_ticks(me, place);
    if (earned == 0)
    {
        return; /* a later signal ticks, once the task has run */
    }
    const int savedErrno = errno;
    me->spinning = 1;
    start_spin_ticks(me);
    if (criticalNesting == 0 && !inIsr && !interruptsMasked &&
        thread_of(xTaskGetCurrentTaskHandle()) == me && pc != NULL)
    {
        me->inHandler = 1;
        int parked = 0;
        for (int i = 0; i < earned; i++)
        {
            if (limit_reached())
            {
                /* The test may change inputs: resumed, the task looks at them within the
                 * grace any task has before time moves on. */
                hand_to_test();
                parked = 1;
                break;
            }
            run_tick_isr();
            if (yieldPending)
            {
                if (xTaskGetSchedulerState() == taskSCHEDULER_RUNNING)
                {
                    switch_now(1);
                    parked = 1;
                }
                break;
            }
        }
        me->inHandler = 0;
        if (parked)
        {
            restart_spin_ticks(me);
        }
        back_to_own_code(me, parked ? NULL : place);
    }
    errno = savedErrno;
}

static void on_tick_signal(int signo, siginfo_t* info, void* context)
{
    (void)signo;
    (void)info;
    take_tick_signal(self, interrupted_pc(context));
}

void host_kernel_land_tick_signals(int count)
{
    const char* pc = __builtin_return_address(0);
    HostThread* me = self;
    if (me == NULL)
    {
        return;
    }
    sigset_t tick;
    sigset_t before;
    sigemptyset(&tick);
    sigaddset(&tick, TICK_SIGNAL);
    /* This code is not the task's: a real signal that comes in it is retried after, as in the
     * port's own code, rather than finding the task at a place it never reached. */
    me->noTick++;
    for (int i = 0; i < count; i++)
    {
        /* As in the handler, no tick signal comes inside. */
        pthread_sigmask(SIG_BLOCK, &tick, &before);
        me->ownCodeFromNs -= kOwnRunNs; /* the system's own work for the thread */
        me->noTick--;
        take_tick_signal(me, pc);
        me->noTick++;
        pthread_sigmask(SIG_SETMASK, &before, NULL);
    }
    leave_port(me);
}

static void install_tick_signal_once(void)
{
    struct sigaction action = {0};
    action.sa_sigaction = on_tick_signal;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(TICK_SIGNAL, &action, NULL);
}

static void install_tick_signal(void)
{
    static pthread_once_t once = PTHREAD_ONCE_INIT;
    pthread_once(&once, install_tick_signal_once);
}

void vPortHostIdleStep(void)
{
    self->isIdle = 1;
    while (limit_reached())
    {
        hand_to_test();
    }
    run_tick_isr();
    vPortYield();
}

/* The task handed the processor over, as in a kernel call: it has its whole grace again
 * before the tick signal takes it for a spinning task. */
static void restart_grace(HostThread* me)
{
    me->missedTick = 0;
    back_to_own_code(me, NULL);
    if (!me->timersReady || me->isIdle)
    {
        return;
    }
    if (me->spinArmed)
    {
        arm(me->spinTimer, 0, 0);
        me->spinArmed = 0;
    }
    me->spinning = 0;
    arm(me->graceTimer, kGraceNs, 0);
}

/* On the board a busy-wait spins until the tick ends it; the task keeps the processor all
 * along, so only higher-priority tasks (and, at each tick, its equals) run meanwhile. Here
 * each pass is one tick: the tick handler runs in place and preempts the task just as
 * SysTick would, and no real time is spent spinning. */
void vPortBusyWait(void)
{
    if (inIsr)
    {
        return;
    }
    if (self == NULL || !schedulerLaunched || criticalNesting > 0 ||
        xTaskGetSchedulerState() != taskSCHEDULER_RUNNING)
    {
        /* Nothing can be switched to here, so time itself moves on. */
        run_tick_isr();
        if (self != NULL && criticalNesting == 0 && yieldPending)
        {
            vPortYield();
        }
        return;
    }
    HostThread* me = self;
    me->noTick++;
    if (limit_reached())
    {
        /* The test may change inputs: the task looks at them before time moves on. */
        hand_to_test();
    }
    else
    {
        run_tick_isr();
        if (yieldPending)
        {
            switch_now(0);
        }
    }
    restart_grace(me);
    leave_port(me);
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

void vAssertCalled(const char* pcFile, int iLine)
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
    if (!schedulerLaunched)
    {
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
    for (HostThread* t = threads; t != NULL; t = t->next)
    {
        t->kill = 1;
        hand_to(t);
    }
    pthread_mutex_unlock(&batonLock);
    while (threads != NULL)
    {
        HostThread* t = threads;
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
    switchObserver = NULL;
    vTaskResetState();
    vTimerResetState();
    vPortHeapResetState();
}

void host_kernel_set_tick_isr(HostTickIsr isr)
{
    tickIsr = isr != NULL ? isr : xPortSysTickHandler;
}

void host_kernel_set_switch_observer(HostSwitchObserver observer)
{
    switchObserver = observer;
}

void host_kernel_set_tick_count(TickType_t ticks)
{
    configASSERT(!schedulerLaunched);
    vTaskSetTickCount(ticks);
}

BaseType_t host_kernel_task_info(UBaseType_t index, HostTaskInfo* info)
{
    KernelTaskInfo k;
    if (info == NULL || xTaskGetInfo(index, &k) != pdTRUE)
    {
        return pdFALSE;
    }
    info->name = k.name;
    info->priority = k.priority;
    info->stackWords = k.stackWords;
    info->creationNumber = k.creationNumber;
    info->handle = k.handle;
    return pdTRUE;
}
