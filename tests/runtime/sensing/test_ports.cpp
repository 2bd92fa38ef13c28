// The analog ports read through the DMA-fed scan, the digital outputs, the
// direct key readers, rng, and the text and spoken-number outputs.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "FreeRTOS.h"
#include "host_kernel.h"
#include "task.h"

#include "periph_sim.h"
#include "runtime_api.h"

extern "C" {
// Starts the DMA-fed ADC scan. SetUp calls it after the sim reset so the scan reads the model's
// channels.
void adc_init(void);
extern volatile uint32_t SystemTimeCnt;
}

namespace
{

// PlaySound numbers in call order, and LCD calls written as strings.
std::vector<int32_t> g_clips;
std::vector<std::string> g_lcd;

} // namespace

// The sound bank and the LCD, recorded.
extern "C" int32_t PlaySound(int32_t n)
{
    g_clips.push_back(n);
    // Every clip reports success.
    return 1;
}
extern "C" void LCD_Clear(uint8_t fill)
{
    // Logged as "clear <fill>".
    g_lcd.push_back("clear " + std::to_string(fill));
}
extern "C" void LCD_PutString(uint8_t x, uint8_t line, const char* text, uint8_t inverse)
{
    // Logged as "text x,line <text> <inverse>".
    g_lcd.push_back("text " + std::to_string(x) + "," + std::to_string(line) + " " + text + " " +
                    std::to_string(inverse));
}

namespace
{

// ADC channel of sensor ports 1..12 and of the battery (port 13).
const int kPortChannel[14] = {-1, 3, 4, 6, 15, 8, 9, 14, 7, 10, 11, 12, 13, 2};
// ADC channel of scan slots 1..13.
const int kSlotChannel[14] = {-1, 9, 8, 15, 6, 4, 3, 13, 12, 11, 10, 7, 14, 2};
// ADC channel of the chip's temperature sensor.
constexpr int kTemperatureChannel = 16;

class Ports : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host_kernel_reset();
        periph_sim_reset();
        SystemTimeCnt = 0;
        g_clips.clear();
        g_lcd.clear();
        // Reset first, then start the scan, so no reading survives from an earlier test.
        adc_init();
    }
    void TearDown() override
    {
        host_kernel_reset();
        periph_sim_reset();
    }
    static void allChannels(uint16_t raw)
    {
        // Sets ADC channels 0..17 to the same raw value.
        for (int ch = 0; ch < 18; ++ch)
        {
            periph_sim_adc_set(ch, raw);
        }
    }
};

TEST_F(Ports, EachPortReadsItsOwnPinThroughItsScanSlot)
{
    for (int port = 1; port <= 13; ++port)
    {
        allChannels(0);
        periph_sim_adc_set(kPortChannel[port], 1000);
        for (int other = 0; other <= 13; ++other)
        {
            // Only the port whose pin carries 1000 reads non-zero. Sensor ports scale 1000 to
            // 1320, and the battery (port 13) stays raw.
            const int32_t expected = other != port ? 0 : port == 13 ? 1000 : 1320;
            EXPECT_EQ(KT_AI(other), expected)
                << "port " << other << " with port " << port << " at 1000";
        }
    }
    for (int slot = 1; slot <= 13; ++slot)
    {
        allChannels(0);
        periph_sim_adc_set(kSlotChannel[slot], 1000);
        // AI counts scan slots, not ports. For example, slot 2 is channel 8, the same pin as port
        // 5.
        EXPECT_EQ(AI(slot), slot == 13 ? 1000 : 1320) << "slot " << slot;
    }
    allChannels(3000);
    for (int outside : {-1, 14, 1000, INT_MIN})
    {
        EXPECT_EQ(KT_AI(outside), 0) << outside;
        EXPECT_EQ(switch_state(outside), 0) << outside;
    }
    for (int outside : {0, 14, -5})
    {
        EXPECT_EQ(AI(outside), 0) << outside;
    }
    // _AI(13) returns 0 even while every channel reads 3000.
    EXPECT_EQ(_AI(13), 0) << "the temperature slot is not a port";
}

