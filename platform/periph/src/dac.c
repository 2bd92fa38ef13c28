/*
 * Configures the two DAC channels, which share one control register. Channel 2's fields sit at a
 * fixed bit offset from channel 1's, and the channel argument is used directly as that shift.
 * Output values go into holding registers chosen by an alignment offset.
 */
#include "stm32f10x.h"

enum
{
    /* The channel config mask covers bits 1 to 11 and leaves bit 0 out, so DAC_Init never changes
       the channel's enable bit. */
    kChannelBits = 0x0FFEu,
    kDhr12R1Offset = 0x08,
    kDhr12R2Offset = 0x14
};

void DAC_DeInit(void)
{
    RCC_APB1PeriphResetCmd(RCC_APB1Periph_DAC, ENABLE);
    RCC_APB1PeriphResetCmd(RCC_APB1Periph_DAC, DISABLE);
}

void DAC_Init(uint32_t channel, const DAC_InitTypeDef* init)
{
    if (init == NULL)
    {
        return;
    }
    uint32_t config = init->DAC_Trigger | init->DAC_WaveGeneration |
                      init->DAC_LFSRUnmask_TriangleAmplitude | init->DAC_OutputBuffer;
    /* Shifting both the mask and the value by the channel moves channel 1's layout onto channel
       2's fields. */
    PERIPH_MODIFY(DAC->CR, kChannelBits << channel, config << channel);
}

void DAC_StructInit(DAC_InitTypeDef* init)
{
    init->DAC_Trigger = DAC_Trigger_None;
    init->DAC_WaveGeneration = DAC_WaveGeneration_None;
    init->DAC_LFSRUnmask_TriangleAmplitude = DAC_LFSRUnmask_Bit0;
    init->DAC_OutputBuffer = DAC_OutputBuffer_Enable;
}

void DAC_Cmd(uint32_t channel, FunctionalState state)
{
    PERIPH_MODIFY(DAC->CR, DAC_CR_EN1 << channel, state == ENABLE ? DAC_CR_EN1 << channel : 0u);
}

void DAC_DMACmd(uint32_t channel, FunctionalState state)
{
    PERIPH_MODIFY(DAC->CR, DAC_CR_DMAEN1 << channel,
                  state == ENABLE ? DAC_CR_DMAEN1 << channel : 0u);
}

void DAC_SoftwareTriggerCmd(uint32_t channel, FunctionalState state)
{
    /* Shifting the channel right by 4 gives the trigger bit index: channel value 0 selects bit 0
       and channel value 16 selects bit 1. */
    uint32_t bit = 1u << (channel >> 4);
    PERIPH_MODIFY(DAC->SWTRIGR, bit, state == ENABLE ? bit : 0u);
}

/* Holding registers: 12-bit right, 12-bit left, 8-bit right, one word apart. */
static volatile uint32_t* holding_register(unsigned first_offset, uint32_t align)
{
    /* The alignment's bits 2 and 3 give a byte step of 0, 4 or 8 from the first holding register.
       For example, 0x08 plus 4 reaches 0x0C. */
    return (volatile uint32_t*)((volatile uint8_t*)DAC + first_offset + (align & 0xCu));
}

void DAC_SetChannel1Data(uint32_t align, uint16_t data)
{
    PERIPH_WRITE(*holding_register(kDhr12R1Offset, align), data);
}

void DAC_SetChannel2Data(uint32_t align, uint16_t data)
{
    PERIPH_WRITE(*holding_register(kDhr12R2Offset, align), data);
}

uint16_t DAC_GetDataOutputValue(uint32_t channel)
{
    return (uint16_t)(channel == DAC_Channel_2 ? PERIPH_READ(DAC->DOR2) : PERIPH_READ(DAC->DOR1));
}
