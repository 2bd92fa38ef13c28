/* The board's four DC motors with their quadrature encoders: each turns at a
 * speed set by the drive its H-bridge gets from the PWM compare values and
 * moves its encoder timer's counter. */
#include <string.h>

#include "periph_sim.h"
#include "sim_internal.h"

enum
{
    kMotors = 4,
    kTimeConstantMs = 30
};

/* Counts per 10 ms at full drive. */
static const double kTopSpeed = 80.0;

/* Wiring: the channel whose compare value turns the motor forward (positive
 * counts for the runtime), the one that turns it back, and whether its
 * encoder counts down when the motor turns forward. */
typedef struct
{
    int pwm_timer;
    int forward_channel;
    int reverse_channel;
    int encoder_timer;
    int counts_down;
} MotorWiring;

static const MotorWiring kWiring[kMotors] = {
    {2, 3, 4, 5, 1},
    {8, 3, 4, 4, 1},
    {2, 1, 2, 3, 1},
    {8, 2, 1, 1, 0},
};

typedef struct
{
    bool blocked;
    double speed;    /* counts per ms */
    double fraction; /* counts not yet on the counter */
    long long travel;
} Motor;

static Motor s_motors[kMotors];

void sim_motor_reset(void)
{
    memset(s_motors, 0, sizeof s_motors);
}

static double drive_of(const MotorWiring* w)
{
    if (!periph_sim_timer_running(w->pwm_timer))
    {
        return 0.0;
    }
    const TIM_TypeDef* t = w->pwm_timer == 2 ? TIM2 : TIM8;
    const double period = (double)t->ARR + 1.0;
    const double forward = periph_sim_timer_compare(w->pwm_timer, w->forward_channel);
    const double reverse = periph_sim_timer_compare(w->pwm_timer, w->reverse_channel);
    double drive = (forward - reverse) / period;
    return drive > 1.0 ? 1.0 : (drive < -1.0 ? -1.0 : drive);
}

void sim_motor_advance_ms(void)
{
    for (int i = 0; i < kMotors; ++i)
    {
        const MotorWiring* w = &kWiring[i];
        Motor* m = &s_motors[i];
        const double wanted = m->blocked ? 0.0 : drive_of(w) * kTopSpeed / 10.0;
        m->speed = m->blocked ? 0.0 : m->speed + (wanted - m->speed) / kTimeConstantMs;
        m->fraction += m->speed;
        const long long counts = (long long)m->fraction;
        m->fraction -= (double)counts;
        m->travel += counts;
        if (counts != 0 && periph_sim_timer_running(w->encoder_timer))
        {
            const long long step = w->counts_down ? -counts : counts;
            const uint16_t counter = periph_sim_timer_counter(w->encoder_timer);
            periph_sim_timer_set_counter(w->encoder_timer, (uint16_t)(counter + step));
        }
    }
}

void periph_sim_motor_set_blocked(int motor, bool blocked)
{
    if (motor >= 1 && motor <= kMotors)
    {
        s_motors[motor - 1].blocked = blocked;
        if (blocked)
        {
            s_motors[motor - 1].speed = 0.0;
        }
    }
}

double periph_sim_motor_speed(int motor)
{
    return (motor >= 1 && motor <= kMotors) ? s_motors[motor - 1].speed * 10.0 : 0.0;
}

long long periph_sim_motor_travel(int motor)
{
    return (motor >= 1 && motor <= kMotors) ? s_motors[motor - 1].travel : 0;
}
