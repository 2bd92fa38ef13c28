/* DC motors: PWM outputs, encoders, the 10 ms speed controller and its
 * stall prevention. The calls generated programs make are in vantrel.h. */
#ifndef MOTOR_H
#define MOTOR_H

#include <stdint.h>

#include "vantrel.h"

#ifdef __cplusplus
extern "C" {
#endif

enum
{
    kMotorCount = 4,
    kMotorPidWords = 20,
    kEncoderCentre = 0x7FFF, /* every encoder counter restarts here */
};

/* One speed controller; speeds are encoder counts per 10 ms tick. */
typedef struct
{
    int32_t idle; /* 1: controller off, record cleared every tick */
    int32_t target;
    int32_t measured;
    int32_t error;
    int32_t difference; /* previous error minus the one before */
    int32_t previous_error;
    int32_t error_before;
    int32_t integral;
    float output; /* last duty, -100..100 */
    int32_t unused[kMotorPidWords - 9];
} MotorPid;

extern MotorPid pid[kMotorCount];
extern volatile int32_t Encode[kMotorCount];
extern volatile int32_t Position[kMotorCount];
extern float Proportion;
extern float Integral;
extern float Derivative;
extern uint8_t s_chMotorReverseFlag[kMotorCount];

/* Stall prevention, per motor; read by the tick handler. */
extern volatile uint8_t s_chMotorStallingFlag[kMotorCount];
extern volatile uint8_t s_ChRecoverCount[kMotorCount];
extern volatile uint16_t hwTestResult[kMotorCount];
extern volatile int32_t s_iGoalSpeedBackup[kMotorCount];
extern volatile uint8_t s_chStallingPreventionActionFlag[kMotorCount];
extern volatile uint16_t s_hwCount;

/* Counts each motor has travelled since set_motor_ad started it. */
extern volatile int32_t s_iMotorTravel[kMotorCount];

void pwm_init(void);
void encoder_init(void);
void _TIM6_Init(void);
void init_control_tab(void);
void ClrPID(int32_t m);
void Speed_PID(int32_t m);
void TIM6_IRQHandler(void);
void motor_stalling_prevention(void);
uint8_t get_single_motor_stalling_flag(uint8_t m);
void clr_single_motor_stalling_flag(uint8_t m);

#ifdef __cplusplus
}
#endif

#endif /* MOTOR_H */