TEST_F(Ports, SensorPortsScaleToAtMost4000AndTheBatteryStaysRaw)
{
    const struct
    {
        uint16_t raw;
        int32_t scaled;
    } cases[] = {{0, 0},       {19, 0},      {20, 26},     {1000, 1320},
                 {3030, 3999}, {3031, 4000}, {3100, 4000}, {4095, 4000}};
    for (const auto& c : cases)
    {
        allChannels(c.raw);
        EXPECT_EQ(KT_AI(1), c.scaled) << "raw " << c.raw;
        EXPECT_EQ(KT_AI(12), c.scaled) << "raw " << c.raw;
        EXPECT_EQ(KT_AI(13), c.raw) << "battery raw " << c.raw;
        EXPECT_EQ(get_battery(), c.raw);
    }
}

TEST_F(Ports, SwitchesCloseAbove2048OfTheScaledValue)
{
    // raw 1552 scales to 2048, raw 1553 to 2049.
    const struct
    {
        uint16_t raw;
        int32_t closed;
    } cases[] = {{1552, 0}, {1553, 1}, {0, 0}, {4095, 1}};
    for (const auto& c : cases)
    {
        allChannels(c.raw);
        EXPECT_EQ(switch_state(5), c.closed) << "raw " << c.raw;
        EXPECT_EQ(digital_input(2), c.closed) << "slot 2 (port 5), raw " << c.raw;
    }
    allChannels(0);
    periph_sim_adc_set(kPortChannel[5], 4095);
    // Port 5's pin is slot 2, so digital_input(5) reads a different pin.
    EXPECT_EQ(digital_input(5), 0) << "digital_input counts by slot, not by port";
    EXPECT_EQ(digital_input(2), 1);
}

TEST_F(Ports, ChipTemperatureComesFromItsOwnScanSlot)
{
    for (uint16_t raw : {2048, 1760, 2343})
    {
        periph_sim_adc_set(kTemperatureChannel, raw);
        // For example, raw 2048 gives 1.25 V, then (1.43 − 1.25) / 0.0043 + 25 ≈ 66.86, which
        // truncates to 66.
        const double volts = raw * 0.0006103515625;
        EXPECT_EQ(Get_Temperate(), (int32_t)(float)((1.43 - volts) / 0.0043 + 25.0))
            << "raw " << raw;
    }
    periph_sim_adc_set(kTemperatureChannel, 2048);
    EXPECT_EQ(Get_Temperate(), 66);
}

// Bit i is set when output i+1's pin is driven high. Output 1 is PF14 and output 12 is PC14.
int highOutputs()
{
    const struct
    {
        char port;
        int pin;
    } outs[12] = {{'F', 14}, {'F', 15}, {'G', 0}, {'G', 8}, {'G', 6},  {'G', 7},
                  {'D', 3},  {'B', 9},  {'B', 8}, {'E', 2}, {'C', 13}, {'C', 14}};
    int mask = 0;
    for (int i = 0; i < 12; ++i)
    {
        mask |= periph_sim_pin_output(outs[i].port, outs[i].pin) << i;
    }
    return mask;
}

TEST_F(Ports, DigitalOutputsFollowTheirMaskBits)
{
    const struct
    {
        int32_t mask, level, after;
    } steps[] = {
        {0x801, 1, 0x801}, // outputs 1 (PF14) and 12 (PC14)
        {0x001, 0, 0x800}, // output 1 low, 12 untouched
        {0xFFF, 1, 0xFFF},  {0x0F0, 0, 0xF0F},
        {0x7000, 0, 0xF0F}, // bits above output 12 name nothing
        {0x00F, 7, 0xF0F},  // any non-zero level is high
    };
    for (const auto& s : steps)
    {
        setDO(s.mask, s.level);
        EXPECT_EQ(highOutputs(), s.after)
            << "setDO(0x" << std::hex << s.mask << ", " << s.level << ")";
    }
    // _SetDSO counts from 0, so 11 is output 12 (bit 0x800): 0xF0F becomes 0x70F. Indices 12 and
    // −1 change nothing.
    _SetDSO(11, 0);
    EXPECT_EQ(highOutputs(), 0x70F);
    _SetDSO(12, 1);
    _SetDSO(-1, 1);
    EXPECT_EQ(highOutputs(), 0x70F);
}

