// The board's SPI NOR flash model, driven byte by byte through SPI2 and PB12:
// the rules a driver can break and how the model reports them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "periph_sim.h"
#include "sim_fixture.h"

namespace
{

class SpiNor : public SimTest
{
protected:
    // PB12, the chip select, becomes a push-pull output and is driven high to deselect the flash
    // before SPI2 is configured.
    void SetUp() override
    {
        SimTest::SetUp();
        RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOB, ENABLE);
        GPIO_InitTypeDef cs{GPIO_Pin_12, GPIO_Speed_50MHz, GPIO_Mode_Out_PP};
        GPIO_Init(GPIOB, &cs);
        GPIO_SetBits(GPIOB, GPIO_Pin_12);
        spi2Mode3Master();
    }

    // SPI is full duplex: each byte sent clocks one byte back, which is returned.
    static uint8_t exchange(uint8_t out)
    {
        SPI_I2S_SendData(SPI2, out);
        return static_cast<uint8_t>(SPI_I2S_ReceiveData(SPI2));
    }

    // One transaction; returns what came back for each byte.
    static std::vector<uint8_t> transact(std::initializer_list<uint8_t> bytes)
    {
        // Driving PB12 low selects the flash for the whole byte list, and raising it afterwards
        // ends the command.
        GPIO_ResetBits(GPIOB, GPIO_Pin_12);
        std::vector<uint8_t> in;
        for (uint8_t b : bytes)
        {
            in.push_back(exchange(b));
        }
        GPIO_SetBits(GPIOB, GPIO_Pin_12);
        return in;
    }

    static void waitReady()
    {
        GPIO_ResetBits(GPIOB, GPIO_Pin_12);
        // 0x05 reads status. The loop keeps clocking filler bytes while bit 0, busy, is set, all
        // within one selection.
        exchange(0x05);
        while (exchange(0xA5) & 1)
        {
        }
        GPIO_SetBits(GPIOB, GPIO_Pin_12);
    }

    // Reads one byte straight from the model's memory, with no SPI exchange.
    static uint8_t at(uint32_t address)
    {
        uint8_t b = 0;
        EXPECT_TRUE(periph_sim_nor_read(address, &b, 1));
        return b;
    }
};

TEST_F(SpiNor, AnswersItsIdAndStartsErased)
{
    const auto in = transact({0x9F, 0xA5, 0xA5, 0xA5});
    // The first reply is 0xFF because nothing comes back while the command byte goes out.
    EXPECT_EQ(in, (std::vector<uint8_t>{0xFF, 0x5A, 0x40, 0x16}));
    // The address bytes 0x3F, 0xFF, 0xFF form 0x3FFFFF, and the filler byte clocks out the data
    // stored there.
    EXPECT_EQ(transact({0x03, 0x3F, 0xFF, 0xFF, 0xA5}).back(), 0xFF);
    EXPECT_EQ(at(0), 0xFF);
}

TEST_F(SpiNor, ProgramAndEraseNeedWriteEnableFirst)
{
    // Without 0x06 first, both the program and the erase are dropped, and each counts as a fault.
    transact({0x02, 0x00, 0x01, 0x00, 0x12});
    transact({0x20, 0x00, 0x00, 0x00});
    EXPECT_EQ(at(0x100), 0xFF);
    EXPECT_EQ(periph_sim_nor_faults().not_write_enabled, 2u);
    ASSERT_EQ(periph_sim_nor_command_count(), 2u);
    EXPECT_TRUE(periph_sim_nor_command(0).ignored);
    // The log keeps the ignored program's address and length.
    EXPECT_EQ(periph_sim_nor_command(0).address, 0x100u);
    EXPECT_EQ(periph_sim_nor_command(0).length, 1u);

    transact({0x06});
    // Status bit 1 is the write-enable latch that 0x06 sets.
    EXPECT_EQ(transact({0x05, 0xA5}).back() & 0x02, 0x02) << "write enable latch";
    transact({0x02, 0x00, 0x01, 0x00, 0x12});
    waitReady();
    EXPECT_EQ(at(0x100), 0x12);
    EXPECT_EQ(transact({0x05, 0xA5}).back(), 0x00) << "latch cleared when the program ends";
}

TEST_F(SpiNor, ProgramOnlyClearsBitsAndWrapsInsideItsPage)
{
    transact({0x06});
    // Three data bytes start at 0xFE: they go to 0xFE and 0xFF, then the page wraps back to 0x00.
    transact({0x02, 0x00, 0x00, 0xFE, 0xF0, 0x0F, 0xAA});
    waitReady();
    EXPECT_EQ(at(0xFE), 0xF0);
    EXPECT_EQ(at(0xFF), 0x0F);
    EXPECT_EQ(at(0x00), 0xAA) << "the third byte wrapped to the page's start";
    EXPECT_EQ(at(0x100), 0xFF) << "the next page untouched";
    EXPECT_EQ(periph_sim_nor_faults().page_wraps, 1u);

    transact({0x06});
    // Program can only clear bits, so 0xF0 AND 0x0F leaves 0x00. Writing over bits that are not
    // erased also counts as a fault.
    transact({0x02, 0x00, 0x00, 0xFE, 0x0F});
    waitReady();
    EXPECT_EQ(at(0xFE), 0x00) << "0xF0 programmed with 0x0F";
    EXPECT_EQ(periph_sim_nor_faults().unerased_writes, 1u);

    transact({0x06});
    transact({0x20, 0x00, 0x0F, 0xFF}); // any address inside the sector
    waitReady();
    EXPECT_EQ(at(0xFE), 0xFF);
    EXPECT_EQ(at(0x00), 0xFF);
}

TEST_F(SpiNor, IgnoresCommandsWhileBusy)
{
    const uint8_t zero = 0;
    // Loads a 0 byte straight into memory so the erase has something to change.
    periph_sim_nor_load(0x2000, &zero, 1);
    transact({0x06});
    transact({0x20, 0x00, 0x20, 0x00});
    EXPECT_EQ(transact({0x05, 0xA5}).back() & 0x01, 0x01);
    transact({0x06});
    // The write enable and the read sent during the erase are both refused and counted, while the
    // status reads are not.
    transact({0x03, 0x00, 0x20, 0x00, 0xA5});
    EXPECT_EQ(periph_sim_nor_faults().while_busy, 2u);
    waitReady();
    EXPECT_EQ(at(0x2000), 0xFF);
}

TEST_F(SpiNor, ReportsInterleavedAndUnselectedTraffic)
{
    GPIO_ResetBits(GPIOB, GPIO_Pin_12);
    exchange(0x03);
    GPIO_ResetBits(GPIOB, GPIO_Pin_12); // a second transaction starts inside the first
    exchange(0x9F);
    GPIO_SetBits(GPIOB, GPIO_Pin_12);
    // This byte is sent after PB12 went high, so no device is selected for it.
    exchange(0xA5);
    const PeriphSimNorFaults f = periph_sim_nor_faults();
    EXPECT_EQ(f.interleaved, 1u);
    EXPECT_EQ(f.deselected_bytes, 1u);
}

TEST_F(SpiNor, DetachedTheBusReadsHigh)
{
    // With the flash detached, nothing answers and the data line reads all ones, so no command is
    // logged.
    periph_sim_nor_attach(false);
    EXPECT_EQ(transact({0x9F, 0xA5}).back(), 0xFF);
    EXPECT_EQ(periph_sim_nor_command_count(), 0u);
    periph_sim_nor_attach(true);
    EXPECT_EQ(transact({0x9F, 0xA5}).back(), 0x5A);
}

} // namespace
