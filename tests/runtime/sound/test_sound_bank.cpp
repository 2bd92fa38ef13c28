// Clips of the sound bank in SPI flash: lookup, the checks that keep a corrupt
// or erased bank silent, a synthesised bank played sample for sample, and
// numbers spoken digit by digit.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bank_builder.h"
#include "sound_fixture.h"

namespace
{

// The flash address where the runtime looks for the bank.
constexpr uint32_t kBankAddress = 0x330000;
// 180 sectors of 4096 bytes, 737280 bytes in all; clip offsets and sizes are checked against this
// end.
constexpr uint32_t kBankBytes = 180 * 4096;

class BankTest : public SoundTest
{
protected:
    static std::vector<TestClip> smallClips(size_t count)
    {
        std::vector<TestClip> clips(count);
        for (size_t n = 0; n < count; ++n)
        {
            // 256 constant samples of 16 * (n + 1), so each clip has its own level.
            clips[n].samples.assign(256, static_cast<int16_t>(16 * (n + 1)));
        }
        return clips;
    }

    // Clip numbers looked up, from the reads of the bank's offset table.
    static std::vector<uint32_t> clipsLookedUp(uint32_t count)
    {
        std::vector<uint32_t> out;
        for (const PeriphSimNorCommand& r : flashReads())
        {
            // Only 4-byte reads after the count word and inside the table count. The entry for
            // clip n sits at byte 4n, so a read at kBankAddress + 8 means clip 2.
            if (r.address > kBankAddress && r.address < kBankAddress + 4 + 4 * count &&
                r.length == 4)
            {
                out.push_back((r.address - kBankAddress) / 4);
            }
        }
        return out;
    }
};

TEST_F(BankTest, ClipBeyondTheCountPlaysNothingAndLeavesTheSpeaker)
{
    loadFlash(kBankAddress, makeBank(smallClips(3)));
    // Runs once with the speaker off and once with it on, to show that a rejected clip leaves the
    // pin as it was.
    for (bool speakerWasOn : {false, true})
    {
        if (speakerWasOn)
        {
            GPIO_SetBits(GPIOF, GPIO_Pin_5);
        }
        // Clips are numbered from 1, so 0 and any number above the count of 3 are rejected.
        for (uint16_t n : {0, 4, 65535})
        {
            EXPECT_EQ(PlaySpeech(n), 1);
            EXPECT_EQ(InitSpeech(n), 1);
            EXPECT_EQ(speakerOn(), speakerWasOn);
        }
    }
    EXPECT_TRUE(chunks().empty());
    EXPECT_EQ(PlaySpeech(3), 1);
    EXPECT_EQ(chunks(), (std::vector<uint32_t>{256}));
}

TEST_F(BankTest, CorruptOrErasedBankPlaysNothing)
{
    const auto good = makeBank(smallClips(2));
    struct Corruption
    {
        const char* what;
        size_t at;
        uint32_t value;
    };
    // Offset of clip 2, read from the table entry at byte 8: 12 + 44 + 512 = 568 for this bank.
    const uint32_t clip2 = le32(good, 8);
    // Byte 0 is the count, byte 8 clip 2's offset, clip2 + 40 its data-size field, and clip2 and
    // clip2 + 8 its two tag words, each flipped by one bit.
    const Corruption cases[] = {
        {"count larger than the bank can index", 0, kBankBytes / 4},
        {"offset past the bank", 8, kBankBytes},
        {"offset whose header crosses the bank's end", 8, kBankBytes - 40},
        {"offset that wraps around", 8, 0xFFFFFFF0u},
        {"data size past the bank", clip2 + 40, kBankBytes},
        {"data size that wraps around", clip2 + 40, 0xFFFFFFFFu},
        {"not RIFF", clip2, 0x46464952u ^ 1u},
        {"not WAVE", clip2 + 8, 0x45564157u ^ 1u},
    };
    for (const Corruption& c : cases)
    {
        SCOPED_TRACE(c.what);
        periph_sim_dac_clear();
        auto bank = good;
        // Every case patches a fresh copy of the good bank, so only one fault is present at a
        // time.
        putLe32(bank, c.at, c.value);
        loadFlash(kBankAddress, bank);
        EXPECT_EQ(PlaySpeech(2), 1);
        EXPECT_TRUE(chunks().empty());
        EXPECT_FALSE(speakerOn());
    }

    // An erased bank reads the count as 0xFFFFFFFF, yet neither a low nor a high clip number may
    // play.
    loadFlash(kBankAddress, std::vector<uint8_t>(good.size(), 0xFF)); // erased
    EXPECT_EQ(PlaySpeech(1), 1);
    EXPECT_EQ(PlaySpeech(47), 1);
    EXPECT_TRUE(chunks().empty());
}

TEST_F(BankTest, ClipFillingTheBankToItsLastByteStillPlays)
{
    TestClip big;
    // (737280 - 4 - 4 - 44) / 2 = 368614 samples, so the table, header and data end exactly at the
    // bank's last byte.
    big.samples.assign((kBankBytes - 4 - 4 - 44) / 2, 100);
    const auto bank = makeBank({big});
    ASSERT_EQ(bank.size(), kBankBytes);
    loadFlash(kBankAddress, bank);
    EXPECT_EQ(PlaySpeech(1), 1);
    EXPECT_EQ(chunks().size(), 1440u); // 1439 whole chunks and a last one of 460 bytes
    // The last 460 bytes give 230 samples; they are played because 460 is at least 256.
    EXPECT_EQ(chunks().back(), 230u);
    // The final flash read ends exactly at the bank's end and does not go past it.
    EXPECT_EQ(flashReads().back().address + flashReads().back().length, kBankAddress + kBankBytes);
}

TEST_F(BankTest, HeaderRateDoesNotChangeThePlaybackRate)
{
    auto clips = smallClips(1);
    clips[0].rate = 16000;
    // Growing the clip to 1024 samples pads it with zeros, giving 2048 bytes and four chunks of
    // 256.
    clips[0].samples.resize(1024);
    loadFlash(kBankAddress, makeBank(clips));
    EXPECT_EQ(PlaySpeech(1), 1);
    ASSERT_EQ(chunks(), (std::vector<uint32_t>(4, 256)));
    for (size_t i = 0; i < periph_sim_dac_transfer_count(); ++i)
    {
        // 4500 timer counts per sample is the 8000 Hz reload (4500 × 8000 = 36,000,000), not the
        // 16000 in the header.
        EXPECT_EQ(periph_sim_dac_transfer(i).timer_reload, 4500u);
        EXPECT_NEAR(periph_sim_dac_transfer(i).rate_hz, 8000.0, 2.0);
    }
}

TEST_F(BankTest, NumbersAreSpokenDigitByDigit)
{
    // 47 clips, so every clip a spoken number asks for exists.
    loadFlash(kBankAddress, makeBank(smallClips(47)));
    const struct
    {
        uint16_t value;
        std::vector<uint32_t> clips;
    } cases[] = {
        {105, {47, 36, 35, 40}},           {7, {47, 42}},
        {10000, {47, 36, 35, 35, 35, 35}}, {0, {47, 35}},
        {65535, {47, 41, 40, 40, 38, 40}},
    };
    for (const auto& c : cases)
    {
        // Clearing the flash log makes each value's lookups counted on their own.
        periph_sim_nor_clear_commands();
        PlaySensorNum(c.value);
        EXPECT_EQ(clipsLookedUp(47), c.clips) << c.value;
    }
}

std::vector<uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
}

