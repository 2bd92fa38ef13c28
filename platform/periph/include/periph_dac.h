/* Digital-to-analog converter, channels 1 and 2. */
#ifndef PERIPH_DAC_H
#define PERIPH_DAC_H

#include "periph_bits.h"
#include "periph_regs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Settings for DAC_Init on one channel; DAC_StructInit fills it with defaults. */
typedef struct
{
    uint32_t DAC_Trigger;
    uint32_t DAC_WaveGeneration;
    uint32_t DAC_LFSRUnmask_TriangleAmplitude;
    uint32_t DAC_OutputBuffer;
} DAC_InitTypeDef;

/* Trigger: TEN1 with the TSEL1 field, for channel 1 (channel 2: << 16). */
#define DAC_Trigger_None 0x00u
/* Each trigger value is TEN1 (0x04) plus TSEL1 in bits 3..5. T6_TRGO is 0x04, select 0, and
   Software is 0x3C, select 7. */
#define DAC_Trigger_T6_TRGO 0x04u
#define DAC_Trigger_T8_TRGO 0x0Cu
#define DAC_Trigger_T7_TRGO 0x14u
#define DAC_Trigger_T5_TRGO 0x1Cu
#define DAC_Trigger_T2_TRGO 0x24u
#define DAC_Trigger_T4_TRGO 0x2Cu
#define DAC_Trigger_Ext_IT9 0x34u
#define DAC_Trigger_Software 0x3Cu
/* Wave-generation values 0x40 and 0x80 are the noise and triangle settings; 0 turns wave
   generation off. */
#define DAC_WaveGeneration_None 0x00u
#define DAC_WaveGeneration_Noise 0x40u
#define DAC_WaveGeneration_Triangle 0x80u
#define DAC_LFSRUnmask_Bit0 0x000u
#define DAC_TriangleAmplitude_1 0x000u
#define DAC_OutputBuffer_Enable 0x00u
#define DAC_OutputBuffer_Disable DAC_CR_BOFF1

/* The channel value is a bit shift, so channel 2's control bits are channel 1's moved up by 16. */
#define DAC_Channel_1 0x00u
#define DAC_Channel_2 0x10u /* bit shift of channel 2's control bits */
/* The three alignments are told apart by steps of 4. */
#define DAC_Align_12b_R 0x0u
#define DAC_Align_12b_L 0x4u
#define DAC_Align_8b_R 0x8u

void DAC_DeInit(void);
void DAC_Init(uint32_t channel, const DAC_InitTypeDef* init);
void DAC_StructInit(DAC_InitTypeDef* init);
void DAC_Cmd(uint32_t channel, FunctionalState state);
void DAC_DMACmd(uint32_t channel, FunctionalState state);
void DAC_SoftwareTriggerCmd(uint32_t channel, FunctionalState state);
void DAC_SetChannel1Data(uint32_t align, uint16_t data);
void DAC_SetChannel2Data(uint32_t align, uint16_t data);
/* Gives the output value of the channel named by its channel value. */
uint16_t DAC_GetDataOutputValue(uint32_t channel);

#ifdef __cplusplus
}
#endif

#endif /* PERIPH_DAC_H */
