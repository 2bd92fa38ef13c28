// The software I2C bus against a device model that follows the lines bit by
// bit: transactions, chunking, acknowledges and clean start/stop timing.
#include <numeric>

#include "sensing_fixture.h"

namespace
{

// The device model sits only on channel 4. Other channels have no device at this address.
constexpr uint8_t kDevice = 0x3A;
constexpr int kChannel = 4;

class I2cBus : public SensingTest
{
protected:
    void SetUp() override
    {
        SensingTest::SetUp();
        // Only the device on kChannel is added here. The fixture's own set-up traffic is dropped
        // from the log.
        ASSERT_TRUE(periph_sim_i2c_add_device(kChannel, kDevice));
        periph_sim_i2c_clear_log();
    }
    const I2cChannel* channel() const { return &tI2cResource[kChannel]; }
    // Points straight into the model's register file, so tests can seed it before a read or check
    // it after a write.
    uint8_t* registers() const { return periph_sim_i2c_registers(kChannel, kDevice); }
};

TEST_F(I2cBus, PowerUpLeavesEveryBusIdleWithoutAStart)
{
    // SetUp ran the bus set-up: no device may have seen a transfer begin.
    for (int ch = 0; ch < kI2cChannels; ++ch)
    {
        const I2cChannel& c = tI2cResource[ch];
        // Idle state after init: SDA is open-drain, SCL is push-pull, and both lines are high.
        EXPECT_EQ(periph_sim_pin_mode(portLetter(c.sda_port), pinNumber(c.sda_pin)),
                  PERIPH_SIM_OUT_OD);
        EXPECT_EQ(periph_sim_pin_mode(portLetter(c.scl_port), pinNumber(c.scl_pin)),
                  PERIPH_SIM_OUT_PP);
        EXPECT_EQ(periph_sim_pin_level(portLetter(c.sda_port), pinNumber(c.sda_pin)), 1);
        EXPECT_EQ(periph_sim_pin_level(portLetter(c.scl_port), pinNumber(c.scl_pin)), 1);
    }
    // Starts again with only one bus attached, on E4/E3, and reruns the set-up. An empty log shows
    // that init alone produces no start condition.
    periph_sim_reset();
    ASSERT_EQ(periph_sim_i2c_attach('E', 4, 'E', 3), 0);
    i2c_inteface_init(tI2cResource);
    EXPECT_EQ(periph_sim_i2c_transfer_count(), 0u);
}

TEST_F(I2cBus, EightBytesGoOutInOneTransaction)
{
    const uint8_t data[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Arguments: channel, device address, register-width flag (0 for one byte), register, count,
    // data. The call returns 1 on success.
    ASSERT_EQ(i2c_write(channel(), kDevice, 0, 0x20, 8, data), 1);

    const auto list = transfers();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].address, kDevice);
    EXPECT_FALSE(list[0].read);
    EXPECT_TRUE(list[0].acked);
    EXPECT_TRUE(list[0].stopped);
    // The register byte goes first, then the data, all inside one start/stop.
    EXPECT_EQ(bytesOf(list[0]), (std::vector<uint8_t>{0x20, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(std::vector<uint8_t>(registers() + 0x20, registers() + 0x28),
              std::vector<uint8_t>(data, data + 8));
}

TEST_F(I2cBus, LongWritesGoOutIn64ByteChunksEachToItsOwnRegister)
{
    std::vector<uint8_t> data(130);
    std::iota(data.begin(), data.end(), 0);
    ASSERT_EQ(i2c_write(channel(), kDevice, 0, 0x10, 130, data.data()), 1);

    const auto list = transfers();
    // 130 bytes split into 64 + 64 + 2. Each chunk's register moves on by the bytes already sent:
    // 0x10, 0x10+64 = 0x50, 0x50+64 = 0x90.
    ASSERT_EQ(list.size(), 3u);
    const struct
    {
        uint8_t reg;
        size_t count;
    } expected[] = {{0x10, 64}, {0x50, 64}, {0x90, 2}};
    size_t offset = 0;
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(list[i].stopped) << "transaction " << i;
        // count includes the register byte, so the chunks log 65, 65 and 3 bytes.
        ASSERT_EQ(list[i].count, 1 + expected[i].count) << "transaction " << i;
        EXPECT_EQ(list[i].bytes[0], expected[i].reg) << "transaction " << i;
        EXPECT_EQ(
            std::vector<uint8_t>(list[i].bytes + 1, list[i].bytes + 1 + expected[i].count),
            std::vector<uint8_t>(data.begin() + offset, data.begin() + offset + expected[i].count));
        offset += expected[i].count;
    }
    // The three chunks land back to back, so registers 0x10..0x91 hold all 130 bytes in order.
    EXPECT_EQ(std::vector<uint8_t>(registers() + 0x10, registers() + 0x10 + 130), data);
}

TEST_F(I2cBus, WideRegisterAddressesSendTheHighByteFirst)
{
    const uint8_t data[2] = {0xAB, 0xCD};
    // With the width flag at 1, register 0x0134 goes out as 0x01 then 0x34.
    ASSERT_EQ(i2c_write(channel(), kDevice, 1, 0x0134, 2, data), 1);
    const auto list = transfers();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(bytesOf(list[0]), (std::vector<uint8_t>{0x01, 0x34, 0xAB, 0xCD}));
}

TEST_F(I2cBus, AReadSelectsTheRegisterThenReadsWithARepeatedStart)
{
    const uint8_t stored[4] = {0x11, 0x80, 0x7F, 0xFE};
    std::copy(stored, stored + 4, registers() + 6);
    uint8_t out[4] = {};
    ASSERT_EQ(i2c_read(channel(), kDevice, 0, 6, 4, out), 1);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 4), std::vector<uint8_t>(stored, stored + 4));

