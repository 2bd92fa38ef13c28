/* Clip start for the sound bank in SPI flash and for the built-in table,
 * the speaker amplifier switch and the output rate. */
#include <string.h>

#include "Wav_Decode.h"
#include "board_pins.h"
#include "builtin_clip.h"
#include "flash_map.h"
#include "sound_bank.h"
#include "sound_irq_path.h"
#include "sound_player.h"
#include "spi_flash.h"

/* The bank size is passed as bank_bytes, so every count, offset and length read from the flash
   must fit inside the bank region. */
#define SOUND_BANK_BYTES (FLASH_SOUND_BANK_SECTORS * sFLASH_SECTOR_SIZE)

enum
{
    kPlaySpeechIdle = 0,
    kPlaySpeechPlaying = 1,
    /* Digit d plays clip kDigitZeroClip + d, so digits 0 to 9 are clips 35 to 44; clip 47 plays
       before the first digit. */
    kNumberIntroClip = 47,
    kDigitZeroClip = 35,
};

/* Values of the clip being started. */
static uint8_t wHeader[kWavHeaderBytes];
/* Kept from the clip header. PerSecByte holds the header's block align in bytes per sample, and a
   value of 1 or less selects 8-bit loading. */
static uint32_t Length;
static int16_t PerSecByte;

static uint8_t s_play_speech_state;
static uint16_t s_play_speech_page;

void SP_ON(void)
{
    GPIO_SetBits(AMP_ENABLE_PORT, AMP_ENABLE_PIN);
}

void SP_OFF(void)
{
    GPIO_ResetBits(AMP_ENABLE_PORT, AMP_ENABLE_PIN);
}

void StopSound(void)
{
    SP_OFF();
    /* Pacing and the completion interrupt stop along with the amplifier, so no further DMA refill
       starts. */
    TIM_Cmd(TIM7, DISABLE);
    DMA_ITConfig(DMA2_Channel4, DMA_IT_TC, DISABLE);
}

uint8_t check_packet_convert_over(void)
{
    return voice_packet_convert_over();
}

void dac_sample_rate_config(TIM_TypeDef* timer, uint16_t rate)
{
    RCC_ClocksTypeDef clocks;
    RCC_GetClocksFreq(&clocks);
    TIM_TimeBaseInitTypeDef base;
    TIM_TimeBaseStructInit(&base);
    base.TIM_Prescaler = 1;
    base.TIM_CounterMode = TIM_CounterMode_Up;
    /* The period is PCLK1 divided by the rate; with PCLK1 at 36 MHz and rate 8000 that gives 4500.
       A rate of 0 gives period 0 instead of dividing by zero. */
    base.TIM_Period = rate == 0 ? 0 : (uint16_t)(clocks.PCLK1_Frequency / rate);
    base.TIM_ClockDivision = TIM_CKD_DIV1;
    TIM_TimeBaseInit(timer, &base);
}

void pcm_sample_rate_config(uint16_t rate)
{
    dac_sample_rate_config(TIM7, rate);
}

/* The streaming address is shared: held from setting it to the last read. */
static void read_flash_bank(void* context, uint32_t offset, uint8_t* out, uint16_t count)
{
    (void)context;
    sFLASH_Lock();
    SPI_SetFlashAddress(FLASH_SOUND_BANK_BASE + offset);
    SPI_ReadnByteFromFlash(out, count);
    sFLASH_Unlock();
}

static void read_builtin(void* context, uint32_t offset, uint8_t* out, uint16_t count)
{
    (void)context;
    memcpy(out, DiVoice + offset, count);
}

static void keep_clip(const SoundClip* clip)
{
    memcpy(wHeader, clip->header, sizeof wHeader);
    Length = clip->length;
    PerSecByte = clip->block_align;
}

uint8_t InitSpeech(uint16_t n)
{
    SoundClip clip;
    /* A missing or malformed clip returns 1, the same value as a played one. */
    if (!sound_bank_find_clip(read_flash_bank, NULL, SOUND_BANK_BYTES, n, &clip))
    {
        return 1;
    }
    keep_clip(&clip);
    /* start() in the player sets the rate back to 8000, so this header rate holds only until
       playback begins. */
    pcm_sample_rate_config((uint16_t)clip.rate);
    SP_ON();
    /* Clip offsets are relative to the bank, so the bank base is added. The call blocks until the
       clip ends. */
    sound_player_run(kSoundFromFlash, FLASH_SOUND_BANK_BASE + clip.data_offset, Length);
    return 1;
}

int32_t PlaySpeech(uint16_t n)
{
    s_play_speech_state = kPlaySpeechPlaying;
    s_play_speech_page = 0;
    InitSpeech(n);
    s_play_speech_state = kPlaySpeechIdle;
    return 1;
}

/* The built-in table may hold 8-bit clips: those are widened to 16 bits as
 * they load, so they play through the same player as the bank. */
uint8_t InitSound(uint32_t n, uint8_t unused)
{
    (void)unused;
    SoundClip clip;
    if (!sound_bank_find_clip(read_builtin, NULL, DiVoiceBytes, n, &clip))
    {
        return 1;
    }
    keep_clip(&clip);
    const uint8_t* data = DiVoice + clip.data_offset;
    sound_irq_set_source(data, Length, PerSecByte);
    pcm_sample_rate_config((uint16_t)clip.rate);
    SP_ON();
    /* The player counts bytes of 16-bit samples, so an 8-bit clip's length is doubled: a 1000-byte
       clip becomes 2000, which is 1000 samples. */
    if (PerSecByte <= 1)
    {
        sound_player_run(kSoundFromMemory8, (uintptr_t)data, 2u * Length);
    }
    else
    {
        sound_player_run(kSoundFromMemory, (uintptr_t)data, Length);
    }
    /* 0 here means played; 1 means no clip was found. */
    return 0;
}

void PlaySensorNum(uint16_t value)
{
    static const uint16_t kPlaces[] = {10000, 1000, 100, 10};
    PlaySpeech(kNumberIntroClip);
    int spoken = 0;
    /* Leading zeros are skipped, but once a digit is spoken every later zero is spoken too. For
       example, 305 plays clips 38, 35 and 40. */
    for (unsigned i = 0; i < sizeof kPlaces / sizeof kPlaces[0]; ++i)
    {
        uint16_t digit = (uint16_t)(value / kPlaces[i] % 10u);
        if (digit != 0 || spoken)
        {
            PlaySpeech((uint16_t)(kDigitZeroClip + digit));
            spoken = 1;
        }
    }
    /* The units digit is always spoken, so a value of 0 still says clip 35. */
    PlaySpeech((uint16_t)(kDigitZeroClip + value % 10u));
}
