/* The busy-wait priority program on the board's kernel port. */

#include "FreeRTOS.h"
#include "busy_wait_program.h"
#include "image.h"
#include "semihosting.h"
#include "task.h"

static void finished(const char* report)
{
    semihosting_write(report);
    semihosting_exit(1);
}

int main(void)
{
    busy_wait_program_create(finished);
    image_start_tick();
    vTaskStartScheduler();
    semihosting_write("scheduler returned\n");
    semihosting_exit(0);
}
