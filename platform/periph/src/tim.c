/*
 * Configures the timers through their registers: reset pulses, the time base, four output-compare
 * channels, input capture, encoder mode, and the enable, interrupt and flag bits. oc_init and
 * oc_preload locate a channel's settings by its index n. Channels 0 and 1 share CCMR1 and channels
 * 2 and 3 share CCMR2, with 8 bits each, while each channel owns 4 bits of CCER. is_advanced picks
 * out TIM1 and TIM8 for their extra steps: the repetition counter, complementary outputs and idle
 * states. The counter enable is set only by TIM_Cmd, and the main output enable only by
 * TIM_CtrlPWMOutputs.
 */
#include "stm32f10x.h"

static bool is_advanced(const TIM_TypeDef* tim)
{
    return tim == TIM1 || tim == TIM8;
}

/* The bit must belong to the bus chosen by apb2, since it is written to that bus's reset register. */
static void reset_pulse(bool apb2, uint32_t bit)
{
    if (apb2)
    {
        RCC_APB2PeriphResetCmd(bit, ENABLE);
        RCC_APB2PeriphResetCmd(bit, DISABLE);
    }
    else
    {
        RCC_APB1PeriphResetCmd(bit, ENABLE);
        RCC_APB1PeriphResetCmd(bit, DISABLE);
    }
}

void TIM_DeInit(TIM_TypeDef* tim)
{
    /* A timer not in this list, NULL included, is left untouched. */
    if (tim == TIM1)
        reset_pulse(true, RCC_APB2Periph_TIM1);
    else if (tim == TIM8)
        reset_pulse(true, RCC_APB2Periph_TIM8);
    else if (tim == TIM2)
        reset_pulse(false, RCC_APB1Periph_TIM2);
    else if (tim == TIM3)
        reset_pulse(false, RCC_APB1Periph_TIM3);
    else if (tim == TIM4)
        reset_pulse(false, RCC_APB1Periph_TIM4);
    else if (tim == TIM5)
        reset_pulse(false, RCC_APB1Periph_TIM5);
    else if (tim == TIM6)
        reset_pulse(false, RCC_APB1Periph_TIM6);
    else if (tim == TIM7)
        reset_pulse(false, RCC_APB1Periph_TIM7);
}

void TIM_TimeBaseInit(TIM_TypeDef* tim, const TIM_TimeBaseInitTypeDef* init)
{
    if (tim == NULL || init == NULL)
    {
        return;
    }
    /* The basic timers TIM6 and TIM7 only count up and have no clock division. */
    if (tim != TIM6 && tim != TIM7)
    {
        /* Counter mode and clock division are taken as ready-shifted CR1 field values. Other CR1
           bits, such as CEN and ARPE, keep their values. */
        PERIPH_MODIFY(tim->CR1, TIM_CR1_DIR | TIM_CR1_CMS | TIM_CR1_CKD,
                      (uint32_t)init->TIM_CounterMode | init->TIM_ClockDivision);
    }
    PERIPH_WRITE(tim->ARR, init->TIM_Period);
    PERIPH_WRITE(tim->PSC, init->TIM_Prescaler);
    /* Only TIM1 and TIM8 have RCR, so TIM_RepetitionCounter is unused for the others. */
    if (is_advanced(tim))
    {
        PERIPH_WRITE(tim->RCR, init->TIM_RepetitionCounter);
    }
    /* An update event loads the prescaler now rather than at the next overflow. */
    PERIPH_WRITE(tim->EGR, TIM_EGR_UG);
}

void TIM_TimeBaseStructInit(TIM_TimeBaseInitTypeDef* init)
{
    /* The defaults give the full 16-bit range with no prescaling: the counter runs 0..0xFFFF, or
       65536 timer clock ticks per period. */
    init->TIM_Period = 0xFFFF;
    init->TIM_Prescaler = 0;
    init->TIM_ClockDivision = TIM_CKD_DIV1;
    init->TIM_CounterMode = TIM_CounterMode_Up;
    init->TIM_RepetitionCounter = 0;
}

/* Channel n (0..3): its half of CCMR1/CCMR2, its nibble of CCER, its
 * output idle bits in CR2 and its compare register. */
