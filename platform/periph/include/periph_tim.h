/* Timers TIM1-TIM8: time base, output compare / PWM, input capture, encoder mode. */
#ifndef PERIPH_TIM_H
#define PERIPH_TIM_H

#include "periph_bits.h"
#include "periph_regs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The counter clock is the input divided by TIM_Prescaler + 1, and an update comes every
   TIM_Period + 1 counts. For example, 72 MHz with prescaler 71 and period 999 gives a 1 MHz count
   and a 1 kHz update. */
typedef struct
{
    uint16_t TIM_Prescaler;
    uint16_t TIM_CounterMode;
    uint16_t TIM_Period;
    uint16_t TIM_ClockDivision;
    uint8_t TIM_RepetitionCounter; /* TIM1 and TIM8 only */
} TIM_TimeBaseInitTypeDef;

typedef struct
{
    uint16_t TIM_OCMode;
    uint16_t TIM_OutputState;
    uint16_t TIM_OutputNState;
    uint16_t TIM_Pulse;
    uint16_t TIM_OCPolarity;
    uint16_t TIM_OCNPolarity;
    uint16_t TIM_OCIdleState;
    uint16_t TIM_OCNIdleState;
} TIM_OCInitTypeDef;

typedef struct
{
    uint16_t TIM_Channel;
    uint16_t TIM_ICPolarity;
    uint16_t TIM_ICSelection;
    uint16_t TIM_ICPrescaler;
    uint16_t TIM_ICFilter; /* 0..15 */
} TIM_ICInitTypeDef;

#define TIM_CounterMode_Up 0x0000u
/* Down sets the direction bit, bit 4. The center-aligned modes use the two-bit field at bits 5-6,
   with values 1 to 3. */
#define TIM_CounterMode_Down 0x0010u
#define TIM_CounterMode_CenterAligned1 0x0020u
#define TIM_CounterMode_CenterAligned2 0x0040u
#define TIM_CounterMode_CenterAligned3 0x0060u
#define TIM_CKD_DIV1 0x0000u
/* CKD at bits 8-9 sets the ratio between the timer clock and the sampling clock used by dead-time
   and the input filters. */
#define TIM_CKD_DIV2 0x0100u
#define TIM_CKD_DIV4 0x0200u

/* Output compare modes (OCxM field in place for channel 1). */
#define TIM_OCMode_Timing 0x0000u
/* The field sits at bits 4-6 for channel 1. Channels 2 and 4 use the same value 8 bits higher in
   CCMR1 and CCMR2. */
#define TIM_OCMode_Active 0x0010u
#define TIM_OCMode_Inactive 0x0020u
#define TIM_OCMode_Toggle 0x0030u
/* In up-counting, PWM1 drives the output active while the counter is below the compare value, and
   PWM2 inverts that. */
#define TIM_OCMode_PWM1 0x0060u
#define TIM_OCMode_PWM2 0x0070u
#define TIM_OutputState_Disable 0x0000u
/* These are channel 1 positions: CCER bits 0-3, plus the CR2 idle bits 8 and 9. Each further
   channel sits 4 bits higher in CCER and 2 bits higher for the idle bits. */
#define TIM_OutputState_Enable 0x0001u
#define TIM_OutputNState_Disable 0x0000u
#define TIM_OutputNState_Enable 0x0004u
#define TIM_OCPolarity_High 0x0000u
#define TIM_OCPolarity_Low 0x0002u
#define TIM_OCNPolarity_High 0x0000u
#define TIM_OCNPolarity_Low 0x0008u
#define TIM_OCIdleState_Reset 0x0000u
#define TIM_OCIdleState_Set 0x0100u
#define TIM_OCNIdleState_Reset 0x0000u
#define TIM_OCNIdleState_Set 0x0200u
#define TIM_OCPreload_Disable 0x0000u
/* OC1PE at bit 3 buffers the compare value and loads it at the next update event instead of at
   once. */
#define TIM_OCPreload_Enable 0x0008u

/* Channel codes are 4 × (n - 1), which is also the CCER shift for channel n, so channel 3 (8)
   moves its enable bit to bit 8. */
#define TIM_Channel_1 0x0000u
#define TIM_Channel_2 0x0004u
#define TIM_Channel_3 0x0008u
#define TIM_Channel_4 0x000Cu
#define TIM_ICPolarity_Rising 0x0000u
#define TIM_ICPolarity_Falling 0x0002u
/* CCxS values: 1 maps the channel to its own input, 2 to the paired input and 3 to TRC. */
#define TIM_ICSelection_DirectTI 0x0001u
#define TIM_ICSelection_IndirectTI 0x0002u
#define TIM_ICSelection_TRC 0x0003u
/* Prescaler bits 2-3 of the capture field make a capture on every 1st, 2nd, 4th or 8th edge. */
#define TIM_ICPSC_DIV1 0x0000u
#define TIM_ICPSC_DIV2 0x0004u
#define TIM_ICPSC_DIV4 0x0008u
#define TIM_ICPSC_DIV8 0x000Cu

