// Voice recording from a sensor port into the flash's voice area and its echo
// through the DAC, with the LCD texts and the progress bar on the display model.
#include <algorithm>
#include <vector>

#include "sound_fixture.h"

namespace
{

// 128 blocks of 256 samples, 65536 bytes, filling 0x300000 up to 0x310000.
constexpr uint32_t kVoiceArea = 0x300000;
constexpr int kBlocks = 128;
constexpr int kSamples = kBlocks * 256;

class RecordTest : public SoundTest
{
protected:
    static bool lcdUntouched()
    {
        // No LCD command and no data byte was sent.
        return periph_sim_lcd_command_count() == 0 && periph_sim_lcd_data_writes() == 0;
    }

    // Lit pixels of rows y0..y1 in columns x0..x1.
    static int litIn(int x0, int x1, int y0, int y1)
    {
        int lit = 0;
        for (int y = y0; y <= y1; ++y)
        {
            for (int x = x0; x <= x1; ++x)
            {
                // Bounds are inclusive and each lit pixel adds its value to the count.
                lit += periph_sim_lcd_pixel(x, y);
            }
        }
        return lit;
    }

    // The text on line 4 from x 40, the full bar in columns 13-112 of rows
    // 40-47, and nothing else on the screen.
    static void expectProgressScreen(int textColumns)
    {
        // Rows 32-39 are the fourth 8-row text line, with 6 columns per character.
        EXPECT_GT(litIn(40, 40 + textColumns - 1, 32, 39), 0) << "text on line 4 from x 40";
        // 100 columns by 8 rows, every pixel lit.
        EXPECT_EQ(litIn(13, 112, 40, 47), 100 * 8) << "bar full";
        const int lit = litIn(0, 127, 0, 63);
        // The screen's total must equal text plus bar, so any stray pixel fails.
        EXPECT_EQ(lit, litIn(40, 40 + textColumns - 1, 32, 39) + litIn(13, 112, 40, 47))
            << "nothing outside the text and the bar's columns";
    }

