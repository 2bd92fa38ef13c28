/* Interrupt-driven output through DMA2 channel 4/5's interrupt: 8-bit clips go
 * as bytes to the DAC's 8-bit register, 16-bit clips converted to its 12-bit
 * register. */
#include "FreeRTOS.h"

#include "Wav_Decode.h"
#include "board_pins.h"
#include "bsp.h"
#include "interrupts.h"
#include "irq_setup.h"
#include "sound_irq_path.h"
#include "spi_flash.h"

#define DAC_CH2_DATA8_REGISTER 0x4000741Cu

/* s_tState bits */
enum
{
    kRefill = 0x01,
    kStop = 0x02,
    kLastChunk = 0x08,
    kFullChunkSamples = 256,
    kLastChunkMaxBytes = 512,
};

static volatile uint16_t s_tState;
static const uint8_t* p_PCM_Data;
static uint32_t s_remaining;
static int16_t PerSecByte;
/* One buffer of up to 512 bytes: 256 samples of 16 bits or 512 of 8. */
static uint16_t* const pEncode = hwBuff1;

/* A chunk of 256 samples fills the buffer only for 8- and 16-bit samples; a
 * bank header naming wider ones leaves the path disarmed. */
void sound_irq_set_source(const uint8_t* data, uint32_t length, int16_t bytes_per_sample)
{
    p_PCM_Data = data;
    s_remaining = length;
    PerSecByte = bytes_per_sample;
    s_tState = bytes_per_sample >= 1 && bytes_per_sample <= 2 ? kRefill : 0;
}

static int byte_samples(void)
{
    return PerSecByte <= 1;
}

static void dma_setup(const void* buffer, uint16_t count, uint32_t mode)
{
    DMA_InitTypeDef init;
    DMA_StructInit(&init);
    init.DMA_PeripheralBaseAddr =
        (uintptr_t)PERIPH_MAP(byte_samples() ? DAC_CH2_DATA8_REGISTER : DAC_CH2_DATA_REGISTER);
    init.DMA_MemoryBaseAddr = (uintptr_t)buffer;
    init.DMA_DIR = DMA_DIR_PeripheralDST;
    init.DMA_BufferSize = count;
    init.DMA_MemoryInc = DMA_MemoryInc_Enable;
    init.DMA_PeripheralDataSize =
        byte_samples() ? DMA_PeripheralDataSize_Byte : DMA_PeripheralDataSize_HalfWord;
    init.DMA_MemoryDataSize =
        byte_samples() ? DMA_MemoryDataSize_Byte : DMA_MemoryDataSize_HalfWord;
    init.DMA_Mode = mode;
    init.DMA_Priority = DMA_Priority_High;
    DMA_Init(DMA2_Channel4, &init);
}

void audio_output_interface_init(void)
{
    speaker_dac_init();
    dma_setup(0, 0, DMA_Mode_Circular);
    irq_setup(DMA2_Channel4_5_IRQn, 1, 0);
    speaker_dac_start();
}

void dac_dma_init(const void* buffer, uint16_t count)
{
    DMA_Cmd(DMA2_Channel4, DISABLE);
    dma_setup(buffer, count, DMA_Mode_Circular);
    DMA_ITConfig(DMA2_Channel4, DMA_IT_TC, ENABLE);
    DMA_Cmd(DMA2_Channel4, ENABLE);
}

static void ReadDataToBuf(uint8_t* buffer, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
    {
        buffer[i] = p_PCM_Data[i];
    }
    p_PCM_Data += count;
}

static void read_flash_stream(uint8_t* buffer, uint32_t count)
{
    SPI_ReadnByteFromFlash(buffer, (uint16_t)count);
}

/* Loads the next chunk with `load` and starts it; the last chunk is at most
 * 512 bytes, after which the next completion stops the output. */
static void refill(void (*load)(uint8_t*, uint32_t))
{
    uint32_t bytes = (uint32_t)PerSecByte * kFullChunkSamples;
    uint16_t samples = kFullChunkSamples;
    uint16_t state = s_tState;
    if (s_remaining <= kLastChunkMaxBytes)
    {
        bytes = s_remaining;
        samples = (uint16_t)(bytes >> (PerSecByte / 2));
        state |= kLastChunk;
    }
    load((uint8_t*)pEncode, bytes);
    s_remaining -= bytes;
    if (!byte_samples())
    {
        voice_data_convert(pEncode, samples);
    }
    dac_dma_init(pEncode, samples);
    s_tState = (state & kLastChunk) ? kStop : state;
}

static void service(void (*load)(uint8_t*, uint32_t))
{
    if (s_tState & kStop)
    {
        StopSound();
        s_tState = 0;
    }
    else if (s_tState & kRefill)
    {
        refill(load);
    }
}

void Get_pcm_data(void)
{
    service(ReadDataToBuf);
}

void get_Speech_data(void)
{
    service(read_flash_stream);
}

void pcm_data_get_ready(void)
{
    Get_pcm_data();
}

void DMA2_Channel4_5_IRQHandler(void)
{
    if (DMA_GetFlagStatus(DMA2_FLAG_TC4) == RESET)
    {
        return;
    }
    DMA_ClearFlag(DMA2_FLAG_TC4);
    Get_pcm_data();
}
