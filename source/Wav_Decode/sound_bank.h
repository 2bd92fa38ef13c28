/* The sound bank layout: a clip count, a table of clip offsets, then clips of
 * a 44-byte RIFF/WAVE header and their sample data. Banks arrive from outside,
 * so every number read from one is checked against the bank's size. */
#ifndef SOUND_BANK_H
#define SOUND_BANK_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum
{
    kWavHeaderBytes = 44,
    kWavRateOffset = 24,
    kWavBlockAlignOffset = 32,
    kWavDataSizeOffset = 40,
};

typedef struct
{
    uint8_t header[kWavHeaderBytes];
    uint32_t data_offset; /* from the start of the bank */
    uint32_t length;      /* data bytes */
    uint32_t rate;
    int16_t block_align; /* bytes per sample */
} SoundClip;

/* Reads count bytes at offset (within the bank) into out. */
typedef void (*SoundBankRead)(void* context, uint32_t offset, uint8_t* out, uint16_t count);

/* Finds clip n (1-based) of a bank of bank_bytes bytes. False, with nothing
 * played, for n 0 or above the count, a count, offset or length that does not
 * fit the bank (an erased bank included), or a header that is not RIFF/WAVE. */
bool sound_bank_find_clip(SoundBankRead read, void* context, uint32_t bank_bytes, uint32_t n,
                          SoundClip* clip);

#ifdef __cplusplus
}
#endif

#endif /* SOUND_BANK_H */
