/*
 * Sets up DMA channels, which are identified by the address of their register block. controller_of
 * maps that address back to DMA1 or DMA2 and a 1-based channel number. It is needed because the
 * interrupt flags live in controller-wide ISR and IFCR registers, with four bits per channel. The
 * flag functions pick the controller from the DMA_FLAG_DMA2 marker bit in the flag value and strip
 * that bit before touching the register. Init and DeInit also pass the channel addresses to
 * PERIPH_DMA_BIND.
 */
#include "stm32f10x.h"

/* DMA_Init touches only these CCR fields, so the enable bit and the interrupt enables stay under
   DMA_Cmd and DMA_ITConfig. */
static const uint32_t kChannelConfigMask = DMA_CCR_DIR | DMA_CCR_CIRC | DMA_CCR_PINC |
                                           DMA_CCR_MINC | DMA_CCR_PSIZE | DMA_CCR_MSIZE |
                                           DMA_CCR_PL | DMA_CCR_MEM2MEM;

/* Controller and channel number (1-based) of a channel block. */
static DMA_TypeDef* controller_of(const DMA_Channel_TypeDef* channel, unsigned* number)
{
    static DMA_Channel_TypeDef* const kDma1[] = {DMA1_Channel1, DMA1_Channel2, DMA1_Channel3,
                                                 DMA1_Channel4, DMA1_Channel5, DMA1_Channel6,
                                                 DMA1_Channel7};
    static DMA_Channel_TypeDef* const kDma2[] = {DMA2_Channel1, DMA2_Channel2, DMA2_Channel3,
                                                 DMA2_Channel4, DMA2_Channel5};
    /* This is a linear search of DMA1's channels, then DMA2's. An unknown pointer returns NULL and
       leaves *number unchanged. */
    for (unsigned i = 0; i < sizeof kDma1 / sizeof kDma1[0]; ++i)
    {
        if (kDma1[i] == channel)
        {
            *number = i + 1u;
            return DMA1;
        }
    }
    for (unsigned i = 0; i < sizeof kDma2 / sizeof kDma2[0]; ++i)
    {
        if (kDma2[i] == channel)
        {
            *number = i + 1u;
            return DMA2;
        }
    }
    return NULL;
}

void DMA_DeInit(DMA_Channel_TypeDef* channel)
{
    unsigned number = 0;
    DMA_TypeDef* dma = controller_of(channel, &number);
    if (dma == NULL)
    {
        return;
    }
    /* The channel is disabled first so that its other registers can be rewritten. */
    PERIPH_CLEAR_BITS(channel->CCR, DMA_CCR_EN);
    PERIPH_WRITE(channel->CCR, 0);
    PERIPH_WRITE(channel->CNDTR, 0);
    PERIPH_WRITE(channel->CPAR, 0);
    PERIPH_WRITE(channel->CMAR, 0);
    PERIPH_DMA_BIND(channel, 0, 0);
    /* Each channel owns four flag bits, so channel 3 clears 0xF << 8. */
    PERIPH_WRITE(dma->IFCR, 0xFu << (4u * (number - 1u)));
}

void DMA_Init(DMA_Channel_TypeDef* channel, const DMA_InitTypeDef* init)
{
    if (channel == NULL || init == NULL)
    {
        return;
    }
    uint32_t config = init->DMA_DIR | init->DMA_Mode | init->DMA_PeripheralInc |
                      init->DMA_MemoryInc | init->DMA_PeripheralDataSize |
                      init->DMA_MemoryDataSize | init->DMA_Priority | init->DMA_M2M;
    PERIPH_MODIFY(channel->CCR, kChannelConfigMask, config);
    /* The count register holds 16 bits, so larger buffer sizes are cut to their low half. */
    PERIPH_WRITE(channel->CNDTR, init->DMA_BufferSize & 0xFFFFu);
    PERIPH_WRITE(channel->CPAR, (uint32_t)init->DMA_PeripheralBaseAddr);
    PERIPH_WRITE(channel->CMAR, (uint32_t)init->DMA_MemoryBaseAddr);
    PERIPH_DMA_BIND(channel, init->DMA_PeripheralBaseAddr, init->DMA_MemoryBaseAddr);
}

void DMA_StructInit(DMA_InitTypeDef* init)
{
    init->DMA_PeripheralBaseAddr = 0;
    init->DMA_MemoryBaseAddr = 0;
    init->DMA_DIR = DMA_DIR_PeripheralSRC;
    init->DMA_BufferSize = 0;
    init->DMA_PeripheralInc = DMA_PeripheralInc_Disable;
    init->DMA_MemoryInc = DMA_MemoryInc_Disable;
    init->DMA_PeripheralDataSize = DMA_PeripheralDataSize_Byte;
    init->DMA_MemoryDataSize = DMA_MemoryDataSize_Byte;
    init->DMA_Mode = DMA_Mode_Normal;
    init->DMA_Priority = DMA_Priority_Low;
    init->DMA_M2M = DMA_M2M_Disable;
}

void DMA_Cmd(DMA_Channel_TypeDef* channel, FunctionalState state)
{
    PERIPH_MODIFY(channel->CCR, DMA_CCR_EN, state == ENABLE ? DMA_CCR_EN : 0u);
}

void DMA_ITConfig(DMA_Channel_TypeDef* channel, uint32_t it, FunctionalState state)
{
    /* Only the transfer-complete, half-transfer and error enable bits can change; other bits in it
       are masked out. */
    PERIPH_MODIFY(channel->CCR, it & (DMA_IT_TC | DMA_IT_HT | DMA_IT_TE),
                  state == ENABLE ? it : 0u);
}

void DMA_SetCurrDataCounter(DMA_Channel_TypeDef* channel, uint16_t count)
{
    PERIPH_WRITE(channel->CNDTR, count);
}

uint16_t DMA_GetCurrDataCounter(DMA_Channel_TypeDef* channel)
{
    return (uint16_t)PERIPH_READ(channel->CNDTR);
}

static DMA_TypeDef* controller_of_flag(uint32_t flag)
{
    /* A flag without the DMA2 marker always refers to DMA1. */
    return (flag & DMA_FLAG_DMA2) ? DMA2 : DMA1;
}

FlagStatus DMA_GetFlagStatus(uint32_t flag)
{
    return (PERIPH_READ(controller_of_flag(flag)->ISR) & flag & ~DMA_FLAG_DMA2) ? SET : RESET;
}

void DMA_ClearFlag(uint32_t flags)
{
    PERIPH_WRITE(controller_of_flag(flags)->IFCR, flags & ~DMA_FLAG_DMA2);
}

ITStatus DMA_GetITStatus(uint32_t it)
{
    /* Interrupt status uses the same bits as the flags, so this forwards to the flag query. */
    return DMA_GetFlagStatus(it) == SET ? SET : RESET;
}

void DMA_ClearITPendingBit(uint32_t it)
{
    DMA_ClearFlag(it);
}
