/*
 * Drives the ADC blocks through their control, sample-time and sequence registers. Every write is
 * a masked read-modify-write, so each call changes only its own fields. ADC_Init sets the mode,
 * trigger, alignment and sequence length, and ADC_RegularChannelConfig then fills in each rank's
 * channel and sample time. Calibration works by setting a control bit; the matching Get function
 * reports SET while that bit is still set. Conversions start from software or an external trigger,
 * and results are read from the data register.
 */
#include "stm32f10x.h"

enum
{
    kSqrLShift = 20,
    kMaxRank = 16,
    kMaxChannel = 17
};

void ADC_DeInit(ADC_TypeDef* adc)
{
    /* An unknown ADC pointer maps to 0, so nothing is reset. */
    uint32_t bit = adc == ADC1   ? RCC_APB2Periph_ADC1
                   : adc == ADC2 ? RCC_APB2Periph_ADC2
                   : adc == ADC3 ? RCC_APB2Periph_ADC3
                                 : 0u;
    if (bit != 0)
    {
        /* Pulsing the reset line on and then off returns the block to its reset state; leaving it
           on would hold the ADC in reset. */
        RCC_APB2PeriphResetCmd(bit, ENABLE);
        RCC_APB2PeriphResetCmd(bit, DISABLE);
    }
}

void ADC_Init(ADC_TypeDef* adc, const ADC_InitTypeDef* init)
{
    if (adc == NULL || init == NULL)
    {
        return;
    }
    PERIPH_MODIFY(adc->CR1, ADC_CR1_DUALMOD | ADC_CR1_SCAN,
                  init->ADC_Mode | (init->ADC_ScanConvMode == ENABLE ? ADC_CR1_SCAN : 0u));
    PERIPH_MODIFY(adc->CR2, ADC_CR2_CONT | ADC_CR2_EXTSEL | ADC_CR2_ALIGN,
                  init->ADC_ExternalTrigConv | init->ADC_DataAlign |
                      (init->ADC_ContinuousConvMode == ENABLE ? ADC_CR2_CONT : 0u));
    /* A count of 0 is treated as 1 and anything above 16 is clamped. The L field holds length
       minus one, so 4 channels writes 3 << 20. */
    uint32_t count = init->ADC_NbrOfChannel == 0 ? 1u : init->ADC_NbrOfChannel;
    if (count > kMaxRank)
    {
        count = kMaxRank;
    }
    PERIPH_MODIFY(adc->SQR1, ADC_SQR1_L, (count - 1u) << kSqrLShift);
}

void ADC_StructInit(ADC_InitTypeDef* init)
{
    init->ADC_Mode = ADC_Mode_Independent;
    init->ADC_ScanConvMode = DISABLE;
    init->ADC_ContinuousConvMode = DISABLE;
    init->ADC_ExternalTrigConv = ADC_ExternalTrigConv_T1_CC1;
    init->ADC_DataAlign = ADC_DataAlign_Right;
    init->ADC_NbrOfChannel = 1;
}

void ADC_Cmd(ADC_TypeDef* adc, FunctionalState state)
{
    PERIPH_MODIFY(adc->CR2, ADC_CR2_ADON, state == ENABLE ? ADC_CR2_ADON : 0u);
}

void ADC_DMACmd(ADC_TypeDef* adc, FunctionalState state)
{
    PERIPH_MODIFY(adc->CR2, ADC_CR2_DMA, state == ENABLE ? ADC_CR2_DMA : 0u);
}

void ADC_ITConfig(ADC_TypeDef* adc, uint16_t it, FunctionalState state)
{
    /* The same value serves as mask and as new bits, so only the interrupt-enable bits named in it
       change. */
    PERIPH_MODIFY(adc->CR1, it, state == ENABLE ? it : 0u);
}

void ADC_ResetCalibration(ADC_TypeDef* adc)
{
    PERIPH_SET_BITS(adc->CR2, ADC_CR2_RSTCAL);
}

