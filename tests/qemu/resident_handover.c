/* Exit's hand-over to the resident program, on the Cortex-M3: a kernel task masks interrupts as
 * Exit does and leaves through the runtime's board_enter_image for a stand-in resident program
 * at 0x08004000. The stand-in's entry looks at what it was handed: the main stack, loaded from
 * its vector table, its vector table in place, and the runtime's 32 KB of RAM cleared. */

#include <stdint.h>

#include "FreeRTOS.h"
#include "board.h"
#include "handover_report.h"
#include "semihosting.h"
#include "task.h"

#define RESIDENT_STACK_TOP 0x2000F000u /* not the image's own, so the load shows */
#define CLEARED_RAM_START 0x20000000u
#define CLEARED_RAM_END 0x20008000u
#define VTOR (*(volatile uint32_t*)0xE000ED08u)

void resident_entry(void);

__attribute__((section(".resident"), used)) static void (*const residentVectors[])(void) = {
    (void (*)(void))RESIDENT_STACK_TOP,
    resident_entry,
};

__attribute__((noreturn, used)) void resident_check(uint32_t control, uint32_t sp)
{
    int failures = 0;
    failures +=
        handover_expect(control == 0, "resident entered with CONTROL=0", "CONTROL", control);
    const uint32_t stackWord = *(const volatile uint32_t*)kResidentBase;
    failures += handover_expect(sp == stackWord,
                                "resident runs on the stack its vector table names", "SP", sp);
    failures += handover_expect(VTOR == kResidentBase, "vector table at the resident program",
                                "VTOR", VTOR);
    uint32_t dirty = 0;
    for (uint32_t a = CLEARED_RAM_START; a < CLEARED_RAM_END; a += 4)
    {
        dirty |= *(const volatile uint32_t*)a;
    }
    failures += handover_expect(dirty == 0, "runtime RAM cleared", "RAM holds", dirty);
    semihosting_exit(failures == 0);
}

/* The state as the entry finds it, before any code of its own touches the stack. */
__attribute__((naked)) void resident_entry(void)
{
    __asm volatile("   mrs r0, control     \n"
                   "   mov r1, sp          \n"
                   "   b resident_check    \n");
}

static void leaving_task(void* param)
{
    (void)param;
    uint32_t control;
    __asm volatile("mrs %0, control" : "=r"(control));
    semihosting_write((control & 2u) != 0 ? "task runs on its own stack\n"
                                          : "FAILED: task on the main stack\n");
    __asm volatile("cpsid f\n\tcpsid i" ::: "memory"); /* as Exit masks */
    board_enter_image(kResidentBase);
    semihosting_write("FAILED: came back\n");
    semihosting_exit(0);
}

int main(void)
{
    if (xTaskCreate(leaving_task, "display_task", 256, NULL, 2, NULL) != pdPASS)
    {
        semihosting_write("FAILED: create\n");
        semihosting_exit(0);
    }
    vTaskStartScheduler();
    semihosting_write("scheduler returned\n");
    semihosting_exit(0);
}