    const auto list = transfers();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(list[0].read);
    // The register-select write ends without a stop. The read transaction follows with a repeated
    // start.
    EXPECT_FALSE(list[0].stopped) << "the read follows with a repeated start";
    EXPECT_EQ(bytesOf(list[0]), (std::vector<uint8_t>{6}));
    EXPECT_TRUE(list[1].read);
    EXPECT_TRUE(list[1].stopped);
    EXPECT_EQ(bytesOf(list[1]), std::vector<uint8_t>(stored, stored + 4))
        << "the last byte is not acknowledged, so the device sends no more";
}

TEST_F(I2cBus, AnAddressNobodyAnswersFailsAfterAStopAndLeavesTheBufferAlone)
{
    uint8_t out[3] = {9, 9, 9};
    // 0x11 has no model on this channel. The call returns 0 and does not write to out.
    EXPECT_EQ(i2c_read(channel(), 0x11, 0, 0, 3, out), 0);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 3), (std::vector<uint8_t>{9, 9, 9}));
    const uint8_t data[1] = {5};
    EXPECT_EQ(i2c_write(channel(), 0x11, 0, 0, 1, data), 0);

    const auto list = transfers();
    ASSERT_EQ(list.size(), 2u);
    for (const auto& t : list)
    {
        EXPECT_EQ(t.address, 0x11);
        EXPECT_FALSE(t.acked);
        EXPECT_TRUE(t.stopped);
        // The unanswered address byte is not counted, and the bus is released with a stop.
        EXPECT_EQ(t.count, 0u) << "nothing goes out after the unanswered address";
    }
    // The bus is usable right after.
    EXPECT_EQ(i2c_write(channel(), kDevice, 0, 0, 1, data), 1);
}

TEST_F(I2cBus, NothingMovesForANullRecordOrAnEmptyTransfer)
{
    uint8_t byte = 0;
    // A null channel or a zero count returns 0 before any pin moves, as the empty log at the end
    // shows.
    EXPECT_EQ(i2c_read(nullptr, kDevice, 0, 0, 1, &byte), 0);
    EXPECT_EQ(i2c_read(channel(), kDevice, 0, 0, 0, &byte), 0);
    EXPECT_EQ(i2c_write(nullptr, kDevice, 0, 0, 1, &byte), 0);
    EXPECT_EQ(i2c_write(channel(), kDevice, 0, 0, 0, &byte), 0);
    EXPECT_EQ(i2c_trans_start(nullptr), 0);
    EXPECT_EQ(i2c_write_byte(nullptr, 0x55), 0);
    EXPECT_EQ(i2c_check_ack(nullptr), 0);
    EXPECT_EQ(periph_sim_i2c_transfer_count(), 0u);
}

// Every SDA edge is recorded with the SCL level at that moment; outside a
// transfer's start and stop SCL must be low.
struct EdgeLog
{
    // Pins of the watched channel, plus counts of all SDA edges and of SDA edges seen while SCL
    // was high.
    char sdaPort, sclPort;
    int sdaPin, sclPin;
    int sdaHighClockEdges = 0;
    int edges = 0;
};

// Pin hook called by the sim for every pin change. The last parameter is not used.
void recordEdge(void* context, char port, int pin, int)
{
    auto* log = static_cast<EdgeLog*>(context);
    if (port == log->sdaPort && pin == log->sdaPin)
    {
        ++log->edges;
        // SCL is sampled when the hook fires for the SDA edge. A high level means the edge was a
        // start or a stop.
        if (periph_sim_pin_level(log->sclPort, log->sclPin))
        {
            ++log->sdaHighClockEdges;
        }
    }
}

TEST_F(I2cBus, SdaMovesUnderAHighClockOnlyForStartsAndStops)
{
    const I2cChannel& c = tI2cResource[kChannel];
    EdgeLog log{portLetter(c.sda_port), portLetter(c.scl_port), pinNumber(c.sda_pin),
                pinNumber(c.scl_pin)};
    periph_sim_set_pin_hook(recordEdge, &log);
    const uint8_t data[3] = {0x00, 0xFF, 0x5A};
    ASSERT_EQ(i2c_write(channel(), kDevice, 0, 1, 3, data), 1);
    uint8_t out[3] = {};
    ASSERT_EQ(i2c_read(channel(), kDevice, 0, 1, 3, out), 1);
    periph_sim_set_pin_hook(nullptr, nullptr);

    // More than 20 edges shows that the hook really saw the data bits, not just the framing.
    EXPECT_GT(log.edges, 20);
    // Write: start, stop. Read: start, repeated start, stop.
    EXPECT_EQ(log.sdaHighClockEdges, 5);
    EXPECT_EQ(periph_sim_i2c_violations(kChannel), 0u);
}

} // namespace
