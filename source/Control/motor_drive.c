/* Motor outputs and encoders: the H-bridge PWM and the open-loop drive. */
#include "motor.h"

#include "gpio_setup.h"
#include "stm32f10x.h"

/* Drives four DC motors through H-bridges fed by TIM2 and TIM8 PWM channels, and reads four
   encoders on TIM5, TIM4, TIM3 and TIM1. set_motor_new turns a signed duty percent into a compare
   value on one of the motor's two channels and puts zero on the other. set_motor_app first applies
   the per-motor reverse flag, which reverse_motor toggles. Each encoder counter is parked at
   kEncoderCentre, and get_encoder_value reads it and re-centres it, so each read gives the centre
   plus the counts since the previous read. pwm_init and encoder_init must run before these calls
   use the timers. */
enum
{
    /* 100 percent gives a compare value of 3600, a full period. */
    kPwmPercentStep = 36, /* compare value per percent of duty */
    kMaxDuty = 100,
    kTim8Reload = 3599,
    kTim2Reload = 3600,
    /* A prescaler register value of 1 divides the timer clock by 2. */
    kPwmPrescaler = 1,
    /* This input filter setting is applied to both channels of every encoder timer to suppress
       short glitches. */
    kEncoderFilter = 6,
};

/* Where each motor's bridge inputs are; motors 1 and 3 are wired the
 * other way round, so their duty is negated first. */
typedef struct
{
    TIM_TypeDef* timer;
    uint8_t forward_channel;
    uint8_t reverse_channel;
    uint8_t negated;
} MotorOutput;

/* The rows follow motors 1 to 4: timer, forward channel, reverse channel, and whether the duty is
   negated. */
static const MotorOutput kMotorOutputs[kMotorCount] = {
    {TIM2, 4, 3, 1},
    {TIM8, 3, 4, 0},
    {TIM2, 2, 1, 1},
    {TIM8, 2, 1, 0},
};

/* Encoder timers of motors 1..4. */
static TIM_TypeDef* const kEncoderTimers[kMotorCount] = {TIM5, TIM4, TIM3, TIM1};

/* reverse_motor toggles these flags and set_motor_app applies them. */
uint8_t s_chMotorReverseFlag[kMotorCount];

static void set_compare(TIM_TypeDef* timer, uint8_t channel, uint16_t value)
{
    switch (channel)
    {
    case 1:
        TIM_SetCompare1(timer, value);
        break;
    case 2:
        TIM_SetCompare2(timer, value);
        break;
    case 3:
        TIM_SetCompare3(timer, value);
        break;
    /* The default case takes channel 4 and any other number. */
    default:
        TIM_SetCompare4(timer, value);
        break;
    }
}

static void pwm_timer_init(TIM_TypeDef* timer, uint16_t reload)
{
    TIM_TimeBaseInitTypeDef base;
    TIM_TimeBaseStructInit(&base);
    base.TIM_Prescaler = kPwmPrescaler;
    base.TIM_Period = reload;
    base.TIM_CounterMode = TIM_CounterMode_Up;
    TIM_TimeBaseInit(timer, &base);

    /* Mode 2: the driven input is low for compare/period of the time;
     * compare 0 holds both inputs of a bridge high (stopped). */
    TIM_OCInitTypeDef oc;
    TIM_OCStructInit(&oc);
    oc.TIM_OCMode = TIM_OCMode_PWM2;
    oc.TIM_OutputState = TIM_OutputState_Enable;
    oc.TIM_OutputNState = TIM_OutputNState_Disable;
    oc.TIM_Pulse = 0;
    oc.TIM_OCPolarity = TIM_OCPolarity_High;
    oc.TIM_OCIdleState = TIM_OCIdleState_Set;
    TIM_OC1Init(timer, &oc);
    TIM_OC2Init(timer, &oc);
    TIM_OC3Init(timer, &oc);
    TIM_OC4Init(timer, &oc);
    TIM_Cmd(timer, ENABLE);
}

void pwm_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOA | RCC_APB2Periph_GPIOB | RCC_APB2Periph_GPIOC |
                               RCC_APB2Periph_TIM8,
                           ENABLE);
    RCC_APB1PeriphClockCmd(RCC_APB1Periph_TIM2, ENABLE);
    gpio_setup(GPIOA, GPIO_Pin_15, GPIO_Mode_AF_PP, GPIO_Speed_2MHz);
    gpio_setup(GPIOB, GPIO_Pin_3 | GPIO_Pin_10 | GPIO_Pin_11, GPIO_Mode_AF_PP, GPIO_Speed_2MHz);
    gpio_setup(GPIOC, GPIO_Pin_6 | GPIO_Pin_7 | GPIO_Pin_8 | GPIO_Pin_9, GPIO_Mode_AF_PP,
               GPIO_Speed_2MHz);
    /* The TIM2 full remap puts its channels on PA15, PB3, PB10 and PB11. PA15 and PB3 are JTAG
       pins by default, so JTAG is turned off while serial-wire debug stays available. */
    GPIO_PinRemapConfig(GPIO_FullRemap_TIM2, ENABLE);
    GPIO_PinRemapConfig(GPIO_Remap_SWJ_JTAGDisable, ENABLE);

    pwm_timer_init(TIM8, kTim8Reload);
    pwm_timer_init(TIM2, kTim2Reload);
    /* TIM8 is an advanced timer, and its outputs stay off until the main output enable is set. */
    TIM_CtrlPWMOutputs(TIM8, ENABLE);
    /* A compare of 0 on every channel leaves all four bridges stopped at start-up. */
    for (uint8_t channel = 1; channel <= 4; ++channel)
    {
        set_compare(TIM2, channel, 0);
        set_compare(TIM8, channel, 0);
    }
}

