/* Text output of the controller on the Cortex-M3: the runtime's Printf formatting, linked by
 * the firmware project's own Makefile (so with the C library and options every program gets),
 * run in a task with the user program's stack. Floats print as in the simulation, and
 * formatting them leaves room on that stack for the program's own frames. */

#include <stdarg.h>
#include <stdint.h>

#include "FreeRTOS.h"
#include "lcd.h"
#include "semihosting.h"
#include "task.h"

#define USER_TASK_STACK_WORDS 256 /* what display_task, the user program's task, gets */
/* What the formatting may take of that stack: the rest is for the program's own frames and the
 * 64 bytes of context a task switch saves there. */
#define FORMATTING_STACK_BUDGET (1024 - 128)
#define STACK_FILL 0xa5a5a5a5u /* the kernel fills a new task's stack with it */

static void show(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    semihosting_write(lcd_format(format, args));
    va_end(args);
    semihosting_write("\n");
}

static void probe_task(void* param)
{
    (void)param;
    volatile uint32_t marker = 0; /* near the top of this task's stack */

    show("v=%d %f|", 3, 1.5);
    show("%f %d", -2.5, 7);          /* an int after a double still lines up */
    show("t=%.3f", (double)12.345f); /* as seconds() hands it over: a float */
    show("%e %g %g", 31.0, 0.0001, 1e-5);
    show("%8.2f|%-8.1f|", 3.14159, -0.05);
    show("%f", 1e30); /* the longest digit string */

    /* The deepest word the formatting wrote, looked for upwards from just inside the stack's
     * lower end: an overflow would already have written there. */
    const uintptr_t top = (uintptr_t)&marker;
    const volatile uint32_t* const low =
        (const volatile uint32_t*)(top - (USER_TASK_STACK_WORDS - 16) * sizeof(uint32_t));
    const volatile uint32_t* deepest = low;
    while ((uintptr_t)deepest < top && *deepest == STACK_FILL)
    {
        deepest++;
    }
    const int fits = deepest != low && top - (uintptr_t)deepest <= FORMATTING_STACK_BUDGET;
    semihosting_write(fits ? "formatting fits the user task's stack\n"
                           : "FAILED: formatting outgrows the user task's stack\n");
    semihosting_exit(fits);
}

int main(void)
{
    if (xTaskCreate(probe_task, "display_task", USER_TASK_STACK_WORDS, NULL, 2, NULL) != pdPASS)
    {
        semihosting_write("FAILED: create\n");
        semihosting_exit(0);
    }
    vTaskStartScheduler();
    semihosting_write("scheduler returned\n");
    semihosting_exit(0);
}
