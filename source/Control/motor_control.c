/* Motor speed control: one PID controller per motor run every 10 ms from
 * TIM6, with stall prevention, and the speed-level drive calls. */
#include <string.h>

#include "FreeRTOS.h"
#include "task.h"

#include "irq_setup.h"
#include "motor.h"
#include "stm32f10x.h"

enum
{
    kTim6Prescaler = 1000,
    kTim6Reload = 719, /* 720 x 1001 / 72 MHz = 10.01 ms */
    kTim6Preemption = 0,
    kTim6SubPriority = 1,
    kSpeedScale = 64,   /* speed 100 is 64 counts per tick */
    kIntegralBand = 3,  /* errors up to this do not feed the integral */
    kSignResetBand = 2, /* an error beyond this against the integral's sign resets it */
    kIntegralLimit = 250,
    kStallWindowTicks = 100, /* a window ends when the count exceeds this */
    kStallMovement = 11,     /* fewer counts in a window: blocked */
    kStallTarget = 5,
    kRecoverTicks = 50,
};

static const float kOutputLimit = 100.0f;

MotorPid pid[kMotorCount];
volatile int32_t Encode[kMotorCount];
volatile int32_t Position[kMotorCount] = {kEncoderCentre, kEncoderCentre, kEncoderCentre,
                                          kEncoderCentre};
float Proportion = 5.0f;
float Integral = 0.1f;
float Derivative = 0.0f;

volatile uint8_t s_chMotorStallingFlag[kMotorCount];
volatile uint8_t s_ChRecoverCount[kMotorCount];
volatile uint16_t hwTestResult[kMotorCount];
volatile int32_t s_iGoalSpeedBackup[kMotorCount];
volatile uint8_t s_chStallingPreventionActionFlag[kMotorCount];
volatile uint16_t s_hwCount;

volatile int32_t s_iMotorTravel[kMotorCount];

static int valid_index(int32_t m)
{
    return m >= 0 && m < kMotorCount;
}

void _TIM6_Init(void)
{
    RCC_APB1PeriphClockCmd(RCC_APB1Periph_TIM6, ENABLE);
    TIM_TimeBaseInitTypeDef base;
    TIM_TimeBaseStructInit(&base);
    base.TIM_Prescaler = kTim6Prescaler;
    base.TIM_Period = kTim6Reload;
    base.TIM_CounterMode = TIM_CounterMode_Up;
    TIM_TimeBaseInit(TIM6, &base);

    irq_setup(TIM6_IRQn, kTim6Preemption, kTim6SubPriority);

    TIM_ClearFlag(TIM6, TIM_FLAG_Update);
    TIM_ITConfig(TIM6, TIM_IT_Update, ENABLE);
    TIM_Cmd(TIM6, ENABLE);
}

void ClrPID(int32_t m)
{
    if (!valid_index(m))
    {
        return;
    }
    memset(&pid[m], 0, sizeof pid[m]);
    pid[m].idle = 1;
}

void init_control_tab(void)
{
    for (int32_t m = 0; m < kMotorCount; ++m)
    {
        ClrPID(m);
    }
}

void Speed_PID(int32_t m)
{
    if (!valid_index(m))
    {
        return;
    }
    MotorPid* p = &pid[m];
    p->error = p->target - p->measured;
    p->difference = p->previous_error - p->error_before;
    if (p->error > kIntegralBand || p->error < -kIntegralBand)
    {
        p->integral += p->error;
    }
    if ((p->error < -kSignResetBand && p->integral > 0) ||
        (p->error > kSignResetBand && p->integral < 0))
    {
        p->integral = 0;
    }
    if (p->integral > kIntegralLimit)
    {
        p->integral = kIntegralLimit;
    }
    else if (p->integral < -kIntegralLimit)
    {
        p->integral = -kIntegralLimit;
    }
    p->error_before = p->previous_error;
    p->previous_error = p->error;

    /* A stalled motor pushes on its integral alone. */
    const float gain = s_chMotorStallingFlag[m] ? 0.0f : Proportion;
    float output =
        (float)p->error * gain + (float)p->integral * Integral + (float)p->difference * Derivative;
    if (output > kOutputLimit)
    {
        output = kOutputLimit;
    }
    else if (output < -kOutputLimit)
    {
        output = -kOutputLimit;
    }
    p->output = output;
    set_motor_new(m + 1, (int32_t)output);
}

static void cut_target(int m, int32_t cut)
{
    s_iGoalSpeedBackup[m] = pid[m].target;
    s_chStallingPreventionActionFlag[m] = 1;
    pid[m].target = cut;
    s_chMotorStallingFlag[m] = 1;
}

void motor_stalling_prevention(void)
{
    ++s_hwCount;
    for (int m = 0; m < kMotorCount; ++m)
    {
        if (s_ChRecoverCount[m] != 0)
        {
            --s_ChRecoverCount[m];
        }
    }
    if (s_hwCount > kStallWindowTicks)
    {
        s_hwCount = 0;
        for (int m = 0; m < kMotorCount; ++m)
        {
            const int32_t moved = kEncoderCentre - Position[m];
            const int32_t movement = moved < 0 ? -moved : moved;
            hwTestResult[m] = (uint16_t)movement;
            if (movement < kStallMovement)
            {
                if (pid[m].target > kStallTarget)
                {
                    cut_target(m, kStallTarget);
                }
                else if (pid[m].target < -kStallTarget)
                {
                    cut_target(m, -kStallTarget);
                }
            }
            else if (s_chMotorStallingFlag[m])
            {
                s_chMotorStallingFlag[m] = 0;
                s_ChRecoverCount[m] = kRecoverTicks;
            }
        }
        for (int m = 0; m < kMotorCount; ++m)
        {
            Position[m] = kEncoderCentre;
        }
    }
    for (int m = 0; m < kMotorCount; ++m)
    {
        if (s_chStallingPreventionActionFlag[m] && !s_chMotorStallingFlag[m] &&
            s_ChRecoverCount[m] == 0)
        {
            s_chStallingPreventionActionFlag[m] = 0;
            pid[m].target = s_iGoalSpeedBackup[m];
        }
    }
}

