/* The sound table built into the firmware, in the sound bank layout. */
#ifndef BUILTIN_CLIP_H
#define BUILTIN_CLIP_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

extern const uint8_t DiVoice[];
extern const uint32_t DiVoiceBytes;

#ifdef __cplusplus
}
#endif

#endif /* BUILTIN_CLIP_H */
