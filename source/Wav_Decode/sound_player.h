/* The double-buffered player behind wav_sound_play, with the kinds of source
 * it loads chunks from. */
#ifndef SOUND_PLAYER_H
#define SOUND_PLAYER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef enum
{
    kSoundFromMemory,  /* signed 16-bit samples in memory */
    kSoundFromFlash,   /* signed 16-bit samples in SPI flash */
    kSoundFromMemory8, /* unsigned 8-bit samples in memory, widened to 16 bits as they load */
} SoundSourceKind;

/* One player step; `length` counts bytes of 16-bit samples (for 8-bit memory
 * data: twice its byte count). */
uint8_t sound_player_step(uint8_t stop, SoundSourceKind kind, uintptr_t source, uint32_t length);

/* Runs the player over a whole clip. */
void sound_player_run(SoundSourceKind kind, uintptr_t source, uint32_t length);

#ifdef __cplusplus
}
#endif

#endif /* SOUND_PLAYER_H */