// Samples of clip n as the player puts them out: whole 512-byte chunks, and
// a last chunk only when it holds at least 256 bytes.
std::vector<int16_t> expectedPlayback(const std::vector<uint8_t>& bank, uint32_t n)
{
    // The table entry 4n gives the clip's offset, header byte 40 holds its data size, and samples
    // start 44 bytes in.
    const uint32_t offset = le32(bank, 4 * n);
    const uint32_t bytes = le32(bank, offset + 40);
    // The first chunk, up to 512 bytes, is always played. A later chunk plays only if at least 256
    // bytes remain: 1000 bytes gives 512 + 488, but 700 gives only 512.
    uint32_t played = bytes < 512 ? bytes : 512;
    for (uint32_t start = 512; start < bytes && bytes - start >= 256; start += 512)
    {
        played += std::min<uint32_t>(512, bytes - start);
    }
    std::vector<int16_t> out;
    // A trailing odd byte is dropped because only whole samples are kept.
    for (uint32_t i = 0; i + 1 < played; i += 2)
    {
        out.push_back(static_cast<int16_t>(bank[offset + 44 + i] | bank[offset + 45 + i] << 8));
    }
    return out;
}

TEST_F(BankTest, SynthesisedBankPlaysEachClipSampleForSample)
{
    // TEST_SOUND_BANK names a bank file from the build, which must hold at least 47 clips and fit
    // the flash region.
    const auto bank = readFile(TEST_SOUND_BANK);
    ASSERT_GT(bank.size(), 1000u);
    ASSERT_LE(bank.size(), kBankBytes);
    ASSERT_GE(le32(bank, 0), 47u);
    loadFlash(kBankAddress, bank);

    const std::string wavPath = ::testing::TempDir() + "played_clip.wav";
    for (uint16_t n : {1u, 19u, 26u, 35u, 42u, 47u})
    {
        SCOPED_TRACE(n);
        periph_sim_dac_clear();
        EXPECT_EQ(PlaySpeech(n), 1);
        // Writes the DAC channel-2 output as a 44-byte-header WAV at 8000 Hz, which is then read
        // back and compared.
        ASSERT_EQ(periph_sim_dac_write_wav(2, wavPath.c_str(), 8000), 1);
        const auto wav = readFile(wavPath);
        const auto expected = expectedPlayback(bank, n);
        ASSERT_FALSE(expected.empty());
        ASSERT_EQ(wav.size(), 44 + 2 * expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
        {
            const int16_t got = static_cast<int16_t>(wav[44 + 2 * i] | wav[45 + 2 * i] << 8);
            // The DAC keeps the top 12 bits of each sample.
            ASSERT_EQ(got, static_cast<int16_t>(expected[i] & ~0xF)) << "sample " << i;
        }
    }
    // The temporary WAV is shared by all clips and removed once at the end.
    std::remove(wavPath.c_str());
}

} // namespace
