/* What the runtime keeps in the SPI NOR flash, and the erasers of each area.
 * Addresses below the voice area and from the end of the motion area up are
 * not touched. */
#ifndef FLASH_MAP_H
#define FLASH_MAP_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Voice recording: 128 blocks of 512 bytes (the first 64 KiB used). */
#define FLASH_VOICE_BASE 0x300000u
#define FLASH_VOICE_SECTORS 48u
/* The downloaded sound bank. */
#define FLASH_SOUND_BANK_BASE 0x330000u
#define FLASH_SOUND_BANK_SECTORS 180u
/* The motion data block (motion_file.h). */
#define FLASH_MOTION_BASE 0x3E4000u
#define FLASH_MOTION_SECTORS 16u
#define FLASH_MAP_END 0x3F4000u

/* Each erases its area sector by sector, in ascending order; a sound-bank
 * erase is 180 sector erase times. */
void voice_space_clr(void);
void ext_music_space_clr(void);
void ext_motion_file_space_clr(void);

#ifdef __cplusplus
}
#endif

#endif /* FLASH_MAP_H */
