/*
 * PLACEHOLDER until the supervising tick handler is built: drives the kernel
 * tick, keeps the millisecond clock and reloads the watchdog, nothing else
 * (no Stop key, USB, battery or inactivity supervision yet).
 */
#include <stdint.h>

#include "FreeRTOS.h"
#include "task.h"

#include "interrupts.h"
#include "stm32f10x.h"

extern void xPortSysTickHandler(void);

volatile uint32_t SystemTimeCnt;

void SysTick_Handler(void)
{
    if (xTaskGetSchedulerState() != taskSCHEDULER_NOT_STARTED) {
        xPortSysTickHandler();
    }
    SystemTimeCnt++;
    IWDG_ReloadCounter();
}
