// The double-buffered player on the simulated DAC: chunking of a clip into
// transfers, sample conversion, stopping, the output rate, and the built-in
// table played by music() and by the interrupt-driven path.
#include <cstdint>
#include <vector>

#include "bank_builder.h"
#include "builtin_clip.h"
#include "sound_fixture.h"
#include "sound_irq_path.h"

namespace
{

using PlayerTest = SoundTest;

// i * 97 - 20000 runs over and wraps the int16 range, so conversions of many different values are
// checked; i = 300 gives 9100.
std::vector<int16_t> ramp(size_t count)
{
    std::vector<int16_t> out(count);
    for (size_t i = 0; i < count; ++i)
    {
        out[i] = static_cast<int16_t>(i * 97 - 20000);
    }
    return out;
}

// Steps the player, a millisecond between steps; 0 when it has not finished
// within a second of virtual time.
uint8_t playFromMemory(const std::vector<int16_t>& samples, uint32_t bytes)
{
    // Returns 1 as soon as a call reports the clip finished. The first argument 0 keeps playing,
    // while 1 stops, as the stop test shows.
    for (int ms = 0; ms < 1000; ++ms)
    {
        if (wav_sound_play(0, reinterpret_cast<uintptr_t>(samples.data()), bytes, 0))
        {
            return 1;
        }
        periph_sim_tick();
    }
    return 0;
}

struct ChunkCase
{
    uint32_t bytes;
    std::vector<uint32_t> transfers;
};

TEST_F(PlayerTest, ClipIsPlayedInChunksOfWholeQuarterKilobytes)
{
    // Chunks are 512 bytes; after the first, one is sent only if at least 256 bytes remain. So 768
    // gives 256 + 128, 1279 drops its last 255 bytes, and 2 bytes give one sample.
    const ChunkCase cases[] = {
        {1000, {256, 244}}, {700, {256}}, {1536, {256, 256, 256}}, {100, {50}},
        {768, {256, 128}},  {512, {256}}, {1279, {256, 256}},      {1280, {256, 256, 128}},
        {2, {1}},
    };
    for (const ChunkCase& c : cases)
    {
        SCOPED_TRACE(c.bytes);
        periph_sim_dac_clear();
        // Rounding up keeps memory behind an odd final byte.
        const auto samples = ramp((c.bytes + 1) / 2);
        EXPECT_EQ(playFromMemory(samples, c.bytes), 1);
        EXPECT_EQ(chunks(), c.transfers);
        EXPECT_FALSE(speakerOn());

        uint32_t played = 0;
        for (size_t i = 0; i < periph_sim_dac_transfer_count(); ++i)
        {
            const PeriphSimDacTransfer t = periph_sim_dac_transfer(i);
            // Transfers alternate between hwBuff1 and hwBuff2, starting with hwBuff1, and timer 7
            // triggers each one.
            EXPECT_EQ(t.memory, reinterpret_cast<uintptr_t>(i % 2 ? hwBuff2 : hwBuff1));
            EXPECT_EQ(t.trigger_timer, 7);
            EXPECT_NEAR(t.rate_hz, 8000.0, 2.0);
            played += t.items;
        }
        const auto out = dacSamples();
        ASSERT_EQ(out.size(), played);
        for (size_t i = 0; i < out.size(); ++i)
        {
            ASSERT_EQ(out[i], dacValue(samples[i])) << "sample " << i;
        }
    }
}

TEST_F(PlayerTest, ClipWithoutAWholeSampleStartsNoTransfer)
{
    // A single byte is less than one sample.
    const std::vector<int16_t> one(1, 1234);
    GPIO_SetBits(GPIOF, GPIO_Pin_5);
    // It returns 1 at once with no transfer and switches the speaker off even though it was on.
    EXPECT_EQ(wav_sound_play(0, reinterpret_cast<uintptr_t>(one.data()), 1, 0), 1);
    EXPECT_TRUE(chunks().empty());
    EXPECT_FALSE(speakerOn());
}

TEST_F(PlayerTest, SamplesBecomeTwelveBitOffsetBinary)
{
    // -32768 gives 0, -1 gives 2047 (0xFFF ^ 0x800), 0 gives 2048, 16 gives 2049 and 32767 gives
    // 4095.
    const int16_t in[] = {-32768, -1, 0, 16, 32767};
    const uint16_t expected[] = {0, 2047, 2048, 2049, 4095};
    uint16_t samples[5];
    for (int i = 0; i < 5; ++i)
    {
        samples[i] = static_cast<uint16_t>(in[i]);
    }
    // Converts in place and returns the same pointer; a null buffer returns null.
    EXPECT_EQ(voice_data_convert(samples, 5), samples);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(samples[i], expected[i]) << in[i];
    }
    EXPECT_EQ(voice_data_convert(nullptr, 5), nullptr);
}

