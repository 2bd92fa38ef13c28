/* Sound: playback of built-in clips and of the sound bank in SPI flash through
 * the DAC, and voice recording from a sensor port into SPI flash. */
#ifndef WAV_DECODE_H
#define WAV_DECODE_H

#include <stdint.h>

#include "stm32f10x.h"

#ifdef __cplusplus
extern "C" {
#endif

enum
{
    kSoundSamplesPerBuffer = 256,
    kSoundBufferBytes = 2 * kSoundSamplesPerBuffer,
    kSoundSampleRate = 8000,
};

/* The two sample buffers, shared by playback, recording and echo, which never
 * run at the same time. */
extern uint16_t hwBuff1[kSoundSamplesPerBuffer];
extern uint16_t hwBuff2[kSoundSamplesPerBuffer];

/* ---- Playback ---- */
/* Plays clip n of the sound bank to its end; always 1. */
int32_t PlaySpeech(uint16_t n);
uint8_t InitSpeech(uint16_t n);
/* Plays built-in clip n to its end: 0 after playing, 1 when nothing played. */
uint8_t InitSound(uint32_t n, uint8_t unused);
/* Speaks a number digit by digit from the sound bank. */
void PlaySensorNum(uint16_t value);

/* One step of the double-buffered player: 0 while the clip plays, 1 when it
 * has ended or was stopped. `source` is a flash address (from_flash != 0) or
 * a memory address of signed 16-bit samples; `length` is in bytes. */
uint8_t wav_sound_play(uint8_t stop, uintptr_t source, uint32_t length, uint8_t from_flash);
/* Signed 16-bit samples to the DAC's 12-bit offset binary, in place. */
uint16_t* voice_data_convert(uint16_t* samples, uint16_t count);
/* 1 (and the flag cleared) when the DAC transfer has completed. */
uint8_t voice_packet_convert_over(void);
uint8_t check_packet_convert_over(void);

void SP_ON(void);
void SP_OFF(void);
void StopSound(void);
void pcm_sample_rate_config(uint16_t rate);
void dac_sample_rate_config(TIM_TypeDef* timer, uint16_t rate);

/* Interrupt-driven output (started by nothing in the runtime). */
void audio_output_interface_init(void);
void pcm_data_get_ready(void);
void dac_dma_init(const void* buffer, uint16_t count);
void Get_pcm_data(void);
void get_Speech_data(void);

/* ---- Voice recording ---- */
/* Records (record != 0) about four seconds from sensor port 1-12 into the
 * flash, or plays the recording back, with a progress bar on the LCD. */
void record_voice(uint8_t port, uint8_t record);
uint8_t voice_recoder(uint8_t stop, uint8_t port);
uint8_t get_voice_recoder_process_value(void);
uint8_t voice_record_echo(uint8_t stop);
uint8_t get_voice_echo_process_value(void);

#ifdef __cplusplus
}
#endif

#endif /* WAV_DECODE_H */