void TIM6_IRQHandler(void)
{
    if (TIM_GetITStatus(TIM6, TIM_IT_Update) == RESET)
    {
        return;
    }
    TIM_ClearITPendingBit(TIM6, TIM_IT_Update);
    for (int32_t i = 0; i < kMotorCount; ++i)
    {
        const int32_t count = (int32_t)get_encoder_value(i);
        /* Motor 4's encoder counts the other way. */
        Encode[i] = i == kMotorCount - 1 ? count - kEncoderCentre : kEncoderCentre - count;
        Position[i] += Encode[i];
        s_iMotorTravel[i] += Encode[i];
    }
    motor_stalling_prevention();
    for (int32_t m = 0; m < kMotorCount; ++m)
    {
        pid[m].measured = Encode[m];
        if (pid[m].idle == 0)
        {
            Speed_PID(m);
        }
        else
        {
            ClrPID(m);
        }
    }
}

uint8_t get_single_motor_stalling_flag(uint8_t m)
{
    return m < kMotorCount ? s_chMotorStallingFlag[m] : 0;
}

void clr_single_motor_stalling_flag(uint8_t m)
{
    if (m < kMotorCount)
    {
        s_chMotorStallingFlag[m] = 0;
    }
}

static int cut_in_force(int m)
{
    return s_chStallingPreventionActionFlag[m] || s_chMotorStallingFlag[m] ||
           s_ChRecoverCount[m] != 0;
}

static void end_cut(int m)
{
    s_chMotorStallingFlag[m] = 0;
    s_chStallingPreventionActionFlag[m] = 0;
    s_ChRecoverCount[m] = 0;
}

void set_motor(int32_t motor, int32_t speed)
{
    if (motor < 1 || motor > kMotorCount)
    {
        return;
    }
    const int m = motor - 1;
    /* 64-bit: speeds are not clamped, and no value may overflow. */
    const int64_t s = s_chMotorReverseFlag[m] ? -(int64_t)speed : (int64_t)speed;
    const int32_t target = (int32_t)(s * kSpeedScale / 100);
    /* The stall check runs in TIM6's interrupt and may end a cut at any
     * moment: decide and store with it held off, so no request is lost. */
    const uint32_t primask = __get_PRIMASK();
    __disable_irq();
    if (speed == 0)
    {
        /* A stop ends the stall episode: a move right after it must not
         * be overwritten by the target saved before the cut. */
        end_cut(m);
        pid[m].target = 0;
        pid[m].idle = 1;
    }
    else if (!cut_in_force(m))
    {
        pid[m].idle = 0;
        pid[m].target = target;
    }
    else if ((pid[m].target > 0 && s < 0) || (pid[m].target < 0 && s > 0))
    {
        /* Away from the obstacle: nothing to protect, the cut ends now. */
        end_cut(m);
        pid[m].idle = 0;
        pid[m].target = target;
    }
    else
    {
        /* The cut keeps pushing; the latest request is what comes back. */
        s_iGoalSpeedBackup[m] = target;
    }
    __set_PRIMASK(primask);
    if (speed == 0)
    {
        set_motor_new(motor, 0);
    }
}

static int any_selected_reached(int32_t mask, int32_t distance)
{
    for (int m = 0; m < kMotorCount; ++m)
    {
        const int32_t travel = s_iMotorTravel[m];
        if ((mask & (1 << m)) && (travel >= distance || travel <= -distance))
        {
            return 1;
        }
    }
    return 0;
}

void set_motor_ad(int32_t mask, int32_t distance, int32_t s1, int32_t s2, int32_t s3, int32_t s4)
{
    const int32_t speeds[kMotorCount] = {s1, s2, s3, s4};
    int any_moving = 0;
    for (int m = 0; m < kMotorCount; ++m)
    {
        if ((mask & (1 << m)) && speeds[m] != 0)
        {
            any_moving = 1;
        }
    }
    /* Nothing would ever reach the distance: do not wait forever. */
    if (!any_moving || distance <= 0)
    {
        return;
    }
    for (int m = 0; m < kMotorCount; ++m)
    {
        if (mask & (1 << m))
        {
            s_iMotorTravel[m] = 0;
            set_motor(m + 1, speeds[m]);
        }
    }
    while (!any_selected_reached(mask, distance))
    {
        portBUSY_WAIT();
    }
    for (int m = 0; m < kMotorCount; ++m)
    {
        if (mask & (1 << m))
        {
            set_motor(m + 1, 0);
        }
    }
}

void pid_setpi(float p, float i)
{
    Proportion = p;
    Integral = i;
}

float pid_getp(void)
{
    return Proportion;
}

float pid_geti(void)
{
    return Integral;
}
