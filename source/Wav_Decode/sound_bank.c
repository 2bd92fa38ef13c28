/*
 * Finds a 1-based clip in a sound bank through a caller-supplied read callback, so one parser
 * serves both flash and memory banks. Each count, offset and length is checked against bank_bytes
 * before it is used.
 */
#include "sound_bank.h"

#include <string.h>

enum
{
    kCountBytes = 4,
    kOffsetBytes = 4
};

static uint32_t le32(const uint8_t* p)
{
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

static uint32_t read_u32(SoundBankRead read, void* context, uint32_t offset)
{
    uint8_t bytes[4];
    read(context, offset, bytes, sizeof bytes);
    return le32(bytes);
}

bool sound_bank_find_clip(SoundBankRead read, void* context, uint32_t bank_bytes, uint32_t n,
                          SoundClip* clip)
{
    /* Rejecting banks too small for a count and a header keeps the subtractions below from
       wrapping. */
    if (n == 0 || bank_bytes < kCountBytes + kWavHeaderBytes)
    {
        return false;
    }
    uint32_t count = read_u32(read, context, 0);
    /* The offset table must fit inside the bank; erased flash, which reads all ones, fails here. */
    if (count > (bank_bytes - kCountBytes) / kOffsetBytes || n > count)
    {
        return false;
    }
    /* The offset table follows the 4-byte count, so clip 1's entry is at byte 4. */
    uint32_t offset = read_u32(read, context, kOffsetBytes * n);
    if (offset > bank_bytes - kWavHeaderBytes)
    {
        return false;
    }
    read(context, offset, clip->header, kWavHeaderBytes);
    if (memcmp(clip->header, "RIFF", 4) != 0 || memcmp(clip->header + 8, "WAVE", 4) != 0)
    {
        return false;
    }
    clip->data_offset = offset + kWavHeaderBytes;
    clip->length = le32(clip->header + kWavDataSizeOffset);
    /* Comparing against the bytes that remain, rather than adding offset and length, avoids
       overflow. */
    if (clip->length > bank_bytes - clip->data_offset)
    {
        return false;
    }
    clip->rate = le32(clip->header + kWavRateOffset);
    clip->block_align =
        (int16_t)(clip->header[kWavBlockAlignOffset] | clip->header[kWavBlockAlignOffset + 1] << 8);
    return true;
}