FlagStatus ADC_GetResetCalibrationStatus(ADC_TypeDef* adc)
{
    return (PERIPH_READ(adc->CR2) & ADC_CR2_RSTCAL) ? SET : RESET;
}

void ADC_StartCalibration(ADC_TypeDef* adc)
{
    PERIPH_SET_BITS(adc->CR2, ADC_CR2_CAL);
}

FlagStatus ADC_GetCalibrationStatus(ADC_TypeDef* adc)
{
    return (PERIPH_READ(adc->CR2) & ADC_CR2_CAL) ? SET : RESET;
}

void ADC_SoftwareStartConvCmd(ADC_TypeDef* adc, FunctionalState state)
{
    /* Enabling sets the external-trigger enable together with SWSTART; disabling clears both. */
    uint32_t bits = ADC_CR2_EXTTRIG | ADC_CR2_SWSTART;
    PERIPH_MODIFY(adc->CR2, bits, state == ENABLE ? bits : 0u);
}

FlagStatus ADC_GetSoftwareStartConvStatus(ADC_TypeDef* adc)
{
    return (PERIPH_READ(adc->CR2) & ADC_CR2_SWSTART) ? SET : RESET;
}

void ADC_ExternalTrigConvCmd(ADC_TypeDef* adc, FunctionalState state)
{
    PERIPH_MODIFY(adc->CR2, ADC_CR2_EXTTRIG, state == ENABLE ? ADC_CR2_EXTTRIG : 0u);
}

void ADC_RegularChannelConfig(ADC_TypeDef* adc, uint8_t channel, uint8_t rank, uint8_t sample_time)
{
    if (rank < 1 || rank > kMaxRank || channel > kMaxChannel)
    {
        return;
    }
    /* The sample time is cut to 3 bits. Channels 10 to 17 use SMPR1 and channels 0 to 9 use SMPR2,
       so channel 12 lands at shift 6 in SMPR1. */
    uint32_t sample = (uint32_t)sample_time & 0x7u;
    if (channel > 9)
    {
        unsigned shift = 3u * (channel - 10u);
        PERIPH_MODIFY(adc->SMPR1, 0x7u << shift, sample << shift);
    }
    else
    {
        unsigned shift = 3u * channel;
        PERIPH_MODIFY(adc->SMPR2, 0x7u << shift, sample << shift);
    }
    /* Ranks 1 to 6 go in SQR3, 7 to 12 in SQR2 and 13 to 16 in SQR1, with 5 bits per slot. For
       example, rank 8 is slot 7, which goes to SQR2 at shift 5. */
    unsigned slot = rank - 1u;
    volatile uint32_t* sqr = slot < 6 ? &adc->SQR3 : slot < 12 ? &adc->SQR2 : &adc->SQR1;
    unsigned shift = 5u * (slot % 6u);
    PERIPH_MODIFY(*sqr, 0x1Fu << shift, (uint32_t)channel << shift);
}

uint16_t ADC_GetConversionValue(ADC_TypeDef* adc)
{
    return (uint16_t)PERIPH_READ(adc->DR);
}

void ADC_TempSensorVrefintCmd(FunctionalState state)
{
    /* This always writes ADC1's CR2, because it takes no ADC argument. */
    PERIPH_MODIFY(ADC1->CR2, ADC_CR2_TSVREFE, state == ENABLE ? ADC_CR2_TSVREFE : 0u);
}

FlagStatus ADC_GetFlagStatus(ADC_TypeDef* adc, uint8_t flag)
{
    return (PERIPH_READ(adc->SR) & flag) ? SET : RESET;
}

void ADC_ClearFlag(ADC_TypeDef* adc, uint8_t flags)
{
    /* Writing the complement puts 0 into the named flags and 1 into every other bit, which clears
       only the named status bits. */
    PERIPH_WRITE(adc->SR, (uint8_t)~flags);
}