TEST_F(PlayerTest, StopSilencesAndTheNextClipStartsAfresh)
{
    const auto first = ramp(2048);
    const uintptr_t source = reinterpret_cast<uintptr_t>(first.data());
    // 0 means still playing, with the speaker on; a call with 1 then stops the clip and silences
    // it.
    EXPECT_EQ(wav_sound_play(0, source, 4096, 0), 0);
    EXPECT_TRUE(speakerOn());
    EXPECT_EQ(wav_sound_play(1, source, 4096, 0), 1);
    EXPECT_FALSE(speakerOn());

    periph_sim_dac_clear();
    const auto second = ramp(300);
    // After the stop, the new clip starts again at hwBuff1 with its own first sample, not anything
    // left from the stopped one.
    EXPECT_EQ(playFromMemory(second, 600), 1);
    EXPECT_EQ(chunks(), (std::vector<uint32_t>{256}));
    EXPECT_EQ(periph_sim_dac_transfer(0).memory, reinterpret_cast<uintptr_t>(hwBuff1));
    EXPECT_EQ(dacSamples().front(), dacValue(second.front()));
}

TEST_F(PlayerTest, TimerReloadFollowsTheBusClockAndRate)
{
    const struct
    {
        uint16_t rate;
        uint32_t reload;
    } cases[] = {{8000, 4500}, {16000, 2250}, {11025, 3265}, {0, 0}};
    for (const auto& c : cases)
    {
        pcm_sample_rate_config(c.rate);
        EXPECT_EQ(periph_sim_timer_reload(7), c.reload) << c.rate;
    }
}

TEST_F(PlayerTest, BuiltInBeepPlaysWidenedFromEightBits)
{
    // 1048 bytes: 12 bytes and a 44-byte WAV header come before the samples, of which 991 are
    // played.
    ASSERT_EQ(DiVoiceBytes, 1048u);
    EXPECT_EQ(InitSound(1, 1), 0);
    EXPECT_EQ(chunks(), (std::vector<uint32_t>{256, 256, 256, 223}));
    const auto out = dacSamples();
    ASSERT_EQ(out.size(), 991u);
    const uint8_t* data = DiVoice + 12 + 44;
    for (size_t i = 0; i < out.size(); ++i)
    {
        // The 8-bit samples are shifted left 4 to fill the 12-bit DAC.
        ASSERT_EQ(out[i], data[i] << 4) << "sample " << i;
    }
    EXPECT_FALSE(speakerOn());

    periph_sim_dac_clear();
    // Only 1 selects the beep; 0 and 2 return 1 and play nothing.
    EXPECT_EQ(InitSound(0, 1), 1);
    EXPECT_EQ(InitSound(2, 1), 1);
    EXPECT_TRUE(chunks().empty());
}

TEST_F(PlayerTest, InterruptPathRefillsFromItsInterruptAndStopsAtTheEnd)
{
    const uint8_t* data = DiVoice + 12 + 44;
    // 991 bytes with alignment 1, so each DAC item is one 8-bit sample.
    sound_irq_set_source(data, 991, 1);
    audio_output_interface_init();
    pcm_sample_rate_config(8000);
    SP_ON();
    // The order is source, output setup, rate, speaker on, then start. 200 ms covers 991 samples
    // at 8000 Hz, about 124 ms.
    pcm_data_get_ready();
    periph_sim_advance_ms(200);

    // Unlike the memory player, the last transfer takes all 479 remaining samples (991 - 512).
    EXPECT_EQ(chunks(), (std::vector<uint32_t>{256, 256, 479}));
    for (size_t i = 0; i < periph_sim_dac_transfer_count(); ++i)
    {
        EXPECT_EQ(periph_sim_dac_transfer(i).item_bits, 8u);
    }
    const auto out = dacSamples();
    ASSERT_EQ(out.size(), 991u);
    for (size_t i = 0; i < out.size(); ++i)
    {
        ASSERT_EQ(out[i], data[i] << 4) << "sample " << i;
    }
    EXPECT_FALSE(speakerOn());
    // At the end the interrupt path both silences the speaker and stops timer 7.
    EXPECT_FALSE(periph_sim_timer_running(7));
}

TEST_F(PlayerTest, InterruptPathPlaysOnlySamplesItsBufferHolds)
{
    // A bank header names the block alignment; 256 samples wider than 16
    // bits would not fit the 512-byte buffer.
    const std::vector<int16_t> clip = ramp(2048);
    const struct
    {
        int16_t alignment;
        std::vector<uint32_t> transfers;
    } cases[] = {{2, {256, 244}}, {3, {}}, {4, {}}, {0, {}}, {-1, {}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.alignment);
        periph_sim_dac_clear();
        sound_irq_set_source(reinterpret_cast<const uint8_t*>(clip.data()), 1000, c.alignment);
        audio_output_interface_init();
        pcm_sample_rate_config(8000);
        pcm_data_get_ready();
        periph_sim_advance_ms(200);
        EXPECT_EQ(chunks(), c.transfers);
    }
}

} // namespace