static void oc_init(TIM_TypeDef* tim, unsigned n, const TIM_OCInitTypeDef* init)
{
    if (tim == NULL || init == NULL)
    {
        return;
    }
    /* For n = 2, ccer_shift is 8, ccmr_shift is 0 (the low byte of CCMR2), and ccr points at CCR3. */
    unsigned ccer_shift = 4u * n;
    unsigned ccmr_shift = 8u * (n % 2u);
    volatile uint32_t* ccmr = n < 2 ? &tim->CCMR1 : &tim->CCMR2;
    volatile uint32_t* ccr = n == 0   ? &tim->CCR1
                             : n == 1 ? &tim->CCR2
                             : n == 2 ? &tim->CCR3
                                      : &tim->CCR4;

    PERIPH_CLEAR_BITS(tim->CCER, 0x1u << ccer_shift); /* channel off while it changes */
    /* Output mode: CCxS = 00, OCxM from the init record. */
    PERIPH_MODIFY(*ccmr, 0x73u << ccmr_shift, (uint32_t)init->TIM_OCMode << ccmr_shift);

    /* Polarity and output state are given at channel 1's bit positions and shifted into place. At
       first only the channel's two main bits are in the mask. */
    uint32_t ccer = ((uint32_t)init->TIM_OCPolarity | init->TIM_OutputState) << ccer_shift;
    uint32_t ccer_mask = 0x3u << ccer_shift;
    /* Complementary outputs exist only on channels 1 to 3 of TIM1 and TIM8, so only there does the
       mask widen to the whole nibble. Channel 4 of those timers, and every channel of the other
       timers, keeps its complementary bits. */
    if (is_advanced(tim) && n < 3)
    {
        ccer |= ((uint32_t)init->TIM_OCNPolarity | init->TIM_OutputNState) << ccer_shift;
        ccer_mask = 0xFu << ccer_shift;
    }
    if (is_advanced(tim))
    {
        uint32_t idle =
            ((uint32_t)init->TIM_OCIdleState | init->TIM_OCNIdleState) >> 8; /* OISx, OISxN */
        /* After the shift, bit 0 holds OISx and bit 1 OISxN, and both move up by 8 + 2n. For n = 3
           the shift is 14 and the one-bit mask touches only bit 14, because channel 4 has no
           complementary idle bit. */
        uint32_t idle_mask = n < 3 ? 0x3u : 0x1u;
        PERIPH_MODIFY(tim->CR2, idle_mask << (8u + 2u * n), (idle & idle_mask) << (8u + 2u * n));
    }
    /* The compare value, and then the CCER bits, are written last. The channel is switched back on
       only after its mode, idle state and compare value are set. */
    PERIPH_WRITE(*ccr, init->TIM_Pulse);
    PERIPH_MODIFY(tim->CCER, ccer_mask, ccer);
}

void TIM_OC1Init(TIM_TypeDef* tim, const TIM_OCInitTypeDef* init)
{
    oc_init(tim, 0, init);
}
void TIM_OC2Init(TIM_TypeDef* tim, const TIM_OCInitTypeDef* init)
{
    oc_init(tim, 1, init);
}
void TIM_OC3Init(TIM_TypeDef* tim, const TIM_OCInitTypeDef* init)
{
    oc_init(tim, 2, init);
}
void TIM_OC4Init(TIM_TypeDef* tim, const TIM_OCInitTypeDef* init)
{
    oc_init(tim, 3, init);
}

void TIM_OCStructInit(TIM_OCInitTypeDef* init)
{
    init->TIM_OCMode = TIM_OCMode_Timing;
    init->TIM_OutputState = TIM_OutputState_Disable;
    init->TIM_OutputNState = TIM_OutputNState_Disable;
    init->TIM_Pulse = 0;
    init->TIM_OCPolarity = TIM_OCPolarity_High;
    init->TIM_OCNPolarity = TIM_OCPolarity_High;
    init->TIM_OCIdleState = TIM_OCIdleState_Reset;
    init->TIM_OCNIdleState = TIM_OCNIdleState_Reset;
}

