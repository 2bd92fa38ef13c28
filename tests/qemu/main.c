/* Two tasks pass a mutex back and forth with delays while two lower-priority tasks spin and
 * never yield: the order of the lines shows that SysTick and PendSV preempt the spinners and
 * that the mutex is handed over; the spinners' counters show time slicing between equals. */

#include "FreeRTOS.h"
#include "image.h"
#include "semihosting.h"
#include "semphr.h"
#include "task.h"

#define ROUNDS 3
#define STACK_WORDS 256

static SemaphoreHandle_t mutex;
static volatile uint32_t spinCount[2];
static int failures;

static void say(const char* who, int round, const char* what)
{
    char line[40];
    int n = 0;
    for (const char* p = who; *p != '\0'; p++)
    {
        line[n++] = *p;
    }
    line[n++] = ' ';
    line[n++] = (char)('0' + round);
    line[n++] = ' ';
    for (const char* p = what; *p != '\0'; p++)
    {
        line[n++] = *p;
    }
    line[n++] = '\n';
    line[n] = '\0';
    semihosting_write(line);
}

static void check(int ok, const char* what)
{
    if (!ok)
    {
        failures++;
        semihosting_write("FAILED: ");
        semihosting_write(what);
        semihosting_write("\n");
    }
}

/* Holds the mutex for 20 ticks out of every 40. */
static void ping(void* param)
{
    (void)param;
    for (int round = 1; round <= ROUNDS; round++)
    {
        check(xSemaphoreTake(mutex, portMAX_DELAY) == pdTRUE, "ping take");
        say("ping", round, "takes");
        vTaskDelay(20);
        say("ping", round, "gives");
        check(xSemaphoreGive(mutex) == pdPASS, "ping give");
        vTaskDelay(20);
    }
    for (;;)
    {
        vTaskDelay(portMAX_DELAY);
    }
}

/* Asks for the mutex while ping holds it, then finishes the test. */
static void pong(void* param)
{
    (void)param;
    vTaskDelay(10);
    for (int round = 1; round <= ROUNDS; round++)
    {
        say("pong", round, "waits");
        check(xSemaphoreTake(mutex, portMAX_DELAY) == pdTRUE, "pong take");
        check(xSemaphoreGetMutexHolder(mutex) == xTaskGetCurrentTaskHandle(), "hand-over");
        say("pong", round, "takes");
        vTaskDelay(5);
        say("pong", round, "gives");
        check(xSemaphoreGive(mutex) == pdPASS, "pong give");
        vTaskDelay(25);
    }
    check(xTaskGetTickCount() >= 100, "virtual time too short");
    check(spinCount[0] > 0 && spinCount[1] > 0, "both spinners ran");
    check(xSemaphoreGive(mutex) == pdFAIL, "give of a free mutex refused");
    semihosting_write(failures == 0 ? "done\n" : "done with failures\n");
    semihosting_exit(failures == 0);
}

/* Never blocks or yields: only the tick can take the processor away. */
static void spinner(void* param)
{
    volatile uint32_t* count = param;
    for (;;)
    {
        (*count)++;
    }
}

int main(void)
{
    mutex = xSemaphoreCreateMutex();
    check(mutex != NULL, "mutex");
    check(xTaskCreate(ping, "ping", STACK_WORDS, NULL, 3, NULL) == pdPASS, "create ping");
    check(xTaskCreate(pong, "pong", STACK_WORDS, NULL, 2, NULL) == pdPASS, "create pong");
    check(xTaskCreate(spinner, "spin0", STACK_WORDS, (void*)&spinCount[0], 1, NULL) == pdPASS,
          "create spin0");
    check(xTaskCreate(spinner, "spin1", STACK_WORDS, (void*)&spinCount[1], 1, NULL) == pdPASS,
          "create spin1");
    image_start_tick();
    vTaskStartScheduler();
    semihosting_write("scheduler returned\n");
    semihosting_exit(0);
}
