/* Double-buffered playback: chunks of 256 samples go out of hwBuff1 and
 * hwBuff2 in turn through DMA2 channel 4 to the DAC, paced by TIM7, while the
 * next chunk loads into the other buffer. The caller polls the transfer. */
#include <string.h>

#include "FreeRTOS.h"

#include "Wav_Decode.h"
#include "bsp.h"
#include "sound_player.h"
#include "spi_flash.h"

enum
{
    kIdle = 0,
    kStarting = 1,
    kPlaying = 3,
    kNextChunk = 4,
    kFinished = 5,
    kPageBytes = 256, /* the page counter counts in these */
};

uint16_t hwBuff1[kSoundSamplesPerBuffer];
uint16_t hwBuff2[kSoundSamplesPerBuffer];

static uint8_t s_state = kIdle;
static uint16_t s_page;

uint16_t* voice_data_convert(uint16_t* samples, uint16_t count)
{
    if (samples == NULL)
    {
        return samples;
    }
    for (uint16_t i = 0; i < count; ++i)
    {
        samples[i] = (uint16_t)(((samples[i] >> 4) ^ 0x800u) & 0x0FFFu);
    }
    return samples;
}

uint8_t voice_packet_convert_over(void)
{
    if (DMA_GetFlagStatus(DMA2_FLAG_TC4) == RESET)
    {
        return 0;
    }
    DMA_ClearFlag(DMA2_FLAG_TC4);
    return 1;
}

static void load(SoundSourceKind kind, uintptr_t source, uint32_t start, uint32_t bytes,
                 uint16_t* buffer)
{
    switch (kind)
    {
    case kSoundFromFlash:
        sFLASH_ReadBuffer((uint8_t*)buffer, (uint32_t)(source + start), (uint16_t)bytes);
        break;
    case kSoundFromMemory:
        memcpy(buffer, (const uint8_t*)source + start, bytes);
        break;
    case kSoundFromMemory8:
    {
        const uint8_t* samples = (const uint8_t*)source + start / 2u;
        for (uint32_t i = 0; i < bytes / 2u; ++i)
        {
            buffer[i] = (uint16_t)((samples[i] ^ 0x80u) << 8);
        }
        break;
    }
    }
}

/* Loads the chunk of up to 512 bytes from `start` and converts its samples. */
static void load_chunk(SoundSourceKind kind, uintptr_t source, uint32_t length, uint32_t start,
                       uint16_t* buffer)
{
    if (start >= length)
    {
        return;
    }
    uint32_t bytes = length - start < kSoundBufferBytes ? length - start : kSoundBufferBytes;
    load(kind, source, start, bytes, buffer);
    voice_data_convert(buffer, (uint16_t)(bytes / 2u));
}

static uint8_t finish(void)
{
    SP_OFF();
    s_state = kIdle;
    return 1;
}

static void start(SoundSourceKind kind, uintptr_t source, uint32_t length)
{
    voice_echo_interface_init();
    load_chunk(kind, source, length, 0, hwBuff1);
    load_chunk(kind, source, length, kSoundBufferBytes, hwBuff2);
    /* The player always runs at 8000 samples per second, whatever the header said. */
    pcm_sample_rate_config(kSoundSampleRate);
    SP_ON();
    voice_dac_dma_init(hwBuff1, length >= kSoundBufferBytes ? kSoundSamplesPerBuffer
                                                            : (uint16_t)(length / 2u));
    s_page = 2;
}

/* The chunk the page counter points at plays; the one after it loads. Only a
 * chunk holding at least 256 of the clip's bytes plays after the first. */
static void next_chunk(SoundSourceKind kind, uintptr_t source, uint32_t length)
{
    s_page += 2;
    if (s_page > (length >> 8) + 1u)
    {
        s_state = kFinished;
        return;
    }
    uint32_t chunk_start = (uint32_t)(s_page - 2u) * kPageBytes;
    uint16_t* playing = (s_page % 4u == 2u) ? hwBuff1 : hwBuff2;
    uint16_t* other = playing == hwBuff1 ? hwBuff2 : hwBuff1;
    uint32_t rest = length - chunk_start;
    if (rest < kSoundBufferBytes)
    {
        voice_dac_dma_init(playing, (uint16_t)(rest / 2u));
    }
    else
    {
        voice_dac_dma_init(playing, kSoundSamplesPerBuffer);
        load_chunk(kind, source, length, (uint32_t)s_page * kPageBytes, other);
    }
    s_state = kPlaying;
}

uint8_t sound_player_step(uint8_t stop, SoundSourceKind kind, uintptr_t source, uint32_t length)
{
    if (stop)
    {
        return finish();
    }
    switch (s_state)
    {
    case kIdle:
        s_page = 0;
        s_state = kStarting;
        /* fall through */
    case kStarting:
        if (length < 2)
        {
            return finish(); /* no sample to play */
        }
        start(kind, source, length);
        s_state = kPlaying;
        /* fall through */
    case kPlaying:
        if (!voice_packet_convert_over())
        {
            return 0;
        }
        s_state = kNextChunk;
        /* fall through */
    case kNextChunk:
        next_chunk(kind, source, length);
        return 0;
    case kFinished:
    default:
        return finish();
    }
}

uint8_t wav_sound_play(uint8_t stop, uintptr_t source, uint32_t length, uint8_t from_flash)
{
    return sound_player_step(stop, from_flash ? kSoundFromFlash : kSoundFromMemory, source, length);
}

void sound_player_run(SoundSourceKind kind, uintptr_t source, uint32_t length)
{
    while (!sound_player_step(0, kind, source, length))
    {
        portBUSY_WAIT(); /* the DMA runs on its own; the host simulation moves time on here */
    }
}