static void oc_preload(TIM_TypeDef* tim, unsigned n, uint16_t preload)
{
    volatile uint32_t* ccmr = n < 2 ? &tim->CCMR1 : &tim->CCMR2;
    unsigned shift = 8u * (n % 2u);
    /* Only the preload-enable bit of the channel's byte is meant to change; the rest of CCMR1 or
       CCMR2 is kept. */
    PERIPH_MODIFY(*ccmr, (uint32_t)TIM_OCPreload_Enable << shift, (uint32_t)preload << shift);
}

void TIM_OC1PreloadConfig(TIM_TypeDef* tim, uint16_t preload)
{
    oc_preload(tim, 0, preload);
}
void TIM_OC2PreloadConfig(TIM_TypeDef* tim, uint16_t preload)
{
    oc_preload(tim, 1, preload);
}
void TIM_OC3PreloadConfig(TIM_TypeDef* tim, uint16_t preload)
{
    oc_preload(tim, 2, preload);
}
void TIM_OC4PreloadConfig(TIM_TypeDef* tim, uint16_t preload)
{
    oc_preload(tim, 3, preload);
}

void TIM_ICInit(TIM_TypeDef* tim, const TIM_ICInitTypeDef* init)
{
    if (tim == NULL || init == NULL)
    {
        return;
    }
    /* TIM_Channel values step by 4 per channel. For example, a value of 8 gives n = 2, which
       selects the low byte of CCMR2 and CCER bits 8 and 9. */
    unsigned n = (init->TIM_Channel >> 2) & 0x3u;
    unsigned ccer_shift = 4u * n;
    unsigned ccmr_shift = 8u * (n % 2u);
    volatile uint32_t* ccmr = n < 2 ? &tim->CCMR1 : &tim->CCMR2;

    PERIPH_CLEAR_BITS(tim->CCER, 0x1u << ccer_shift);
    /* Selection fills bits 0..1, the prescaler is already at bits 2..3, and the filter is shifted
       to bits 4..7. Together they replace the channel's whole CCMR byte. */
    uint32_t input = ((uint32_t)init->TIM_ICSelection & 0x3u) |
                     ((uint32_t)init->TIM_ICPrescaler & 0xCu) |
                     (((uint32_t)init->TIM_ICFilter & 0xFu) << 4);
    PERIPH_MODIFY(*ccmr, 0xFFu << ccmr_shift, input << ccmr_shift);
    /* Only bit 1 of the polarity (CCxP) is kept, and CCxE is always set, so capture is enabled
       when this returns. */
    PERIPH_MODIFY(tim->CCER, 0x3u << ccer_shift,
                  (((uint32_t)init->TIM_ICPolarity & 0x2u) | 0x1u) << ccer_shift);
}

void TIM_ICStructInit(TIM_ICInitTypeDef* init)
{
    init->TIM_Channel = TIM_Channel_1;
    init->TIM_ICPolarity = TIM_ICPolarity_Rising;
    init->TIM_ICSelection = TIM_ICSelection_DirectTI;
    init->TIM_ICPrescaler = TIM_ICPSC_DIV1;
    init->TIM_ICFilter = 0;
}

void TIM_EncoderInterfaceConfig(TIM_TypeDef* tim, uint16_t mode, uint16_t ic1_polarity,
                                uint16_t ic2_polarity)
{
    PERIPH_MODIFY(tim->SMCR, TIM_SMCR_SMS, mode);
    /* Both channels as inputs on their own pins (CC1S = CC2S = 01). */
    PERIPH_MODIFY(tim->CCMR1, 0x0303u, 0x0101u);
    /* Only CC1P and CC2P change, each taken from bit 1 of its polarity, with CC2P four bits
       higher. The capture enables keep their values. */
    PERIPH_MODIFY(tim->CCER, 0x0022u,
                  ((uint32_t)ic1_polarity & 0x2u) | (((uint32_t)ic2_polarity & 0x2u) << 4));
}

void TIM_ARRPreloadConfig(TIM_TypeDef* tim, FunctionalState state)
{
    PERIPH_MODIFY(tim->CR1, TIM_CR1_ARPE, state == ENABLE ? TIM_CR1_ARPE : 0u);
}

