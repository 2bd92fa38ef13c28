/* Reset entry and vector table of the emulator test images that run the kernel. */

#include <stdint.h>

#include "FreeRTOS.h"
#include "task.h"
#include "image.h"
#include "semihosting.h"

extern uint32_t _estack;
extern uint32_t _sidata, _sdata, _edata, _sbss, _ebss;

int main(void);

/* Copies the initialised data from its load image to RAM and zeroes the rest before main, since C
   code expects both; a return from main ends the run as a failure. */
void Reset_Handler(void)
{
    const uint32_t* src = &_sidata;
    for (uint32_t* dst = &_sdata; dst < &_edata;)
    {
        *dst++ = *src++;
    }
    for (uint32_t* dst = &_sbss; dst < &_ebss;)
    {
        *dst++ = 0;
    }
    main();
    semihosting_exit(0);
}

/* Puts the kernel's interrupt priority in SHPR3's top byte, SysTick's field, then reloads the
   timer to fire configTICK_RATE_HZ times a second: a 72 MHz clock at 1000 Hz would load 71999. */
void image_start_tick(void)
{
    volatile uint32_t* const csr = (volatile uint32_t*)0xE000E010UL;
    volatile uint32_t* const rvr = (volatile uint32_t*)0xE000E014UL;
    volatile uint32_t* const cvr = (volatile uint32_t*)0xE000E018UL;
    volatile uint32_t* const shpr3 = (volatile uint32_t*)0xE000ED20UL;
    *shpr3 |= (uint32_t)configKERNEL_INTERRUPT_PRIORITY << 24;
    *csr = 0;
    *rvr = (configCPU_CLOCK_HZ / configTICK_RATE_HZ) - 1UL;
    *cvr = 0;
    *csr = 0x7; /* processor clock, interrupt, enable */
}

static void Default_Handler(void)
{
    semihosting_write("unexpected exception\n");
    semihosting_exit(0);
}

/* Ticks that come before the scheduler starts are dropped, so the kernel's tick code runs only
   once tasks exist. */
static void SysTick_Handler(void)
{
    if (xTaskGetSchedulerState() != taskSCHEDULER_NOT_STARTED)
    {
        xPortSysTickHandler();
    }
}

/* Word 0 is the initial main stack pointer and word 1 the reset entry; the rest follow the
   Cortex-M exception order, with the kernel's SVC and PendSV handlers at slots 11 and 14 and no
   device interrupts. */
__attribute__((section(".isr_vector"), used)) static void (*const vectors[])(void) = {
    (void (*)(void))(&_estack),
    Reset_Handler,
    Default_Handler, /* NMI */
    Default_Handler, /* HardFault */
    Default_Handler, /* MemManage */
    Default_Handler, /* BusFault */
    Default_Handler, /* UsageFault */
    0,
    0,
    0,
    0,
    vPortSVCHandler,
    Default_Handler, /* DebugMon */
    0,
    xPortPendSVHandler,
    SysTick_Handler,
};
