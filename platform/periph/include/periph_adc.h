/* Analog-to-digital converters ADC1-ADC3 (regular group). */
#ifndef PERIPH_ADC_H
#define PERIPH_ADC_H

#include "periph_bits.h"
#include "periph_regs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Settings for ADC_Init; ADC_StructInit fills it with defaults. */
typedef struct
{
    /* ADC_Mode_Independent is the only mode value defined here. */
    uint32_t ADC_Mode;
    FunctionalState ADC_ScanConvMode;
    FunctionalState ADC_ContinuousConvMode;
    /* The external trigger values step by 0x20000 through one 3-bit field starting at bit 17:
       T1_CC1 is 0 and None is 7 (0x000E0000). */
    uint32_t ADC_ExternalTrigConv;
    /* DataAlign is 0 for right alignment or the CR2 ALIGN bit for left alignment. */
    uint32_t ADC_DataAlign;
    uint8_t ADC_NbrOfChannel; /* 1..16 */
} ADC_InitTypeDef;

#define ADC_Mode_Independent 0x00000000u
#define ADC_ExternalTrigConv_T1_CC1 0x00000000u
#define ADC_ExternalTrigConv_T1_CC2 0x00020000u
#define ADC_ExternalTrigConv_T1_CC3 0x00040000u
#define ADC_ExternalTrigConv_T2_CC2 0x00060000u
#define ADC_ExternalTrigConv_T3_TRGO 0x00080000u
#define ADC_ExternalTrigConv_T4_CC4 0x000A0000u
#define ADC_ExternalTrigConv_Ext_IT11_TIM8_TRGO 0x000C0000u
#define ADC_ExternalTrigConv_None 0x000E0000u /* conversions started by software */
#define ADC_DataAlign_Right 0x00000000u
#define ADC_DataAlign_Left ADC_CR2_ALIGN

/* Channels are plain numbers 0..17, used with ADC_RegularChannelConfig. */
#define ADC_Channel_0 0u
#define ADC_Channel_1 1u
#define ADC_Channel_2 2u
#define ADC_Channel_3 3u
#define ADC_Channel_4 4u
#define ADC_Channel_5 5u
#define ADC_Channel_6 6u
#define ADC_Channel_7 7u
#define ADC_Channel_8 8u
#define ADC_Channel_9 9u
#define ADC_Channel_10 10u
#define ADC_Channel_11 11u
#define ADC_Channel_12 12u
#define ADC_Channel_13 13u
#define ADC_Channel_14 14u
#define ADC_Channel_15 15u
#define ADC_Channel_16 16u /* internal temperature sensor (ADC1) */
#define ADC_Channel_17 17u /* internal reference (ADC1) */
/* Channels 16 and 17 are aliased under the names of their internal sources; their comments mark
   them for ADC1. */
#define ADC_Channel_TempSensor ADC_Channel_16
#define ADC_Channel_Vrefint ADC_Channel_17

/* Sample-time codes are 0..7 in order of increasing length, one code per channel. */
#define ADC_SampleTime_1Cycles5 0u
#define ADC_SampleTime_7Cycles5 1u
#define ADC_SampleTime_13Cycles5 2u
#define ADC_SampleTime_28Cycles5 3u
#define ADC_SampleTime_41Cycles5 4u
#define ADC_SampleTime_55Cycles5 5u
#define ADC_SampleTime_71Cycles5 6u
#define ADC_SampleTime_239Cycles5 7u

/* The flags are the status-register bits themselves, for ADC_GetFlagStatus and ADC_ClearFlag. */
#define ADC_FLAG_AWD ADC_SR_AWD
#define ADC_FLAG_EOC ADC_SR_EOC
#define ADC_FLAG_JEOC ADC_SR_JEOC
#define ADC_FLAG_JSTRT ADC_SR_JSTRT
#define ADC_FLAG_STRT ADC_SR_STRT
/* ADC_IT_EOC is the CR1 interrupt-enable bit, not a status flag; pass it to ADC_ITConfig. */
#define ADC_IT_EOC ADC_CR1_EOCIE

void ADC_DeInit(ADC_TypeDef* adc);
void ADC_Init(ADC_TypeDef* adc, const ADC_InitTypeDef* init);
void ADC_StructInit(ADC_InitTypeDef* init);
void ADC_Cmd(ADC_TypeDef* adc, FunctionalState state);
void ADC_DMACmd(ADC_TypeDef* adc, FunctionalState state);
void ADC_ITConfig(ADC_TypeDef* adc, uint16_t it, FunctionalState state);
void ADC_ResetCalibration(ADC_TypeDef* adc);
FlagStatus ADC_GetResetCalibrationStatus(ADC_TypeDef* adc);
void ADC_StartCalibration(ADC_TypeDef* adc);
FlagStatus ADC_GetCalibrationStatus(ADC_TypeDef* adc);
void ADC_SoftwareStartConvCmd(ADC_TypeDef* adc, FunctionalState state);
FlagStatus ADC_GetSoftwareStartConvStatus(ADC_TypeDef* adc);
void ADC_ExternalTrigConvCmd(ADC_TypeDef* adc, FunctionalState state);
/* rank 1..16; channels 0..17; ranks outside 1..16 are ignored. */
void ADC_RegularChannelConfig(ADC_TypeDef* adc, uint8_t channel, uint8_t rank, uint8_t sample_time);
/* Gives the regular data result as 16 bits. */
uint16_t ADC_GetConversionValue(ADC_TypeDef* adc);
void ADC_TempSensorVrefintCmd(FunctionalState state);
/* The flag arguments are uint8_t, so only status bits within the low byte can be passed. */
FlagStatus ADC_GetFlagStatus(ADC_TypeDef* adc, uint8_t flag);
void ADC_ClearFlag(ADC_TypeDef* adc, uint8_t flags);

#ifdef __cplusplus
}
#endif

#endif /* PERIPH_ADC_H */
