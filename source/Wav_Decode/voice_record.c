/* Voice recording: TIM7's interrupt samples a sensor port with ADC2 at 8000
 * per second into hwBuff1 and hwBuff2 in turn; the recorder writes each full
 * buffer to the voice area of the SPI flash. The echo streams it back. */
#include "FreeRTOS.h"

#include "Wav_Decode.h"
#include "board_pins.h"
#include "bsp.h"
#include "interrupts.h"
#include "flash_map.h"
#include "lcd.h"
#include "spi_flash.h"

enum
{
    kIdle = 0,
    kStarting = 1,
    kWaiting = 2,
    kPlaying = 3,
    kFinished = 5,
    kRecordBlocks = 128,
    kEchoLastPage = 2 * kRecordBlocks, /* the page counter counts 256 bytes */
    kPageBytes = 256,
    kMaxSample = 0x0FFF,
    kBarX = 13,
    kBarY = 40,
    kTextX = 40,
    kTextLine = 4,
};

/* Recorder, shared with the sampling interrupt. */
static uint8_t s_record_state = kIdle;
static uint16_t s_buffer_index;
static uint16_t* volatile s_hwPtr = hwBuff1;
static volatile uint16_t s_hwIndex;
static volatile uint8_t s_chStartSampleFlag;
static volatile uint8_t schStopSampleFlag;
static volatile uint8_t s_chSampleFlag;

/* Echo */
static uint8_t s_echo_state = kIdle;
static uint16_t s_hwPageIndex;

/* A loud input would otherwise exceed 12 bits and wrap at the DAC. */
static uint16_t scaled_sample(uint16_t conversion)
{
    uint32_t sample = (uint32_t)conversion * 33u / 25u;
    return (uint16_t)(sample > kMaxSample ? kMaxSample : sample);
}

void TIM7_IRQHandler(void)
{
    if (TIM_GetITStatus(TIM7, TIM_IT_Update) == RESET)
    {
        return;
    }
    TIM_ClearITPendingBit(TIM7, TIM_IT_Update);
    if (s_chStartSampleFlag)
    {
        s_hwPtr[s_hwIndex] = scaled_sample(ADC_GetConversionValue(ADC2));
        if (++s_hwIndex >= kSoundSamplesPerBuffer)
        {
            schStopSampleFlag = 1;
            s_chStartSampleFlag = 0;
            s_hwIndex = 0;
        }
    }
    ADC_SoftwareStartConvCmd(ADC2, ENABLE);
    s_chSampleFlag = 1;
}

static void stop_sampling(void)
{
    s_chStartSampleFlag = 0;
    TIM_DeInit(TIM7);
    voice_recoder_timer_deinit();
}

static void start_recording(uint8_t port)
{
    SP_OFF();
    voice_space_clr();
    voice_record_interface_init(ADC2, port);
    s_hwPtr = hwBuff1;
    s_hwIndex = 0;
    schStopSampleFlag = 0;
    voice_recoder_timer_init(TIM7, kSoundSampleRate);
    s_chStartSampleFlag = 1;
}

/* A full buffer: sampling goes on in the other one while this one is written. */
static uint8_t store_full_buffer(void)
{
    ++s_buffer_index;
    uint16_t* full = (s_buffer_index % 2u) ? hwBuff1 : hwBuff2;
    if (s_buffer_index < kRecordBlocks)
    {
        s_hwPtr = (s_buffer_index % 2u) ? hwBuff2 : hwBuff1;
        schStopSampleFlag = 0;
        s_chStartSampleFlag = 1;
    }
    else
    {
        /* The recording is complete: nothing may sample into the buffers any more. */
        stop_sampling();
        schStopSampleFlag = 0;
    }
    sFLASH_WriteBuffer((const uint8_t*)full,
                       FLASH_VOICE_BASE + kSoundBufferBytes * (uint32_t)(s_buffer_index - 1u),
                       kSoundBufferBytes);
    if (s_buffer_index >= kRecordBlocks)
    {
        s_record_state = kIdle;
        return 1;
    }
    return 0;
}