TEST_F(Ports, KeysReadNowWithTheirOwnPolarity)
{
    // Enter on PF13 is active low. The keys on PB2 and PG15 are active high.
    periph_sim_pin_drive('F', 13, 1); // Enter is pressed when low
    periph_sim_pin_drive('B', 2, 0);
    periph_sim_pin_drive('G', 15, 0);
    for (int key = 0; key <= 4; ++key)
    {
        EXPECT_EQ(button_state(key), 0) << key;
    }
    periph_sim_pin_drive('F', 13, 0);
    periph_sim_pin_drive('B', 2, 1);
    periph_sim_pin_drive('G', 15, 1);
    EXPECT_EQ(button_state(1), 1);
    EXPECT_EQ(button_state(2), 1);
    EXPECT_EQ(button_state(3), 1);
    // Key 4 reads 0 even with every listed pin in its pressed state.
    EXPECT_EQ(button_state(4), 0);
}

int g_ticks;

// Runs once per host tick and pulls Enter low on the fifth tick.
void pressEnterAtTick5()
{
    if (++g_ticks == 5)
    {
        periph_sim_pin_drive('F', 13, 0);
    }
}

TEST_F(Ports, WaitButtonReturnsOnceEnterGoesDown)
{
    periph_sim_pin_drive('F', 13, 1);
    g_ticks = 0;
    host_kernel_set_tick_isr(pressEnterAtTick5);
    // Returns on the tick that Enter goes low, so g_ticks stands at 5.
    wait_button(0);
    EXPECT_EQ(g_ticks, 5);
    wait_button(0); // already down: at once
    EXPECT_EQ(g_ticks, 5);
}

TEST_F(Ports, RngReachesBothBoundsAndNothingOutside)
{
    const struct
    {
        int32_t a, b, low, high;
    } cases[] = {
        {1, 3, 1, 3},
        {5, 1, 1, 5}, // reversed bounds
        {-2, 2, -2, 2},
        {7, 7, 7, 7},
        {INT32_MAX - 1, INT32_MAX, INT32_MAX - 1, INT32_MAX},
        {INT32_MIN, INT32_MIN + 1, INT32_MIN, INT32_MIN + 1},
    };
    for (const auto& c : cases)
    {
        std::set<int32_t> seen;
        for (int i = 0; i < 400; ++i)
        {
            const int32_t r = rng(c.a, c.b);
            ASSERT_GE(r, c.low) << "rng(" << c.a << ", " << c.b << ")";
            ASSERT_LE(r, c.high) << "rng(" << c.a << ", " << c.b << ")";
            seen.insert(r);
        }
        // The size is computed in 64-bit so that ranges at the int32 limits don't overflow. Each
        // such range holds two values.
        EXPECT_EQ(seen.size(), static_cast<size_t>(int64_t(c.high) - c.low + 1))
            << "rng(" << c.a << ", " << c.b << ")";
    }
    std::set<int32_t> wide;
    for (int i = 0; i < 100; ++i)
    {
        wide.insert(rng(INT32_MIN, INT32_MAX));
    }
    // 100 draws over the whole int32 range should almost never repeat.
    EXPECT_GT(wide.size(), 95u) << "the whole range, not a stuck value";
}

TEST_F(Ports, RngDrawsOnWithAStandingClock)
{
    // Reseeding on every call from the same clock would repeat one value.
    std::set<int32_t> seen;
    for (int i = 0; i < 10; ++i)
    {
        // No tick ISR is set and SetUp zeroed SystemTimeCnt, so the clock stays at 0 for all ten
        // draws.
        seen.insert(rng(0, 1000000000));
    }
    EXPECT_GT(seen.size(), 8u);
}

TEST_F(Ports, NumbersAreSpokenDigitByDigitWithoutLeadingZeros)
{
    const struct
    {
        uint16_t value;
        std::vector<int32_t> clips;
    } cases[] = {
        {105, {28, 27, 32}},
        {0, {27}},
        {7, {34}},
        {1001, {28, 27, 27, 28}},
        {10000, {28, 27, 27, 27, 27}},
        {65535, {33, 32, 32, 30, 32}},
    };
    for (const auto& c : cases)
    {
        g_clips.clear();
        read_number(c.value);
        EXPECT_EQ(g_clips, c.clips) << c.value;
    }
}

TEST_F(Ports, TextGoesToAClearedScreenFromTheTopLeft)
{
    // A null string produces no LCD call at all, not even a clear.
    user_printf(nullptr);
    EXPECT_TRUE(g_lcd.empty());
    user_printf("Hello");
    EXPECT_EQ(g_lcd, (std::vector<std::string>{"clear 0", "text 0,0 Hello 0"}));
}

} // namespace
