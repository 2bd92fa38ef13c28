// The sensor modules on the I2C ports, answered by register device models at
// the modules' addresses.
#include <cmath>

#include "sensing_fixture.h"

#include "interrupts.h"
#include "runtime_api.h"

namespace
{

// I2C addresses of the five module models.
constexpr uint8_t kClimate = 0x43, kDistance = 0x55, kRgb = 0x30, kCamera = 0x54, kDisplay = 0x52;

class Modules : public SensingTest
{
protected:
    // Every module on every port, each with its registers cleared.
    void SetUp() override
    {
        SensingTest::SetUp();
        // Every module is placed on every channel, so any port's reading finds a device.
        for (int ch = 0; ch < kI2cChannels; ++ch)
        {
            for (uint8_t address : {kClimate, kDistance, kRgb, kCamera, kDisplay})
            {
                ASSERT_TRUE(periph_sim_i2c_add_device(ch, address));
            }
        }
        periph_sim_i2c_clear_log();
    }
    static uint8_t* regs(uint8_t port, uint8_t address)
    {
        // c_chI2cChannel is indexed from port 2, so only ports 2..11 are valid here.
        return periph_sim_i2c_registers(c_chI2cChannel[port - 2], address);
    }
    static void silence()
    {
        // The reset removes every device model. The bare buses are then attached and the set-up
        // rerun, so every address goes unanswered.
        periph_sim_reset();
        for (int ch = 0; ch < kI2cChannels; ++ch)
        {
            const I2cChannel& c = tI2cResource[ch];
            periph_sim_i2c_attach(portLetter(c.sda_port), pinNumber(c.sda_pin),
                                  portLetter(c.scl_port), pinNumber(c.scl_pin));
        }
        i2c_inteface_init(tI2cResource);
    }
};

TEST_F(Modules, EachUserPortReachesItsOwnChannel)
{
    // Channel for each port 0..11. Ports 0 and 1 have none.
    const int channelOfPort[12] = {-1, -1, 8, 9, 5, 6, 7, 2, 3, 4, 0, 1};
    for (uint8_t port = 2; port <= 11; ++port)
    {
        periph_sim_i2c_clear_log();
        get_ultra_distance(port);
        const auto list = transfers();
        // A distance read is two transfers: a register-select write, then the read.
        ASSERT_EQ(list.size(), 2u) << "port " << int(port);
        EXPECT_EQ(list[0].bus, channelOfPort[port]) << "port " << int(port);
        EXPECT_EQ(list[0].address, kDistance);
    }
}

TEST_F(Modules, ReadingsDecodeTheModulesRegisters)
{
    const uint8_t climate[4] = {55, 3, 23, 7};
    std::copy(climate, climate + 4, regs(4, kClimate));
    // Registers 0 and 1 give humidity as whole part and tenths (55, 3 → 55.3). Registers 2 and 3
    // give temperature the same way (23, 7 → 23.7).
    EXPECT_FLOAT_EQ(get_humidity(4), 55.3f);
    EXPECT_FLOAT_EQ(get_temperature(4), 23.7f);

    regs(7, kDistance)[0] = 0x2C;
    regs(7, kDistance)[1] = 0x01;
    // Distance is little-endian: 0x2C + 0x01·256 = 300. 0xFFFF reads as 65535, so the value is
    // unsigned.
    EXPECT_EQ(get_ultra_distance(7), 300);
    regs(7, kDistance)[0] = 0xFF;
    regs(7, kDistance)[1] = 0xFF;
    EXPECT_EQ(get_ultra_distance(7), 65535);

    regs(11, kCamera)[0] = 5;
    EXPECT_EQ(get_image(11), 5);
}

TEST_F(Modules, SettingsWriteTheModulesLayouts)
{
    EXPECT_EQ(Set_Rgb_Color(3, 10, 20, 30), 1);
    // The colour write puts {8, 1, r, g, b} from register 0.
    EXPECT_EQ(std::vector<uint8_t>(regs(3, kRgb), regs(3, kRgb) + 5),
              (std::vector<uint8_t>{8, 1, 10, 20, 30}));
    EXPECT_EQ(set_disp_normal(9, 0x1234), 1);
    EXPECT_EQ(std::vector<uint8_t>(regs(9, kDisplay), regs(9, kDisplay) + 4),
              (std::vector<uint8_t>{7, 2, 0x34, 0x12}));
    EXPECT_EQ(set_disp_score(9, 3, 250), 1);
    EXPECT_EQ(std::vector<uint8_t>(regs(9, kDisplay), regs(9, kDisplay) + 6),
              (std::vector<uint8_t>{7, 1, 1, 3, 1, 250}));
    for (const auto& t : transfers())
    {
        // This covers every logged transfer, the reads' register selects included.
        EXPECT_EQ(t.bytes[0], 0) << "every module transaction starts at register 0";
    }
}

TEST_F(Modules, SilentModulesReadZeroAndTheCameraItsPreset)
{
    silence();
    EXPECT_EQ(get_temperature(2), 0.0f);
    EXPECT_EQ(get_humidity(2), 0.0f);
    EXPECT_EQ(get_ultra_distance(2), 0);
    // With no answer, get_image returns 18, while the other readers return 0.
    EXPECT_EQ(get_image(2), 18);
    EXPECT_EQ(Set_Rgb_Color(2, 1, 2, 3), 0);
    EXPECT_EQ(set_disp_normal(2, 1), 0);
    EXPECT_EQ(set_disp_score(2, 1, 2), 0);
    EXPECT_EQ(camera_EL_verification(2), 0);
}

TEST_F(Modules, PortsOutsideTheTableCauseNoBusTraffic)
{
    for (uint8_t port : {0, 1, 12, 200})
    {
        EXPECT_EQ(get_temperature(port), 0.0f) << int(port);
        EXPECT_EQ(get_humidity(port), 0.0f) << int(port);
        EXPECT_EQ(get_ultra_distance(port), 0) << int(port);
        EXPECT_EQ(Set_Rgb_Color(port, 1, 1, 1), 0) << int(port);
        EXPECT_EQ(set_disp_normal(port, 1), 0) << int(port);
        EXPECT_EQ(set_disp_score(port, 1, 1), 0) << int(port);
        EXPECT_EQ(camera_EL_verification(port), 0) << int(port);
        // For a port outside the table, get_image returns 255, not 0.
        EXPECT_EQ(get_image(port), 255) << int(port);
    }
    EXPECT_EQ(periph_sim_i2c_transfer_count(), 0u);
}

// The recogniser answers 0xFF ("not yet") a number of times, then its result.
struct Pending
{
    // How many more reads of register 2 answer 0xFF before result is given.
    int notYet;
    uint8_t result;
};

// Read hook called by the device model as a byte is read. It changes only the camera's register 2
// and leaves all other bytes as stored.
void answerLater(void* context, int, uint8_t address, uint8_t reg, uint8_t* value)
{
    auto* p = static_cast<Pending*>(context);
    if (address == kCamera && reg == 2)
    {
        *value = p->notYet-- > 0 ? 0xFF : p->result;
    }
}

TEST_F(Modules, CameraVerificationPollsUntilAnAnswerOrItsTimeOut)
{
    // Each host tick now runs SysTick_Handler, so SystemTimeCnt advances during the busy waits.
    host_kernel_set_tick_isr(SysTick_Handler); // the busy waits advance the millisecond clock
    Pending pending{3, 7};
    periph_sim_i2c_set_read_hook(answerLater, &pending);
    EXPECT_EQ(camera_EL_verification(5), 7);
    size_t answerReads = 0;
    for (const auto& t : transfers())
    {
        // Counts the one-byte register-select writes of register 2, one for each poll.
        answerReads += !t.read && t.count == 1 && t.bytes[0] == 2;
    }
    EXPECT_EQ(answerReads, 4u) << "three times not yet, then the result";

    // A million not-yet answers outlast the time-out, so the call gives up after about 3000 ms.
    // The test allows 100 ms of slack.
    pending = {1000000, 7};
    const uint32_t before = SystemTimeCnt;
    EXPECT_EQ(camera_EL_verification(5), 0);
    EXPECT_GE(SystemTimeCnt - before, 3000u);
    EXPECT_LE(SystemTimeCnt - before, 3100u);
    periph_sim_i2c_set_read_hook(nullptr, nullptr);
}

TEST_F(Modules, SensorOperationWorksOnBusChannels)
{
    // sensor_operation takes a channel, not a port, so the registers are seeded on channel 6
    // directly.
    uint8_t* climate = periph_sim_i2c_registers(6, kClimate);
    climate[0] = 40;
    climate[3] = 9;
    periph_sim_i2c_registers(6, kDistance)[1] = 2;
    periph_sim_i2c_registers(6, kCamera)[0] = 12;

    uint8_t buf[6] = {};
    // Operation 1 reads distance, and buf[1] receives register 1's value.
    EXPECT_EQ(sensor_operation(6, 1, buf), 1);
    EXPECT_EQ(buf[1], 2);
    EXPECT_EQ(sensor_operation(6, 4, buf), 1);
    EXPECT_EQ(buf[0], 12);
    EXPECT_EQ(sensor_operation(6, 6, buf), 1);
    EXPECT_EQ(std::vector<uint8_t>(buf, buf + 4), (std::vector<uint8_t>{40, 0, 0, 9}));
    const uint8_t number[4] = {7, 2, 1, 0};
    EXPECT_EQ(sensor_operation(6, 3, const_cast<uint8_t*>(number)), 1);
    EXPECT_EQ(periph_sim_i2c_registers(6, kDisplay)[1], 2);
    const uint8_t colour[5] = {8, 1, 9, 8, 7};
    EXPECT_EQ(sensor_operation(6, 5, const_cast<uint8_t*>(colour)), 1);
    EXPECT_EQ(periph_sim_i2c_registers(6, kRgb)[4], 7);

    periph_sim_i2c_clear_log();
    // Operations 0 and 7, a null buffer and channels 10 and 255 are all refused before any bus
    // traffic.
    EXPECT_EQ(sensor_operation(6, 0, buf), 0);
    EXPECT_EQ(sensor_operation(6, 7, buf), 0);
    EXPECT_EQ(sensor_operation(6, 1, nullptr), 0);
    EXPECT_EQ(sensor_operation(10, 1, buf), 0);
    EXPECT_EQ(sensor_operation(255, 2, buf), 0);
    EXPECT_EQ(periph_sim_i2c_transfer_count(), 0u);
}

TEST_F(Modules, SensorOperationStepsThroughTheSymbolsAndWrapsAt53)
{
    // Operation 2 needs a matrix on the target channel. This test adds it only to channel 3.
    ASSERT_TRUE(periph_sim_i2c_add_led_matrix(3));
    uint8_t buf[1] = {};
    // 107 calls step through codes 0..52 twice and then wrap to 0 once more.
    for (int i = 0; i < 2 * 53 + 1; ++i)
    {
        ASSERT_EQ(sensor_operation(3, 2, buf), 1);
    }
    const auto shown = frames();
    ASSERT_EQ(shown.size(), 2u * 53 + 1);
    // The fixture's power-on puts the counter at code 0.
    for (size_t i = 0; i < shown.size(); ++i)
    {
        EXPECT_EQ(shown[i].bus, 3);
        EXPECT_EQ(rowsOf(shown[i]), editorSymbols()[i % 53]) << "call " << i;
    }
    EXPECT_EQ(ScreenMode, kScreenSymbol);
}

} // namespace
