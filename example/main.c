/*
 * Start-up of the controller: board bring-up, the 1 ms tick, the runtime's
 * tasks and the task that runs the generated user program.
 */
#include <stdint.h>

#include "FreeRTOS.h"
#include "task.h"

#include "board.h"
#include "bsp.h"
#include "GUI.h"
#include "Wav_Decode.h"
#include "stm32f10x.h"
#include "vantrel.h"

#ifndef USER_TASK_NUMBER
#define USER_TASK_NUMBER 0
#endif

enum
{
    kTaskStackWords = 256,
    kServoTaskPriority = 3,
    kScreenTaskPriority = 2,
    kUserTaskPriority = 2, /* user tasks share time with the user program */
    kTicksPerSecond = 1000,
    kIdleDelayTicks = 10,
};

#if USER_TASK_NUMBER < 0 || USER_TASK_NUMBER > 10
#error "USER_TASK_NUMBER must be between 0 and 10"
#endif

TaskHandle_t tServoTask_Handler;
TaskHandle_t tScreenTask_Handler;
TaskHandle_t tUserTask0_Handler;

static void servo_task(void* param)
{
    (void)param;
    servo_connection_scan();
    for (;;)
    {
        play_page_action();
        vTaskDelay(kIdleDelayTicks);
    }
}

static void Screen_task(void* param)
{
    (void)param;
    for (;;)
    {
        ScreenDisplay_API(); /* waits on its own */
    }
}

/* A task must never return: after the program ends the task idles. */
static void idle_forever(void)
{
    for (;;)
    {
        vTaskDelay(kIdleDelayTicks);
    }
}

static void host_task0(void* param)
{
    (void)param;
    user_main();
    idle_forever();
}

/* The generated program defines user_task1 .. user_taskN; only those the
 * table below names are linked. */
void user_task1(void), user_task2(void), user_task3(void), user_task4(void), user_task5(void);
void user_task6(void), user_task7(void), user_task8(void), user_task9(void), user_task10(void);

typedef struct
{
    void (*body)(void);
    const char* name;
} UserTask;

static const UserTask kUserTasks[] = {
#if USER_TASK_NUMBER >= 1
    {user_task1, "user_task1"},
#endif
#if USER_TASK_NUMBER >= 2
    {user_task2, "user_task2"},
#endif
#if USER_TASK_NUMBER >= 3
    {user_task3, "user_task3"},
#endif
#if USER_TASK_NUMBER >= 4
    {user_task4, "user_task4"},
#endif
#if USER_TASK_NUMBER >= 5
    {user_task5, "user_task5"},
#endif
#if USER_TASK_NUMBER >= 6
    {user_task6, "user_task6"},
#endif
#if USER_TASK_NUMBER >= 7
    {user_task7, "user_task7"},
#endif
#if USER_TASK_NUMBER >= 8
    {user_task8, "user_task8"},
#endif
#if USER_TASK_NUMBER >= 9
    {user_task9, "user_task9"},
#endif
#if USER_TASK_NUMBER >= 10
    {user_task10, "user_task10"},
#endif
    {0, 0}, /* keeps the table non-empty when there are no user tasks */
};

static void user_task_entry(void* param)
{
    const UserTask* task = param;
    task->body();
    idle_forever();
}

static void start_user_tasks(void)
{
    for (int i = 0; i < USER_TASK_NUMBER; ++i)
    {
        xTaskCreate(user_task_entry, kUserTasks[i].name, kTaskStackWords, (void*)&kUserTasks[i],
                    kUserTaskPriority, NULL);
    }
}

void wait(float seconds)
{
    /* Truncate to whole ticks; a negative time (or NaN) waits 0, since
     * converting a negative float to an unsigned count is undefined. */
    const float ticks = seconds * (float)kTicksPerSecond;
    TickType_t delay = 0;
    if (ticks >= (float)(portMAX_DELAY - 1))
    {
        delay = portMAX_DELAY - 1;
    }
    else if (ticks > 0.0f)
    {
        delay = (TickType_t)ticks;
    }
    vTaskDelay(delay);
}

int32_t music(int32_t n)
{
    return (int32_t)InitSound((uint32_t)n, 1);
}

int32_t PlaySound(int32_t n)
{
    return (int32_t)InitSpeech((uint16_t)n);
}

int main(void)
{
    bsp_init();
    __set_FAULTMASK(0);
    __set_PRIMASK(0);

    if (SysTick_Config(SystemCoreClock / kTicksPerSecond) != 0)
    {
        board_halt();
        return 1;
    }

    xTaskCreate(servo_task, "servo_task", kTaskStackWords, NULL, kServoTaskPriority,
                &tServoTask_Handler);
    xTaskCreate(Screen_task, "Screen_task", kTaskStackWords, NULL, kScreenTaskPriority,
                &tScreenTask_Handler);
    xTaskCreate(host_task0, "display_task", kTaskStackWords, NULL, kScreenTaskPriority,
                &tUserTask0_Handler);
    start_user_tasks();

    vTaskStartScheduler();
    board_halt(); /* the scheduler only comes back in a host simulation */
    return 0;
}
