/* Reset entry and vector table of the kernel's emulator test image. */

#include <stdint.h>

#include "FreeRTOS.h"
#include "task.h"
#include "semihosting.h"

extern uint32_t _estack;
extern uint32_t _sidata, _sdata, _edata, _sbss, _ebss;

int main(void);

void Reset_Handler(void)
{
    const uint32_t *src = &_sidata;
    for (uint32_t *dst = &_sdata; dst < &_edata;) {
        *dst++ = *src++;
    }
    for (uint32_t *dst = &_sbss; dst < &_ebss;) {
        *dst++ = 0;
    }
    main();
    semihosting_exit(0);
}

static void Default_Handler(void)
{
    semihosting_write("unexpected exception\n");
    semihosting_exit(0);
}

static void SysTick_Handler(void)
{
    if (xTaskGetSchedulerState() != taskSCHEDULER_NOT_STARTED) {
        xPortSysTickHandler();
    }
}

__attribute__((section(".isr_vector"), used)) static void (*const vectors[])(void) = {
    (void (*)(void))(&_estack),
    Reset_Handler,
    Default_Handler, /* NMI */
    Default_Handler, /* HardFault */
    Default_Handler, /* MemManage */
    Default_Handler, /* BusFault */
    Default_Handler, /* UsageFault */
    0, 0, 0, 0,
    vPortSVCHandler,
    Default_Handler, /* DebugMon */
    0,
    xPortPendSVHandler,
    SysTick_Handler,
};