static void encoder_timer_init(TIM_TypeDef* timer)
{
    TIM_DeInit(timer);
    TIM_TimeBaseInitTypeDef base;
    TIM_TimeBaseStructInit(&base);
    base.TIM_Prescaler = 0;
    base.TIM_Period = 0xFFFF;
    base.TIM_CounterMode = TIM_CounterMode_Up;
    TIM_TimeBaseInit(timer, &base);
    TIM_EncoderInterfaceConfig(timer, TIM_EncoderMode_TI1, TIM_ICPolarity_Rising,
                               TIM_ICPolarity_Rising);
    TIM_ICInitTypeDef input;
    TIM_ICStructInit(&input);
    input.TIM_ICFilter = kEncoderFilter;
    input.TIM_Channel = TIM_Channel_1;
    TIM_ICInit(timer, &input);
    input.TIM_Channel = TIM_Channel_2;
    TIM_ICInit(timer, &input);
    TIM_ClearFlag(timer, TIM_FLAG_Update);
    /* Starting at the centre lets the counter move about 32767 counts either way before it wraps. */
    TIM_SetCounter(timer, kEncoderCentre);
    TIM_Cmd(timer, ENABLE);
}

void encoder_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_TIM1 | RCC_APB2Periph_GPIOA | RCC_APB2Periph_GPIOB |
                               RCC_APB2Periph_GPIOD,
                           ENABLE);
    RCC_APB1PeriphClockCmd(RCC_APB1Periph_TIM3 | RCC_APB1Periph_TIM4 | RCC_APB1Periph_TIM5, ENABLE);
    gpio_setup(GPIOA, GPIO_Pin_0 | GPIO_Pin_1 | GPIO_Pin_8 | GPIO_Pin_9, GPIO_Mode_IPD,
               GPIO_Speed_2MHz);
    gpio_setup(GPIOD, GPIO_Pin_12 | GPIO_Pin_13, GPIO_Mode_IPD, GPIO_Speed_2MHz);
    gpio_setup(GPIOB, GPIO_Pin_4 | GPIO_Pin_5, GPIO_Mode_IPD, GPIO_Speed_2MHz);
    GPIO_PinRemapConfig(GPIO_PartialRemap_TIM3, ENABLE);
    GPIO_PinRemapConfig(GPIO_Remap_TIM4, ENABLE);
    for (int i = 0; i < kMotorCount; ++i)
    {
        encoder_timer_init(kEncoderTimers[i]);
    }
}

uint16_t get_encoder_value(int32_t encoder)
{
    if (encoder < 0 || encoder >= kMotorCount)
    {
        return 0;
    }
    TIM_TypeDef* timer = kEncoderTimers[encoder];
    const uint16_t count = TIM_GetCounter(timer);
    /* Each read re-centres the counter. For example, a read of 0x8009 means 10 counts up since the
       previous read. */
    TIM_SetCounter(timer, kEncoderCentre);
    return count;
}

void ClearEncode(int32_t encoder)
{
    if (encoder >= 0 && encoder < kMotorCount)
    {
        TIM_SetCounter(kEncoderTimers[encoder], kEncoderCentre);
    }
}

void set_motor_new(int32_t motor, int32_t duty)
{
    if (motor < 1 || motor > kMotorCount)
    {
        return;
    }
    const MotorOutput* out = &kMotorOutputs[motor - 1];
    /* The duty is clamped to ±100 before any negation, so the compare value never goes above 3600. */
    if (duty > kMaxDuty)
    {
        duty = kMaxDuty;
    }
    else if (duty < -kMaxDuty)
    {
        duty = -kMaxDuty;
    }
    if (out->negated)
    {
        duty = -duty;
    }
    /* Example: a duty of −40 on motor 2 puts 1440 on TIM8 channel 4 and 0 on channel 3. On motor
       1, which is negated, −40 becomes 40 and puts 1440 on TIM2 channel 4. */
    const uint16_t compare = (uint16_t)(kPwmPercentStep * (duty < 0 ? -duty : duty));
    set_compare(out->timer, out->forward_channel, duty > 0 ? compare : 0);
    set_compare(out->timer, out->reverse_channel, duty < 0 ? compare : 0);
}

void set_motor_app(int32_t motor, int32_t duty)
{
    if (motor < 1 || motor > kMotorCount)
    {
        return;
    }
    /* The reverse flag negates the request before the wiring negation, so for motors 1 and 3 the
       two negations cancel. */
    set_motor_new(motor, s_chMotorReverseFlag[motor - 1] ? -duty : duty);
}

void reverse_motor(int32_t motor)
{
    if (motor >= 1 && motor <= kMotorCount)
    {
        /* Each call flips the direction, so two calls restore it. */
        s_chMotorReverseFlag[motor - 1] = (uint8_t)!s_chMotorReverseFlag[motor - 1];
    }
}
