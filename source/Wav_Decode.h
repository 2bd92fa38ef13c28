/* Sound playback: built-in clips and the sound bank in SPI flash. */
#ifndef WAV_DECODE_H
#define WAV_DECODE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Plays built-in clip n to its end: 0 after playing, 1 when nothing played. */
uint8_t InitSound(uint32_t n, uint8_t unused);
/* Plays clip n of the sound bank to its end; always 1. */
uint8_t InitSpeech(uint16_t n);

#ifdef __cplusplus
}
#endif

#endif /* WAV_DECODE_H */
