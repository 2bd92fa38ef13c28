// The two-wire bus model: it reads the protocol from the pin levels alone, so
// it is driven here by hand, one line change at a time.
#include <vector>

#include "sim_fixture.h"

namespace
{

class I2cModel : public SimTest
{
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        ASSERT_EQ(periph_sim_i2c_attach('G', 1, 'E', 11), 0);
        ASSERT_TRUE(periph_sim_i2c_add_device(0, 0x20));
        GPIO_SetBits(GPIOG, GPIO_Pin_1);
        GPIO_SetBits(GPIOE, GPIO_Pin_11);
        out(GPIOG, GPIO_Pin_1, GPIO_Mode_Out_OD);
        out(GPIOE, GPIO_Pin_11, GPIO_Mode_Out_PP);
    }
    static void out(GPIO_TypeDef* port, uint16_t pin, GPIOMode_TypeDef mode)
    {
        GPIO_InitTypeDef init;
        init.GPIO_Pin = pin;
        init.GPIO_Mode = mode;
        init.GPIO_Speed = GPIO_Speed_2MHz;
        GPIO_Init(port, &init);
    }
    static void sda(int level) { GPIO_WriteBit(GPIOG, GPIO_Pin_1, level ? Bit_SET : Bit_RESET); }
    static void scl(int level) { GPIO_WriteBit(GPIOE, GPIO_Pin_11, level ? Bit_SET : Bit_RESET); }
    static void start()
    {
        sda(0);
        scl(0);
    }
    static void stop()
    {
        sda(0);
        scl(1);
        sda(1);
    }
    // One bit, data set while the clock is low.
    static void bit(int level)
    {
        sda(level);
        scl(1);
        scl(0);
    }
    static void byte(uint8_t value)
    {
        for (int b = 7; b >= 0; --b)
        {
            bit((value >> b) & 1);
        }
    }
    // The acknowledge clock with SDA let go; true when the device held it low.
    static bool ack()
    {
        sda(1);
        scl(1);
        const bool low = periph_sim_pin_level('G', 1) == 0;
        scl(0);
        return low;
    }
};

TEST_F(I2cModel, FollowsAWriteAndAcknowledgesOnlyItsOwnAddress)
{
    start();
    byte(0x20 << 1);
    EXPECT_TRUE(ack());
    byte(0x07);
    EXPECT_TRUE(ack());
    byte(0xC3);
    EXPECT_TRUE(ack());
    stop();
    start();
    byte(0x21 << 1);
    EXPECT_FALSE(ack());
    stop();

    ASSERT_EQ(periph_sim_i2c_transfer_count(), 2u);
    const PeriphSimI2cTransfer* t = periph_sim_i2c_transfer(0);
    EXPECT_TRUE(t->acked && t->stopped && !t->read);
    ASSERT_EQ(t->count, 2u);
    EXPECT_EQ(t->bytes[0], 0x07);
    EXPECT_EQ(t->bytes[1], 0xC3);
    EXPECT_EQ(periph_sim_i2c_registers(0, 0x20)[7], 0xC3);
    EXPECT_FALSE(periph_sim_i2c_transfer(1)->acked);
    EXPECT_EQ(periph_sim_i2c_violations(0), 0u);
}

TEST_F(I2cModel, CountsSdaMovingUnderAHighClockInsideAByte)
{
    start();
    byte(0x20 << 1);
    ASSERT_TRUE(ack());
    bit(1);
    bit(0);
    scl(1);
    sda(1); // a data line change while the clock is high, three bits into a byte
    scl(0);
    stop();
    EXPECT_EQ(periph_sim_i2c_violations(0), 1u);
}

TEST_F(I2cModel, KeepsEveryEightByteWriteToAMatrixAsAFrame)
{
    ASSERT_TRUE(periph_sim_i2c_add_led_matrix(0));
    periph_sim_advance_ms(7);
    const std::vector<uint8_t> rows = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
    start();
    byte(0x51 << 1);
    ASSERT_TRUE(ack());
    byte(2);
    ASSERT_TRUE(ack());
    for (uint8_t r : rows)
    {
        byte(r);
        ASSERT_TRUE(ack());
    }
    stop();
    ASSERT_EQ(periph_sim_led_frame_count(), 1u);
    const PeriphSimLedFrame* f = periph_sim_led_frame(0);
    EXPECT_EQ(f->bus, 0);
    EXPECT_EQ(f->time_ms, 7u);
    EXPECT_EQ(std::vector<uint8_t>(f->rows, f->rows + 8), rows);
}

} // namespace
