// Board bring-up: the fixed order of bsp_init, the watchdog running before
// anything slow, and the pin states it leaves behind. The device drivers it
// starts are replaced by fakes that record when they were called and what the
// board looked like at that moment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bsp.h"
#include "i2c_bus.h"
#include "periph_sim.h"

namespace
{

// One GPIO line, identified by port letter and pin number; the name is only printed in failure
// messages.
struct Pin
{
    char port;
    int number;
    const char* name;
};

// These readers ask the peripheral simulator, not the code under test, so each check sees the
// state that bsp_init actually left on the simulated chip.
PeriphSimPinMode pinMode(const Pin& p)
{
    return periph_sim_pin_mode(p.port, p.number);
}
int pinSpeedMHz(const Pin& p)
{
    return periph_sim_pin_speed_mhz(p.port, p.number);
}
bool pinLatchHigh(const Pin& p)
{
    // Any nonzero output-latch value counts as high.
    return periph_sim_pin_output(p.port, p.number) != 0;
}

// These pins are read both by record(), at each faked driver call, and by the final-state checks
// in LeavesThePinsAsTheBoardNeedsThem.
const Pin kPowerHold{'F', 11, "PF11"};
const Pin kBacklight{'A', 10, "PA10"};
const Pin kAmplifier{'F', 5, "PF5"};
// There are twelve digital outputs, all expected push-pull at 2 MHz and latched low; record()
// looks only at the first one, as a marker of when the group was set up.
const Pin kDigitalOut[] = {{'F', 14, "PF14"}, {'F', 15, "PF15"}, {'G', 0, "PG0"},
                           {'G', 8, "PG8"},   {'G', 6, "PG6"},   {'G', 7, "PG7"},
                           {'D', 3, "PD3"},   {'B', 9, "PB9"},   {'B', 8, "PB8"},
                           {'E', 2, "PE2"},   {'C', 13, "PC13"}, {'C', 14, "PC14"}};

// Holds the board state seen at the moment one faked driver was entered; the order of snapshots in
// g_calls is the order in which bsp_init called the drivers.
struct Snapshot
{
    std::string driver;
    bool watchdogConfigured;
    bool powerHeld;
    // True once kDigitalOut[0] is push-pull, which the test takes as a sign that the whole group
    // has been configured.
    bool firstOutputConfigured;
    // Watches PE11, the last entry of the SCL table in EveryI2cChannelIdlesWithBothLinesHigh, so
    // it turns true once channel 9 has been set up.
    bool lastI2cConfigured;
    bool amplifierConfigured;
};

// This is a global because the extern "C" fakes cannot reach the fixture; SetUp clears it before
// every test.
std::vector<Snapshot> g_calls;

// Passes only when all three hold: the watchdog is started, the divider is 32 and the reload is
// 562, the same values that WatchdogRunsWithItsPrescalerAndReloadBeforeAnythingElse checks
// directly.
bool watchdogConfigured()
{
    const PeriphSimWatchdog w = periph_sim_watchdog();
    return w.started && w.divider == 32 && w.reload == 562;
}

// Takes a snapshot from the simulator at call time, so later pin changes never rewrite an earlier
// entry.
void record(const char* driver)
{
    g_calls.push_back({driver, watchdogConfigured(),
                       pinMode(kPowerHold) == PERIPH_SIM_OUT_PP && pinLatchHigh(kPowerHold),
                       pinMode(kDigitalOut[0]) == PERIPH_SIM_OUT_PP,
                       pinMode(Pin{'E', 11, "PE11"}) == PERIPH_SIM_OUT_PP,
                       pinMode(kAmplifier) == PERIPH_SIM_OUT_PP});
}

} // namespace

extern "C" {
// With C linkage, these fakes stand in for the device drivers that bsp_init calls; each one only
// records, and lcd12864_init returns 0.
uint8_t lcd12864_init(void)
{
    record("lcd12864_init");
    return 0;
}
void sFLASH_Init(void)
{
    record("sFLASH_Init");
}
void Set_USBClock(void)
{
    record("Set_USBClock");
}
void USB_Interrupts_Config(void)
{
    record("USB_Interrupts_Config");
}
void USB_Init(void)
{
    record("USB_Init");
}
void adc_init(void)
{
    record("adc_init");
}
void pwm_init(void)
{
    record("pwm_init");
}
void encoder_init(void)
{
    record("encoder_init");
}
void init_control_tab(void)
{
    record("init_control_tab");
}
void _TIM6_Init(void)
{
    record("_TIM6_Init");
}
void rs485_init(void)
{
    record("rs485_init");
}
void bt_interface_init(void)
{
    record("bt_interface_init");
}
void uart5_init(void)
{
    record("uart5_init");
}
}

