/* Cortex-M3 port: the context of a task is its PSP stack holding the hardware exception frame
 * and r4-r11; PendSV saves one and restores the next at the lowest interrupt priority. */

#include <stdio.h>

#include "kernel_private.h"

#define SCB_VTOR (*(volatile uint32_t*)0xE000ED08UL)
#define SCB_SHPR3 (*(volatile uint32_t*)0xE000ED20UL)
#define SHPR3_PENDSV_SHIFT 16

#define STRINGIFY_(x) #x
#define STRINGIFY(x) STRINGIFY_(x)

#define INITIAL_XPSR 0x01000000UL /* Thumb state */
/* Hardware frame, r4-r11, and a word lost to 8-byte alignment. */
#define INITIAL_FRAME_WORDS 17

/* Nonzero until the scheduler starts, so critical sections left before then keep the tick
 * masked (it must not switch to a task that has not been started). */
static volatile UBaseType_t criticalNesting = 0xaaaaaaaaUL;

static void task_exit_error(void)
{
    /* A task function returned; there is nowhere to return to. */
    configASSERT(0);
    portDISABLE_INTERRUPTS();
    for (;;)
    {
    }
}

BaseType_t xPortSetupTask(StackType_t** ppxTopOfStack, void** ppvContext, StackType_t* pxStack,
                          uint16_t usStackWords, TaskFunction_t pxCode, void* pvParameters)
{
    if (usStackWords < INITIAL_FRAME_WORDS)
    {
        return pdFAIL; /* the first frame alone would overrun the block */
    }
    /* Full-descending stack, 8-byte aligned as the procedure call standard requires. */
    uintptr_t topAddress = (uintptr_t)(pxStack + usStackWords) & ~(uintptr_t)7;
    StackType_t* sp = (StackType_t*)topAddress;

    /* Exception frame that the first exception return pops. */
    *--sp = INITIAL_XPSR;
    *--sp = (StackType_t)(uintptr_t)pxCode & ~1UL;   /* PC */
    *--sp = (StackType_t)(uintptr_t)task_exit_error; /* LR */
    *--sp = 0;                                       /* r12 */
    *--sp = 0;                                       /* r3 */
    *--sp = 0;                                       /* r2 */
    *--sp = 0;                                       /* r1 */
    *--sp = (StackType_t)(uintptr_t)pvParameters;    /* r0 */
    /* r11..r4, restored by software. */
    for (int i = 0; i < 8; i++)
    {
        *--sp = 0;
    }
    *ppxTopOfStack = sp;
    *ppvContext = NULL;
    return pdPASS;
}

void vPortEnterCritical(void)
{
    portDISABLE_INTERRUPTS();
    criticalNesting++;
}

void vPortExitCritical(void)
{
    configASSERT(criticalNesting != 0);
    criticalNesting--;
    if (criticalNesting == 0)
    {
        portENABLE_INTERRUPTS();
    }
}

void xPortSysTickHandler(void)
{
    /* The tick runs at the lowest priority, so masking here only shuts out other kernel-aware
     * interrupts while the lists change. */
    vPortRaiseBASEPRI();
    if (xTaskIncrementTick() != pdFALSE)
    {
        portNVIC_ICSR = portNVIC_PENDSVSET;
    }
    vPortSetBASEPRI(0);
}

/* Restores the first task's context and returns into it, on the process stack. */
__attribute__((naked)) void vPortSVCHandler(void)
{
    __asm volatile("   ldr r3, =pxCurrentTask      \n"
                   "   ldr r1, [r3]                \n"
                   "   ldr r0, [r1]                \n" /* the task's saved top of stack */
                   "   ldmia r0!, {r4-r11}         \n"
                   "   msr psp, r0                 \n"
                   "   isb                         \n"
                   "   mov r0, #0                  \n"
                   "   msr basepri, r0             \n"
                   "   ldr lr, =0xFFFFFFFD         \n" /* thread mode, process stack */
                   "   bx lr                       \n"
                   "   .ltorg                      \n");
}

/* Saves r4-r11 of the running task on its own stack, lets the kernel pick the next task and
 * restores that one's. The hardware saved and restores the rest of the frame. */
__attribute__((naked)) void xPortPendSVHandler(void)
{
    __asm volatile("   mrs r0, psp                 \n"
                   "   isb                         \n"
                   "   ldr r3, =pxCurrentTask      \n"
                   "   ldr r2, [r3]                \n"
                   "   stmdb r0!, {r4-r11}         \n"
                   "   str r0, [r2]                \n"
                   "   stmdb sp!, {r3, lr}         \n"
                   "   mov r0, #" STRINGIFY(
                       configMAX_SYSCALL_INTERRUPT_PRIORITY) "\n"
                                                             "   msr basepri, r0             \n"
                                                             "   dsb                         \n"
                                                             "   isb                         \n"
                                                             "   bl vTaskSwitchContext       \n"
                                                             "   mov r0, #0                  \n"
                                                             "   msr basepri, r0             \n"
                                                             "   ldmia sp!, {r3, lr}         \n"
                                                             "   ldr r1, [r3]                \n"
                                                             "   ldr r0, [r1]                \n"
                                                             "   ldmia r0!, {r4-r11}         \n"
                                                             "   msr psp, r0                 \n"
                                                             "   isb                         \n"
                                                             "   bx lr                       \n"
                                                             "   .ltorg                      \n");
}

static void start_first_task(void)
{
    __asm volatile("   ldr r0, =0xE000ED08         \n" /* VTOR: where the vector table lies */
                   "   ldr r0, [r0]                \n"
                   "   ldr r0, [r0]                \n" /* its word 0: the initial main stack */
                   "   msr msp, r0                 \n" /* main's frames are not needed any more */
                   "   cpsie i                     \n"
                   "   cpsie f                     \n"
                   "   dsb                         \n"
                   "   isb                         \n"
                   "   svc 0                       \n"
                   "   nop                         \n"
                   "   .ltorg                      \n");
}

BaseType_t xPortStartScheduler(void)
{
    /* PendSV at the lowest priority: a switch never preempts another interrupt. The tick
     * belongs to the application: it programs SysTick for the clock it really runs at and
     * calls xPortSysTickHandler from its own handler, which may already run before this. */
    SCB_SHPR3 |= (uint32_t)configKERNEL_INTERRUPT_PRIORITY << SHPR3_PENDSV_SHIFT;

    criticalNesting = 0;
    start_first_task();
    return pdFALSE; /* not reached */
}

void vAssertCalled(const char* pcFile, int iLine)
{
    printf("Error:%s,%d\r\n", pcFile, iLine);
    portDISABLE_INTERRUPTS();
    for (;;)
    {
    }
}
