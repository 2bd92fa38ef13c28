// Sound banks made in tests: a count, an offset table, then RIFF/WAVE clips.
#ifndef BANK_BUILDER_H
#define BANK_BUILDER_H

#include <cstdint>
#include <cstring>
#include <vector>

// One mono clip for makeBank: 16-bit samples and the rate written into its WAV header; the player
// tests show the rate does not change playback.
struct TestClip
{
    std::vector<int16_t> samples;
    uint32_t rate = 8000;
};

// Overwrites four bytes in place, low byte first, so the vector must already reach at + 4;
// 0x12345678 becomes 78 56 34 12.
inline void putLe32(std::vector<uint8_t>& out, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
    {
        out[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

inline uint32_t le32(const std::vector<uint8_t>& in, size_t at)
{
    // Only the top byte is widened to uint32_t before its shift, so shifting it by 24 cannot
    // overflow into the sign bit of int.
    return in[at] | in[at + 1] << 8 | in[at + 2] << 16 | static_cast<uint32_t>(in[at + 3]) << 24;
}

inline std::vector<uint8_t> wavHeader(uint32_t rate, uint16_t blockAlign, uint32_t dataBytes)
{
    std::vector<uint8_t> h(44, 0);
    std::memcpy(h.data(), "RIFF", 4);
    // The RIFF size counts everything after its own field, the 36 remaining header bytes plus the
    // data.
    putLe32(h, 4, 36 + dataBytes);
    std::memcpy(h.data() + 8, "WAVEfmt ", 8);
    putLe32(h, 16, 16);
    // Format 1 (PCM) at byte 20 and one channel at byte 22; the byte rate and the bits per sample
    // both follow from blockAlign.
    h[20] = 1;
    h[22] = 1;
    putLe32(h, 24, rate);
    putLe32(h, 28, rate * blockAlign);
    h[32] = static_cast<uint8_t>(blockAlign);
    h[34] = static_cast<uint8_t>(8 * blockAlign);
    std::memcpy(h.data() + 36, "data", 4);
    putLe32(h, 40, dataBytes);
    return h;
}

inline std::vector<uint8_t> makeBank(const std::vector<TestClip>& clips)
{
    // The count word and one offset word per clip come first, zero-filled, before any clip is
    // appended.
    std::vector<uint8_t> bank(4 + 4 * clips.size(), 0);
    putLe32(bank, 0, static_cast<uint32_t>(clips.size()));
    for (size_t n = 0; n < clips.size(); ++n)
    {
        // Each offset is absolute from the start of the bank, taken before the clip is appended;
        // with 3 clips of 256 samples the offsets are 16, 572 and 1128.
        putLe32(bank, 4 + 4 * n, static_cast<uint32_t>(bank.size()));
        const auto header =
            wavHeader(clips[n].rate, 2, static_cast<uint32_t>(2 * clips[n].samples.size()));
        bank.insert(bank.end(), header.begin(), header.end());
        for (int16_t s : clips[n].samples)
        {
            bank.push_back(static_cast<uint8_t>(s));
            bank.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
        }
    }
    return bank;
}

// What the DAC puts out for a signed 16-bit sample.
inline uint16_t dacValue(int16_t s)
{
    // Keeps the top 12 bits and flips their sign bit to offset binary: 0 gives 0x800, -1 gives
    // 0x7FF, 16 gives 0x801.
    return static_cast<uint16_t>(((static_cast<uint16_t>(s) >> 4) ^ 0x800u) & 0xFFFu);
}

#endif