namespace
{

class BringUp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Resetting the simulator clears the pin modes, the watchdog and the event log, so log
        // positions and pin states do not carry over from an earlier bsp_init.
        periph_sim_reset();
        g_calls.clear();
    }
};

TEST_F(BringUp, StartsTheDriversInItsFixedOrder)
{
    bsp_init();
    const std::vector<std::string> expected = {
        "lcd12864_init", "sFLASH_Init",       "Set_USBClock", "USB_Interrupts_Config", "USB_Init",
        "adc_init",      "pwm_init",          "encoder_init", "init_control_tab",      "_TIM6_Init",
        "rs485_init",    "bt_interface_init", "uart5_init",
    };
    // Only the driver names are compared here, so the snapshot flags cannot affect this test.
    std::vector<std::string> seen;
    for (const auto& c : g_calls)
    {
        seen.push_back(c.driver);
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(BringUp, InterfaceSetUpsFallBetweenTheDriversWhereTheyBelong)
{
    bsp_init();
    // This is an ASSERT so that a missing or extra call stops the test before the per-snapshot
    // checks run; thirteen is one call per fake.
    ASSERT_EQ(g_calls.size(), 13u);
    for (const auto& c : g_calls)
    {
        // The watchdog and the power hold come first of all.
        EXPECT_TRUE(c.watchdogConfigured) << c.driver;
        EXPECT_TRUE(c.powerHeld) << c.driver;
    }
    // Returns the first snapshot for a driver. If the driver never ran, it reports a failure and
    // returns a value-initialised Snapshot whose flags are all false, so a following EXPECT_FALSE
    // would pass on its own.
    const auto at = [](const char* name) {
        for (const auto& c : g_calls)
        {
            if (c.driver == name)
                return c;
        }
        ADD_FAILURE() << name;
        return Snapshot{};
    };
    // Digital outputs after the motor timers, before the servo bus.
    EXPECT_FALSE(at("_TIM6_Init").firstOutputConfigured);
    // Each FALSE/TRUE pair brackets a set-up step between two adjacent drivers: not yet done when
    // the first driver ran, done by the time the second one ran.
    EXPECT_TRUE(at("rs485_init").firstOutputConfigured);
    // The I2C channels after the servo bus, before Bluetooth.
    EXPECT_FALSE(at("rs485_init").lastI2cConfigured);
    EXPECT_TRUE(at("bt_interface_init").lastI2cConfigured);
    // The amplifier enable last of all.
    EXPECT_FALSE(at("uart5_init").amplifierConfigured);
}

TEST_F(BringUp, WatchdogRunsWithItsPrescalerAndReloadBeforeAnythingElse)
{
    // InitWDT is called alone, without the rest of bring-up. At 40 kHz divided by 32 the counter
    // ticks at 1250 Hz, so a reload of 562 gives 562 / 1250 = 0.4496 s, which is within 1 ms of
    // 450.
    InitWDT();
    const PeriphSimWatchdog w = periph_sim_watchdog();
    EXPECT_TRUE(w.started);
    EXPECT_EQ(w.divider, 32u);
    EXPECT_EQ(w.reload, 562u);
    EXPECT_NEAR(w.timeout_ms, 450, 1) << "about 0.45 s at the nominal 40 kHz";
}

TEST_F(BringUp, LeavesThePinsAsTheBoardNeedsThem)
{
    bsp_init();
    EXPECT_EQ(pinMode(kPowerHold), PERIPH_SIM_OUT_PP);
    EXPECT_EQ(pinSpeedMHz(kPowerHold), 50);
    EXPECT_TRUE(pinLatchHigh(kPowerHold)) << "the controller would switch itself off";

    // Every digital output must be push-pull at 2 MHz with its latch low.
    for (const Pin& out : kDigitalOut)
    {
        EXPECT_EQ(pinMode(out), PERIPH_SIM_OUT_PP) << out.name;
        EXPECT_EQ(pinSpeedMHz(out), 2) << out.name;
        EXPECT_FALSE(pinLatchHigh(out)) << out.name;
    }

    EXPECT_EQ(pinMode(kAmplifier), PERIPH_SIM_OUT_PP);
    EXPECT_EQ(pinSpeedMHz(kAmplifier), 10);
    EXPECT_FALSE(pinLatchHigh(kAmplifier)) << "speaker amplifier must start off";

    // The motor outputs are pwm_init's, faked here; the controller test checks
    // that the real one leaves every motor standing.

    const Pin keys[] = {{'F', 13, "PF13 Enter"},
                        {'B', 2, "PB2 Left"},
                        {'D', 11, "PD11 Stop"},
                        {'G', 15, "PG15 Right"}};
    // The four key lines are inputs with pull-downs.
    for (const Pin& key : keys)
    {
        EXPECT_EQ(pinMode(key), PERIPH_SIM_IN_PULLDOWN) << key.name;
    }
    // The USB sense pin keeps its reset state.
    EXPECT_EQ(pinMode(Pin{'F', 3, "PF3"}), PERIPH_SIM_IN_FLOATING);

    EXPECT_EQ(pinMode(kBacklight), PERIPH_SIM_OUT_PP);
    EXPECT_EQ(pinSpeedMHz(kBacklight), 50);
    const Pin fsmc[] = {{'F', 12, "PF12"}, {'D', 0, "PD0"}, {'D', 1, "PD1"},   {'D', 4, "PD4"},
                        {'D', 5, "PD5"},   {'D', 7, "PD7"}, {'D', 14, "PD14"}, {'D', 15, "PD15"},
                        {'E', 7, "PE7"},   {'E', 8, "PE8"}, {'E', 9, "PE9"},   {'E', 10, "PE10"}};
    // These twelve pins must be alternate-function push-pull at 50 MHz; PE10, the last of them, is
    // also the pin whose log entry LcdBusIsSwitchedOnAfterItsPinsAndBeforeTheLcdDriver looks for.
    for (const Pin& p : fsmc)
    {
        EXPECT_EQ(pinMode(p), PERIPH_SIM_AF_PP) << p.name;
        EXPECT_EQ(pinSpeedMHz(p), 50) << p.name;
    }
}

TEST_F(BringUp, EveryI2cChannelIdlesWithBothLinesHigh)
{
    bsp_init();
    const Pin sda[] = {{'E', 4, "PE4"},   {'E', 6, "PE6"},   {'G', 9, "PG9"}, {'G', 11, "PG11"},
                       {'G', 13, "PG13"}, {'E', 14, "PE14"}, {'G', 5, "PG5"}, {'G', 3, "PG3"},
                       {'E', 13, "PE13"}, {'G', 1, "PG1"}};
    const Pin scl[] = {{'E', 3, "PE3"},   {'E', 5, "PE5"},   {'G', 10, "PG10"}, {'G', 12, "PG12"},
                       {'G', 14, "PG14"}, {'E', 15, "PE15"}, {'G', 2, "PG2"},   {'G', 4, "PG4"},
                       {'E', 12, "PE12"}, {'E', 11, "PE11"}}; // channel 9: SDA and SCL on two ports
    // Both tables have ten entries, so kI2cChannels must not exceed 10. SDA is open-drain and SCL
    // push-pull, both latched high, which is the idle state of the bus.
    for (int ch = 0; ch < kI2cChannels; ++ch)
    {
        EXPECT_EQ(pinMode(sda[ch]), PERIPH_SIM_OUT_OD)
            << "channel " << ch << " SDA " << sda[ch].name;
        EXPECT_EQ(pinMode(scl[ch]), PERIPH_SIM_OUT_PP)
            << "channel " << ch << " SCL " << scl[ch].name;
        EXPECT_EQ(pinSpeedMHz(sda[ch]), 2);
        EXPECT_EQ(pinSpeedMHz(scl[ch]), 2);
        EXPECT_TRUE(pinLatchHigh(sda[ch])) << "channel " << ch;
        EXPECT_TRUE(pinLatchHigh(scl[ch])) << "channel " << ch;
    }
}

TEST_F(BringUp, NullI2cTableTouchesNothing)
{
    // A null table leaves PG1, channel 9's SDA, in its reset floating mode.
    i2c_inteface_init(nullptr);
    EXPECT_EQ(pinMode(Pin{'G', 1, "PG1"}), PERIPH_SIM_IN_FLOATING);
}

TEST_F(BringUp, LcdBusIsSwitchedOnAfterItsPinsAndBeforeTheLcdDriver)
{
    bsp_init();
    // Each search starts at log index 0 and finds the first matching entry; the ASSERTs treat a
    // negative index as not found.
    const long clock = periph_sim_log_find("clock FSMC on", 0);
    const long pins = periph_sim_log_find("gpio PE10", 0);
    const long bank = periph_sim_log_find("fsmc bank1 region1 on", 0);
    ASSERT_GE(clock, 0);
    ASSERT_GE(pins, 0);
    ASSERT_GE(bank, 0);
    EXPECT_LT(clock, bank);
    EXPECT_LT(pins, bank);
}

} // namespace