uint8_t voice_recoder(uint8_t stop, uint8_t port)
{
    if (stop)
    {
        s_record_state = kIdle;
        stop_sampling();
        return 1;
    }
    switch (s_record_state)
    {
    case kIdle:
        s_buffer_index = 0;
        s_record_state = kStarting;
        /* fall through */
    case kStarting:
        start_recording(port);
        s_record_state = kWaiting;
        /* fall through */
    case kWaiting:
    default:
        if (!s_chSampleFlag)
        {
            return 0;
        }
        s_chSampleFlag = 0;
        if (!schStopSampleFlag)
        {
            return 0;
        }
        return store_full_buffer();
    }
}

uint8_t get_voice_recoder_process_value(void)
{
    return (uint8_t)(s_buffer_index * 200u / 256u);
}

static void echo_start(void)
{
    voice_echo_interface_init();
    sFLASH_ReadBuffer((uint8_t*)hwBuff1, FLASH_VOICE_BASE, kSoundBufferBytes);
    sFLASH_ReadBuffer((uint8_t*)hwBuff2, FLASH_VOICE_BASE + kSoundBufferBytes, kSoundBufferBytes);
    pcm_sample_rate_config(kSoundSampleRate);
    SP_ON();
    voice_dac_dma_init(hwBuff1, kSoundSamplesPerBuffer);
    s_hwPageIndex = 2;
}

/* Plays the block the page counter points at and reads the one after it. */
static void echo_next_block(void)
{
    s_hwPageIndex += 2;
    if (s_hwPageIndex > kEchoLastPage)
    {
        s_echo_state = kFinished;
        return;
    }
    uint16_t* playing = (s_hwPageIndex % 4u == 2u) ? hwBuff1 : hwBuff2;
    uint16_t* other = playing == hwBuff1 ? hwBuff2 : hwBuff1;
    voice_dac_dma_init(playing, kSoundSamplesPerBuffer);
    sFLASH_ReadBuffer((uint8_t*)other, FLASH_VOICE_BASE + kPageBytes * (uint32_t)s_hwPageIndex,
                      kSoundBufferBytes);
}

uint8_t voice_record_echo(uint8_t stop)
{
    if (stop || s_echo_state == kFinished)
    {
        SP_OFF();
        s_echo_state = kIdle;
        return 1;
    }
    if (s_echo_state == kIdle)
    {
        s_hwPageIndex = 0;
        echo_start();
        s_echo_state = kPlaying;
    }
    if (voice_packet_convert_over())
    {
        echo_next_block();
    }
    return 0;
}

uint8_t get_voice_echo_process_value(void)
{
    return (uint8_t)(s_hwPageIndex * 100u / 256u);
}

/* Runs one recorder or echo to its end, growing the bar with its progress. */
static void run_with_progress(uint8_t (*step)(uint8_t), uint8_t (*progress)(void))
{
    uint8_t drawn = 0;
    for (;;)
    {
        uint8_t done = step(0);
        uint8_t value = progress();
        if (value != drawn)
        {
            drawn = value;
            LCD_FastDramHline(kBarX, kBarY, value, 0xFF);
        }
        if (done)
        {
            return;
        }
        portBUSY_WAIT();
    }
}

static uint8_t s_record_port;
static uint8_t record_step(uint8_t stop)
{
    return voice_recoder(stop, s_record_port);
}

void record_voice(uint8_t port, uint8_t record)
{
    if (port == 0 || port > kSensorPorts)
    {
        return;
    }
    LCD_Clear(0);
    if (record)
    {
        LCD_PutString(kTextX, kTextLine, "Recording...", 0);
        s_record_port = port;
        run_with_progress(record_step, get_voice_recoder_process_value);
    }
    else
    {
        LCD_PutString(kTextX, kTextLine, "Playing...", 0);
        run_with_progress(voice_record_echo, get_voice_echo_process_value);
    }
}
