/* A user program that measures wait() and reports which of its tasks ran. */
#include <math.h>

#include "FreeRTOS.h"
#include "task.h"

#include "probe_program.h"
#include "vantrel.h"

/* Expected ticks assume 1 ms per tick, so 1.5 s gives 1500 and 0.25 s gives 250. A wait below one
   tick, a negative wait or NaN expects 0. */
const ProbeWaitCase kProbeWaitCases[kProbeWaitCount] = {
    {1.5f, 1500},                              /* whole milliseconds */
    {0.0005f, 0},                              /* below one tick: a yield */
    {0.0f, 0},     {0.001f, 1}, {0.0999f, 99}, /* fractions of a millisecond are dropped */
    {0.25f, 250},  {-1.0f, 0},                 /* negative waits nothing */
    {-0.0005f, 0}, {-1e30f, 0}, {NAN, 0},      {2.0f, 2000},
};

uint32_t g_probeWaitTicks[kProbeWaitCount];
volatile uint32_t g_probeUserMainStartTick;
volatile int g_probeUserMainReturned;
volatile int g_probeUserTaskRan[kProbeMaxUserTasks];

void user_main()
{
    /* Start tick kept for the tests to compare against. */
    g_probeUserMainStartTick = xTaskGetTickCount();
    for (int i = 0; i < kProbeWaitCount; ++i)
    {
        /* Each wait is timed by the tick difference around it. TickType_t is unsigned, so the
           subtraction stays right across a counter wrap. */
        const TickType_t before = xTaskGetTickCount();
        wait(kProbeWaitCases[i].seconds);
        g_probeWaitTicks[i] = xTaskGetTickCount() - before;
    }
    /* Set only after every case has run. */
    g_probeUserMainReturned = 1;
}

/* Each user_taskN only sets its own flag, at index N - 1. */
void user_task1()
{
    g_probeUserTaskRan[0] = 1;
}
void user_task2()
{
    g_probeUserTaskRan[1] = 1;
}
void user_task3()
{
    g_probeUserTaskRan[2] = 1;
}
void user_task4()
{
    g_probeUserTaskRan[3] = 1;
}
void user_task5()
{
    g_probeUserTaskRan[4] = 1;
}
void user_task6()
{
    g_probeUserTaskRan[5] = 1;
}
void user_task7()
{
    g_probeUserTaskRan[6] = 1;
}
void user_task8()
{
    g_probeUserTaskRan[7] = 1;
}
void user_task9()
{
    g_probeUserTaskRan[8] = 1;
}
void user_task10()
{
    g_probeUserTaskRan[9] = 1;
}
