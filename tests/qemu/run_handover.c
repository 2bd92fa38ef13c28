/* Run's hand-over to another image, on the Cortex-M3: a kernel task masks interrupts as Run
 * does and leaves through the runtime's board_jump with the entry from a stand-in image's
 * vector table at 0x08060000. The stand-in's entry looks at what it was handed: the main
 * stack, loaded from its vector table, its vector table in place, and RAM as it was left. */

#include <stdint.h>

#include "FreeRTOS.h"
#include "board.h"
#include "handover_report.h"
#include "semihosting.h"
#include "task.h"

#define IMAGE_BASE 0x08060000u
#define IMAGE_STACK_TOP 0x2000E000u /* not the runtime's own, so the load shows */
#define RAM_MARK 0x5A17C0DEu
#define VTOR (*(volatile uint32_t*)0xE000ED08u)

void image_entry(void);

__attribute__((section(".run_image"), used)) static void (*const imageVectors[])(void) = {
    (void (*)(void))IMAGE_STACK_TOP,
    image_entry,
};

static volatile uint32_t s_mark;

__attribute__((noreturn, used)) void image_check(uint32_t control, uint32_t sp)
{
    int failures = 0;
    failures += handover_expect(control == 0, "image entered with CONTROL=0", "CONTROL", control);
    const uint32_t stackWord = *(const volatile uint32_t*)IMAGE_BASE;
    failures += handover_expect(sp == stackWord, "image runs on the stack its vector table names",
                                "SP", sp);
    failures += handover_expect(VTOR == IMAGE_BASE, "vector table at the image", "VTOR", VTOR);
    failures += handover_expect(s_mark == RAM_MARK, "RAM left as it was", "mark", s_mark);
    semihosting_exit(failures == 0);
}

/* The state as the entry finds it, before any code of its own touches the stack. */
__attribute__((naked)) void image_entry(void)
{
    __asm volatile("   mrs r0, control     \n"
                   "   mov r1, sp          \n"
                   "   b image_check       \n");
}

static void running_task(void* param)
{
    (void)param;
    uint32_t control;
    __asm volatile("mrs %0, control" : "=r"(control));
    semihosting_write((control & 2u) != 0 ? "task runs on its own stack\n"
                                          : "FAILED: task on the main stack\n");
    s_mark = RAM_MARK;
    __asm volatile("cpsid f\n\tcpsid i" ::: "memory"); /* as Run masks */
    board_jump(IMAGE_BASE, imageVectors[1]);
    semihosting_write("FAILED: came back\n");
    semihosting_exit(0);
}

int main(void)
{
    if (xTaskCreate(running_task, "display_task", 256, NULL, 2, NULL) != pdPASS)
    {
        semihosting_write("FAILED: create\n");
        semihosting_exit(0);
    }
    vTaskStartScheduler();
    semihosting_write("scheduler returned\n");
    semihosting_exit(0);
}