/* SMS codes count on TI1 edges, on TI2 edges, or on both, which gives four counts per quadrature
   cycle. */
#define TIM_EncoderMode_TI1 0x0001u
#define TIM_EncoderMode_TI2 0x0002u
#define TIM_EncoderMode_TI12 0x0003u

#define TIM_IT_Update TIM_DIER_UIE
#define TIM_IT_CC1 TIM_DIER_CC1IE
#define TIM_IT_CC2 TIM_DIER_CC2IE
#define TIM_IT_CC3 TIM_DIER_CC3IE
#define TIM_IT_CC4 TIM_DIER_CC4IE
#define TIM_FLAG_Update TIM_SR_UIF
#define TIM_FLAG_CC1 TIM_SR_CC1IF
#define TIM_FLAG_CC2 TIM_SR_CC2IF
#define TIM_FLAG_CC3 TIM_SR_CC3IF
#define TIM_FLAG_CC4 TIM_SR_CC4IF

/* Master mode (MMS field in place). */
#define TIM_TRGOSource_Reset 0x0000u
#define TIM_TRGOSource_Enable 0x0010u
#define TIM_TRGOSource_Update 0x0020u

/* PSC is buffered. Update keeps the new prescaler waiting until the next update event, and
   Immediate makes it take effect at once. */
#define TIM_PSCReloadMode_Update 0x0000u
#define TIM_PSCReloadMode_Immediate 0x0001u

void TIM_DeInit(TIM_TypeDef* tim);
void TIM_TimeBaseInit(TIM_TypeDef* tim, const TIM_TimeBaseInitTypeDef* init);
void TIM_TimeBaseStructInit(TIM_TimeBaseInitTypeDef* init);
void TIM_OC1Init(TIM_TypeDef* tim, const TIM_OCInitTypeDef* init);
void TIM_OC2Init(TIM_TypeDef* tim, const TIM_OCInitTypeDef* init);
void TIM_OC3Init(TIM_TypeDef* tim, const TIM_OCInitTypeDef* init);
void TIM_OC4Init(TIM_TypeDef* tim, const TIM_OCInitTypeDef* init);
void TIM_OCStructInit(TIM_OCInitTypeDef* init);
void TIM_OC1PreloadConfig(TIM_TypeDef* tim, uint16_t preload);
void TIM_OC2PreloadConfig(TIM_TypeDef* tim, uint16_t preload);
void TIM_OC3PreloadConfig(TIM_TypeDef* tim, uint16_t preload);
void TIM_OC4PreloadConfig(TIM_TypeDef* tim, uint16_t preload);
void TIM_ICInit(TIM_TypeDef* tim, const TIM_ICInitTypeDef* init);
void TIM_ICStructInit(TIM_ICInitTypeDef* init);
void TIM_EncoderInterfaceConfig(TIM_TypeDef* tim, uint16_t mode, uint16_t ic1_polarity,
                                uint16_t ic2_polarity);
void TIM_ARRPreloadConfig(TIM_TypeDef* tim, FunctionalState state);
void TIM_Cmd(TIM_TypeDef* tim, FunctionalState state);
void TIM_CtrlPWMOutputs(TIM_TypeDef* tim, FunctionalState state); /* TIM1, TIM8 main output */
void TIM_ITConfig(TIM_TypeDef* tim, uint16_t it, FunctionalState state);
void TIM_SelectOutputTrigger(TIM_TypeDef* tim, uint16_t source);
void TIM_InternalClockConfig(TIM_TypeDef* tim);
void TIM_PrescalerConfig(TIM_TypeDef* tim, uint16_t prescaler, uint16_t reload_mode);
void TIM_SetCounter(TIM_TypeDef* tim, uint16_t value);
/* The counter read is 16 bits, matching the CNT width of these timers. */
uint16_t TIM_GetCounter(TIM_TypeDef* tim);
void TIM_SetAutoreload(TIM_TypeDef* tim, uint16_t value);
void TIM_SetCompare1(TIM_TypeDef* tim, uint16_t value);
void TIM_SetCompare2(TIM_TypeDef* tim, uint16_t value);
void TIM_SetCompare3(TIM_TypeDef* tim, uint16_t value);
void TIM_SetCompare4(TIM_TypeDef* tim, uint16_t value);
uint16_t TIM_GetCapture1(TIM_TypeDef* tim);
uint16_t TIM_GetCapture2(TIM_TypeDef* tim);
FlagStatus TIM_GetFlagStatus(TIM_TypeDef* tim, uint16_t flag);
/* SR flags are cleared by writing 0 to their bits; writing 1 leaves them unchanged. */
void TIM_ClearFlag(TIM_TypeDef* tim, uint16_t flags);
ITStatus TIM_GetITStatus(TIM_TypeDef* tim, uint16_t it);
void TIM_ClearITPendingBit(TIM_TypeDef* tim, uint16_t it);

#ifdef __cplusplus
}
#endif

#endif /* PERIPH_TIM_H */
