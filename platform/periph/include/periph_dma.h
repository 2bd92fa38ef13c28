/* DMA1 (7 channels) and DMA2 (5 channels). */
#ifndef PERIPH_DMA_H
#define PERIPH_DMA_H

#include "periph_bits.h"
#include "periph_regs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Addresses are given as integers wide enough for a pointer, e.g.
 * (uintptr_t)&DAC->DHR12R2 or (uintptr_t)buffer; a register known only by
 * its number goes through PERIPH_MAP: (uintptr_t)PERIPH_MAP(0x40007414). */
typedef struct
{
    uintptr_t DMA_PeripheralBaseAddr;
    uintptr_t DMA_MemoryBaseAddr;
    /* DIR 0 reads from the peripheral; DMA_CCR_DIR reads from memory and writes to the peripheral. */
    uint32_t DMA_DIR;
    uint32_t DMA_BufferSize; /* 0..65535 transfers */
    /* PINC and MINC step the peripheral and memory addresses after each transfer when enabled. */
    uint32_t DMA_PeripheralInc;
    uint32_t DMA_MemoryInc;
    uint32_t DMA_PeripheralDataSize;
    uint32_t DMA_MemoryDataSize;
    uint32_t DMA_Mode;
    uint32_t DMA_Priority;
    uint32_t DMA_M2M;
} DMA_InitTypeDef;

#define DMA_DIR_PeripheralSRC 0x0000u
#define DMA_DIR_PeripheralDST DMA_CCR_DIR
#define DMA_PeripheralInc_Disable 0x0000u
#define DMA_PeripheralInc_Enable DMA_CCR_PINC
#define DMA_MemoryInc_Disable 0x0000u
#define DMA_MemoryInc_Enable DMA_CCR_MINC
#define DMA_PeripheralDataSize_Byte 0x0000u
/* The peripheral size field is at bits 8-9: byte 0, half-word 0x100, word 0x200. */
#define DMA_PeripheralDataSize_HalfWord 0x0100u
#define DMA_PeripheralDataSize_Word 0x0200u
#define DMA_MemoryDataSize_Byte 0x0000u
/* The memory size field is at bits 10-11, matching the peripheral sizes shifted by 2. */
#define DMA_MemoryDataSize_HalfWord 0x0400u
#define DMA_MemoryDataSize_Word 0x0800u
#define DMA_Mode_Normal 0x0000u
/* Circular mode is the CCR CIRC bit; normal mode is 0. */
#define DMA_Mode_Circular DMA_CCR_CIRC
#define DMA_Priority_Low 0x0000u
/* Priority is a 2-bit field at bits 12-13: low 0 up to very high 0x3000. */
#define DMA_Priority_Medium 0x1000u
#define DMA_Priority_High 0x2000u
#define DMA_Priority_VeryHigh 0x3000u
#define DMA_M2M_Disable 0x0000u
/* Memory-to-memory mode is the CCR MEM2MEM bit. */
#define DMA_M2M_Enable DMA_CCR_MEM2MEM

#define DMA_IT_TC DMA_CCR_TCIE
#define DMA_IT_HT DMA_CCR_HTIE
#define DMA_IT_TE DMA_CCR_TEIE

/* Flags and interrupt bits: status bit of the channel; DMA2's carry bit 28. */
#define DMA_FLAG_DMA2 0x10000000u
/* DMA1 flags are plain ISR bits for channel n. */
#define DMA1_FLAG_GL(n) DMA_ISR_GIF(n)
#define DMA1_FLAG_TC(n) DMA_ISR_TCIF(n)
#define DMA1_FLAG_HT(n) DMA_ISR_HTIF(n)
#define DMA1_FLAG_TE(n) DMA_ISR_TEIF(n)
/* DMA2 flags add bit 28, so DMA1 and DMA2 flags of the same channel number stay distinct in one
   uint32_t. */
#define DMA2_FLAG_GL(n) (DMA_FLAG_DMA2 | DMA_ISR_GIF(n))
#define DMA2_FLAG_TC(n) (DMA_FLAG_DMA2 | DMA_ISR_TCIF(n))
#define DMA2_FLAG_HT(n) (DMA_FLAG_DMA2 | DMA_ISR_HTIF(n))
#define DMA2_FLAG_TE(n) (DMA_FLAG_DMA2 | DMA_ISR_TEIF(n))
/* Named shortcuts for DMA1 channel 1 and DMA2 channel 4. */
#define DMA1_FLAG_GL1 DMA1_FLAG_GL(1u)
#define DMA1_FLAG_TC1 DMA1_FLAG_TC(1u)
#define DMA1_FLAG_HT1 DMA1_FLAG_HT(1u)
#define DMA1_FLAG_TE1 DMA1_FLAG_TE(1u)
#define DMA2_FLAG_GL4 DMA2_FLAG_GL(4u)
#define DMA2_FLAG_TC4 DMA2_FLAG_TC(4u)
#define DMA2_FLAG_HT4 DMA2_FLAG_HT(4u)
#define DMA2_FLAG_TE4 DMA2_FLAG_TE(4u)
/* The interrupt names equal the flag names, so either can be passed to the flag or IT functions. */
#define DMA1_IT_GL1 DMA1_FLAG_GL1
#define DMA1_IT_TC1 DMA1_FLAG_TC1
#define DMA2_IT_GL4 DMA2_FLAG_GL4
#define DMA2_IT_TC4 DMA2_FLAG_TC4
#define DMA2_IT_HT4 DMA2_FLAG_HT4
#define DMA2_IT_TE4 DMA2_FLAG_TE4

/* Returns the channel to its reset settings. */
void DMA_DeInit(DMA_Channel_TypeDef* channel);
/* Programs a stopped channel; the channel stays disabled. */
void DMA_Init(DMA_Channel_TypeDef* channel, const DMA_InitTypeDef* init);
void DMA_StructInit(DMA_InitTypeDef* init);
void DMA_Cmd(DMA_Channel_TypeDef* channel, FunctionalState state);
void DMA_ITConfig(DMA_Channel_TypeDef* channel, uint32_t it, FunctionalState state);
/* The counter argument is 16 bits, the same 0..65535 range as DMA_BufferSize. */
void DMA_SetCurrDataCounter(DMA_Channel_TypeDef* channel, uint16_t count);
uint16_t DMA_GetCurrDataCounter(DMA_Channel_TypeDef* channel);
FlagStatus DMA_GetFlagStatus(uint32_t flag);
void DMA_ClearFlag(uint32_t flags);
ITStatus DMA_GetITStatus(uint32_t it);
void DMA_ClearITPendingBit(uint32_t it);

#ifdef __cplusplus
}
#endif

#endif /* PERIPH_DMA_H */
