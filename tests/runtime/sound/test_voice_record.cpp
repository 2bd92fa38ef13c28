// Voice recording from a sensor port into the flash's voice area and its echo
// through the DAC, with the LCD texts and the progress bar.
#include <algorithm>
#include <cstring>
#include <vector>

#include "sound_fixture.h"

namespace {

constexpr uint32_t kVoiceArea = 0x300000;
constexpr int kBlocks = 128;
constexpr int kSamples = kBlocks * 256;

class RecordTest : public SoundTest {
protected:
    static std::vector<LcdCall> callsOf(const char *what)
    {
        std::vector<LcdCall> out;
        for (const LcdCall &c : g_lcd) {
            if (c.what == what) {
                out.push_back(c);
            }
        }
        return out;
    }

    static void expectBarWithinItsColumns(int last)
    {
        const auto bars = callsOf("hline");
        ASSERT_FALSE(bars.empty());
        int previous = 0;
        for (const LcdCall &bar : bars) {
            EXPECT_EQ(bar.x, 13);
            EXPECT_EQ(bar.y, 40);
            EXPECT_EQ(bar.value, 0xFF);
            EXPECT_GT(bar.count, previous) << "drawn only when the value grows";
            EXPECT_LE(bar.x + bar.count, 113);
            previous = bar.count;
        }
        EXPECT_EQ(previous, last);
    }
};

// A sawtooth over the whole converter range, loud enough to need clamping.
uint16_t sawtooth(void *context, int channel)
{
    auto *calls = static_cast<std::vector<int> *>(context);
    calls->push_back(channel);
    return static_cast<uint16_t>((calls->size() * 37) % 4096);
}

TEST_F(RecordTest, PortsOutsideOneToTwelveDoNothing)
{
    for (uint8_t port : {0, 13, 255}) {
        for (uint8_t record : {0, 1}) {
            record_voice(port, record);
        }
    }
    EXPECT_TRUE(g_lcd.empty());
    EXPECT_TRUE(g_flash.erases.empty());
    EXPECT_TRUE(g_flash.reads.empty());
    EXPECT_TRUE(chunks().empty());
}

TEST_F(RecordTest, RecordingFillsOneHundredTwentyEightBlocksAndStops)
{
    std::vector<int> conversions;
    periph_sim_set_adc_signal(sawtooth, &conversions);
    GPIO_SetBits(GPIOF, GPIO_Pin_5);
    record_voice(2, 1);

    EXPECT_FALSE(speakerOn());
    ASSERT_EQ(g_flash.erases.size(), 48u);
    for (size_t i = 0; i < 48; ++i) {
        EXPECT_EQ(g_flash.erases[i], kVoiceArea + 4096 * i);
    }
    ASSERT_EQ(g_flash.writes.size(), static_cast<size_t>(kBlocks));
    for (int b = 0; b < kBlocks; ++b) {
        EXPECT_EQ(g_flash.writes[b].address, kVoiceArea + 512u * b);
        EXPECT_EQ(g_flash.writes[b].count, 512u);
    }
    EXPECT_EQ(g_flash.writes.back().address, 0x30FE00u);
    EXPECT_EQ(get_voice_recoder_process_value(), 100);
    EXPECT_TRUE(std::all_of(conversions.begin(), conversions.end(), [](int ch) { return ch == 4; }))
        << "port 2 is ADC channel 4";

    bool clamped = false;
    for (int i = 0; i < kSamples; ++i) {
        const uint16_t sample = g_flash.bytes[kVoiceArea + 2 * i] | g_flash.bytes[kVoiceArea + 2 * i + 1] << 8;
        ASSERT_LE(sample, 0x0FFF) << "sample " << i;
        clamped = clamped || sample == 0x0FFF;
    }
    EXPECT_TRUE(clamped);

    const auto texts = callsOf("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Recording...");
    EXPECT_EQ(texts[0].x, 40);
    EXPECT_EQ(texts[0].y, 4);
    EXPECT_EQ(g_lcd.front().what, "clear");
    expectBarWithinItsColumns(100);

    // Done means done: no sampling timer, no interrupt, no buffer writes.
    EXPECT_FALSE(periph_sim_timer_running(7));
    EXPECT_FALSE(periph_sim_irq_enabled(TIM7_IRQn));
    std::vector<uint16_t> before(hwBuff1, hwBuff1 + 256);
    before.insert(before.end(), hwBuff2, hwBuff2 + 256);
    periph_sim_advance_ms(100);
    std::vector<uint16_t> after(hwBuff1, hwBuff1 + 256);
    after.insert(after.end(), hwBuff2, hwBuff2 + 256);
    EXPECT_EQ(before, after);
    EXPECT_EQ(g_flash.writes.size(), static_cast<size_t>(kBlocks));
}

TEST_F(RecordTest, SamplesAreScaledAndClampedToTwelveBits)
{
    const struct {
        uint16_t conversion;
        uint16_t stored;
    } cases[] = {{0, 0}, {25, 33}, {1000, 1320}, {3102, 4094}, {3103, 4095}, {4095, 4095}};
    for (const auto &c : cases) {
        resetFakeDevices();
        periph_sim_adc_set(3, c.conversion);
        record_voice(1, 1);
        const uint16_t last = g_flash.bytes[0x30FFFE] | g_flash.bytes[0x30FFFF] << 8;
        EXPECT_EQ(last, c.stored) << c.conversion;
    }
}

TEST_F(RecordTest, StopRequestEndsTheRecordingAtOnce)
{
    EXPECT_EQ(voice_recoder(0, 5), 0);
    EXPECT_TRUE(periph_sim_timer_running(7));
    EXPECT_TRUE(periph_sim_irq_enabled(TIM7_IRQn));
    EXPECT_EQ(voice_recoder(1, 5), 1);
    EXPECT_FALSE(periph_sim_timer_running(7));
    EXPECT_FALSE(periph_sim_irq_enabled(TIM7_IRQn));
    periph_sim_advance_ms(100);
    EXPECT_TRUE(g_flash.writes.empty());
}

TEST_F(RecordTest, EchoPlaysExactlyTheRecordedBlocks)
{
    std::vector<uint8_t> area(2 * kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const uint16_t sample = static_cast<uint16_t>((i * 7) & 0x0FFF);
        area[2 * i] = static_cast<uint8_t>(sample);
        area[2 * i + 1] = static_cast<uint8_t>(sample >> 8);
    }
    g_flash.load(kVoiceArea, area);
    record_voice(12, 0);

    EXPECT_EQ(chunks(), std::vector<uint32_t>(kBlocks, 256));
    const auto out = dacSamples();
    ASSERT_EQ(out.size(), static_cast<size_t>(kSamples));
    for (int i = 0; i < kSamples; ++i) {
        ASSERT_EQ(out[i], (i * 7) & 0x0FFF) << "sample " << i;
    }
    EXPECT_EQ(g_flash.reads.back().address, 0x310000u) << "reads one block ahead";
    EXPECT_FALSE(speakerOn());
    EXPECT_EQ(get_voice_echo_process_value(), 100);

    const auto texts = callsOf("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Playing...");
    expectBarWithinItsColumns(100);
}

} // namespace
