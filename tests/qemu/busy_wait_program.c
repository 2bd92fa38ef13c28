/*
 * Two tasks share s_lowTurns: low_task bumps it once per tick, while busy_task sleeps 5 ticks,
 * busy-waits 50, sleeps 10 more and reports the lower task's turns before, during and after
 * through s_finished. busy_wait_program_create must run first, as it sets s_finished and clears
 * the counter.
 */
#include "busy_wait_program.h"

#include <stdint.h>
#include <stdio.h>

#include "FreeRTOS.h"
#include "task.h"

#define BUSY_WAIT_TICKS 50

static void (*s_finished)(const char* report);
static volatile uint32_t s_lowTurns;

static void low_task(void* param)
{
    (void)param;
    for (;;)
    {
        s_lowTurns = s_lowTurns + 1;
        vTaskDelay(1);
    }
}

static void busy_task(void* param)
{
    (void)param;
    vTaskDelay(5); /* the lower task runs meanwhile */
    const uint32_t before = s_lowTurns;
    const TickType_t start = xTaskGetTickCount();
    while (xTaskGetTickCount() - start < BUSY_WAIT_TICKS)
    {
        portBUSY_WAIT();
    }
    const TickType_t waited = xTaskGetTickCount() - start;
    const uint32_t during = s_lowTurns - before;
    vTaskDelay(10);
    /* Turns during the final 10-tick sleep; if the counter reads 5, 5 and then 15, during is 0 and
       after is 10. */
    const uint32_t after = s_lowTurns - before - during;

    char report[160];
    snprintf(report, sizeof report,
             "busy-wait of %lu ticks\nlower task turns: %lu before, %lu during, %lu after\n",
             (unsigned long)waited, (unsigned long)before, (unsigned long)during,
             (unsigned long)after);
    s_finished(report);
    for (;;)
    {
        vTaskDelay(portMAX_DELAY);
    }
}

void busy_wait_program_create(void (*finished)(const char* report))
{
    s_finished = finished;
    s_lowTurns = 0;
    /* Priority 3 against 1, so the lower task runs only while busy_task is delayed. */
    xTaskCreate(busy_task, "busy", 256, NULL, 3, NULL);
    xTaskCreate(low_task, "low", 256, NULL, 1, NULL);
}