void TIM_Cmd(TIM_TypeDef* tim, FunctionalState state)
{
    PERIPH_MODIFY(tim->CR1, TIM_CR1_CEN, state == ENABLE ? TIM_CR1_CEN : 0u);
}

void TIM_CtrlPWMOutputs(TIM_TypeDef* tim, FunctionalState state)
{
    PERIPH_MODIFY(tim->BDTR, TIM_BDTR_MOE, state == ENABLE ? TIM_BDTR_MOE : 0u);
}

void TIM_ITConfig(TIM_TypeDef* tim, uint16_t it, FunctionalState state)
{
    /* it may name several interrupt bits, and they all change together; other DIER bits stay. */
    PERIPH_MODIFY(tim->DIER, it, state == ENABLE ? it : 0u);
}

void TIM_SelectOutputTrigger(TIM_TypeDef* tim, uint16_t source)
{
    PERIPH_MODIFY(tim->CR2, TIM_CR2_MMS, source);
}

void TIM_InternalClockConfig(TIM_TypeDef* tim)
{
    PERIPH_CLEAR_BITS(tim->SMCR, TIM_SMCR_SMS);
}

void TIM_PrescalerConfig(TIM_TypeDef* tim, uint16_t prescaler, uint16_t reload_mode)
{
    PERIPH_WRITE(tim->PSC, prescaler);
    /* With any other reload_mode, the new prescaler waits for the timer's next update event. */
    if (reload_mode == TIM_PSCReloadMode_Immediate)
    {
        PERIPH_WRITE(tim->EGR, TIM_EGR_UG);
    }
}

void TIM_SetCounter(TIM_TypeDef* tim, uint16_t value)
{
    PERIPH_WRITE(tim->CNT, value);
}
uint16_t TIM_GetCounter(TIM_TypeDef* tim)
{
    /* Only the low 16 bits of the counter register are returned. */
    return (uint16_t)PERIPH_READ(tim->CNT);
}
void TIM_SetAutoreload(TIM_TypeDef* tim, uint16_t value)
{
    PERIPH_WRITE(tim->ARR, value);
}
void TIM_SetCompare1(TIM_TypeDef* tim, uint16_t value)
{
    PERIPH_WRITE(tim->CCR1, value);
}
void TIM_SetCompare2(TIM_TypeDef* tim, uint16_t value)
{
    PERIPH_WRITE(tim->CCR2, value);
}
void TIM_SetCompare3(TIM_TypeDef* tim, uint16_t value)
{
    PERIPH_WRITE(tim->CCR3, value);
}
void TIM_SetCompare4(TIM_TypeDef* tim, uint16_t value)
{
    PERIPH_WRITE(tim->CCR4, value);
}
uint16_t TIM_GetCapture1(TIM_TypeDef* tim)
{
    return (uint16_t)PERIPH_READ(tim->CCR1);
}
uint16_t TIM_GetCapture2(TIM_TypeDef* tim)
{
    return (uint16_t)PERIPH_READ(tim->CCR2);
}

FlagStatus TIM_GetFlagStatus(TIM_TypeDef* tim, uint16_t flag)
{
    return (PERIPH_READ(tim->SR) & flag) ? SET : RESET;
}

/* Status bits clear by writing 0 and ignore a written 1. */
void TIM_ClearFlag(TIM_TypeDef* tim, uint16_t flags)
{
    PERIPH_WRITE(tim->SR, (uint16_t)~flags);
}

ITStatus TIM_GetITStatus(TIM_TypeDef* tim, uint16_t it)
{
    /* Returns SET only when the flag is raised and its interrupt is enabled in DIER. A flag raised
       while its interrupt is masked reads RESET here, but SET from TIM_GetFlagStatus. */
    return ((PERIPH_READ(tim->SR) & it) && (PERIPH_READ(tim->DIER) & it)) ? SET : RESET;
}

void TIM_ClearITPendingBit(TIM_TypeDef* tim, uint16_t it)
{
    /* Every bit outside it is written as 1, so only the named flags clear. */
    PERIPH_WRITE(tim->SR, (uint16_t)~it);
}