    static uint16_t voiceSample(int index)
    {
        // Samples are stored little-endian, two bytes each, from the start of the voice area.
        const auto bytes = flashBytes(kVoiceArea + 2 * index, 2);
        return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
    }
};

// A sawtooth over the whole converter range, loud enough to need clamping.
uint16_t sawtooth(void* context, int channel)
{
    // The context logs each channel asked for. Values climb by 37 per conversion and wrap at 4096,
    // so they reach the top of the range.
    auto* calls = static_cast<std::vector<int>*>(context);
    calls->push_back(channel);
    return static_cast<uint16_t>((calls->size() * 37) % 4096);
}

TEST_F(RecordTest, PortsOutsideOneToTwelveDoNothing)
{
    // Invalid ports are checked both for recording (1) and for echo (0).
    for (uint8_t port : {0, 13, 255})
    {
        for (uint8_t record : {0, 1})
        {
            record_voice(port, record);
        }
    }
    EXPECT_TRUE(lcdUntouched());
    EXPECT_EQ(periph_sim_nor_command_count(), 0u);
    EXPECT_TRUE(chunks().empty());
}

TEST_F(RecordTest, RecordingFillsOneHundredTwentyEightBlocksAndStops)
{
    std::vector<int> conversions;
    periph_sim_set_adc_signal(sawtooth, &conversions);
    // The speaker is on beforehand, so the check below shows that recording switches it off.
    GPIO_SetBits(GPIOF, GPIO_Pin_5);
    record_voice(2, 1);

    EXPECT_FALSE(speakerOn());
    const auto erases = flashCommands(sFLASH_CMD_SE);
    // 48 sector erases, one 4096-byte sector each, in order from the voice area's start.
    ASSERT_EQ(erases.size(), 48u);
    for (size_t i = 0; i < erases.size(); ++i)
    {
        EXPECT_EQ(erases[i].address, kVoiceArea + 4096 * i);
    }
    const auto programs = flashCommands(sFLASH_CMD_WRITE);
    // 256 page programs of 256 bytes at consecutive addresses.
    ASSERT_EQ(programs.size(), 2u * kBlocks) << "each 512-byte block is two page programs";
    for (size_t i = 0; i < programs.size(); ++i)
    {
        EXPECT_EQ(programs[i].address, kVoiceArea + 256u * i);
        EXPECT_EQ(programs[i].length, 256u);
    }
    // 0x300000 + 127 × 512.
    EXPECT_EQ(programs[2 * kBlocks - 2].address, 0x30FE00u) << "the last block";
    EXPECT_EQ(get_voice_recoder_process_value(), 100);
    EXPECT_TRUE(std::all_of(conversions.begin(), conversions.end(), [](int ch) { return ch == 4; }))
        << "port 2 is ADC channel 4";

    bool clamped = false;
    // Every stored sample stays within 12 bits, and at least one reaches the clamp value 0x0FFF.
    for (int i = 0; i < kSamples; ++i)
    {
        const uint16_t sample = voiceSample(i);
        ASSERT_LE(sample, 0x0FFF) << "sample " << i;
        clamped = clamped || sample == 0x0FFF;
    }
    EXPECT_TRUE(clamped);
    expectProgressScreen(12 * 6); // "Recording..."

    // Done means done: no sampling timer, no interrupt, no buffer writes.
    EXPECT_FALSE(periph_sim_timer_running(7));
    EXPECT_FALSE(periph_sim_irq_enabled(TIM7_IRQn));
    // Both DMA buffers are snapshotted, then 100 ms pass, and they must be unchanged.
    std::vector<uint16_t> before(hwBuff1, hwBuff1 + 256);
    before.insert(before.end(), hwBuff2, hwBuff2 + 256);
    periph_sim_advance_ms(100);
    std::vector<uint16_t> after(hwBuff1, hwBuff1 + 256);
    after.insert(after.end(), hwBuff2, hwBuff2 + 256);
    EXPECT_EQ(before, after);
    EXPECT_EQ(flashCommands(sFLASH_CMD_WRITE).size(), 2u * kBlocks);
}

TEST_F(RecordTest, SamplesAreScaledAndClampedToTwelveBits)
{
    const struct
    {
        uint16_t conversion;
        uint16_t stored;
    } cases[] = {{0, 0}, {25, 33}, {1000, 1320}, {3102, 4094}, {3103, 4095}, {4095, 4095}};
    for (const auto& c : cases)
    {
        // Sets the value seen on ADC channel 3 for port 1; only the last sample of the area is
        // compared.
        periph_sim_adc_set(3, c.conversion);
        record_voice(1, 1);
        EXPECT_EQ(voiceSample(kSamples - 1), c.stored) << c.conversion;
    }
}

TEST_F(RecordTest, StopRequestEndsTheRecordingAtOnce)
{
    // Starting returns 0 with the sampling timer and its interrupt running; a stop request returns
    // 1 and turns both off.
    EXPECT_EQ(voice_recoder(0, 5), 0);
    EXPECT_TRUE(periph_sim_timer_running(7));
    EXPECT_TRUE(periph_sim_irq_enabled(TIM7_IRQn));
    EXPECT_EQ(voice_recoder(1, 5), 1);
    EXPECT_FALSE(periph_sim_timer_running(7));
    EXPECT_FALSE(periph_sim_irq_enabled(TIM7_IRQn));
    periph_sim_advance_ms(100);
    // Stopping before any block filled means nothing is ever programmed.
    EXPECT_TRUE(flashCommands(sFLASH_CMD_WRITE).empty());
}

TEST_F(RecordTest, EchoPlaysExactlyTheRecordedBlocks)
{
    // Samples already within 12 bits, stored little-endian, so the echo can return them unchanged.
    std::vector<uint8_t> area(2 * kSamples);
    for (int i = 0; i < kSamples; ++i)
    {
        const uint16_t sample = static_cast<uint16_t>((i * 7) & 0x0FFF);
        area[2 * i] = static_cast<uint8_t>(sample);
        area[2 * i + 1] = static_cast<uint8_t>(sample >> 8);
    }
    loadFlash(kVoiceArea, area);
    // Port 12 with 0 plays the area back instead of recording.
    record_voice(12, 0);

    // 128 transfers of 256 samples; the values reach the DAC without conversion.
    EXPECT_EQ(chunks(), std::vector<uint32_t>(kBlocks, 256));
    const auto out = dacSamples();
    ASSERT_EQ(out.size(), static_cast<size_t>(kSamples));
    for (int i = 0; i < kSamples; ++i)
    {
        ASSERT_EQ(out[i], (i * 7) & 0x0FFF) << "sample " << i;
    }
    // The last read starts at 0x310000, one block past the area's end.
    EXPECT_EQ(flashReads().back().address, 0x310000u) << "reads one block ahead";
    EXPECT_FALSE(speakerOn());
    EXPECT_EQ(get_voice_echo_process_value(), 100);
    expectProgressScreen(10 * 6); // "Playing..."
}

} // namespace
