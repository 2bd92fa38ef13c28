// The SPI NOR flash driver against the chip model: bus set-up, the command
// sequences, the page split of WriteBuffer, streaming reads, the area erasers
// and the lock that keeps two tasks' transactions apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "FreeRTOS.h"
#include "task.h"

#include "flash_fixture.h"
#include "flash_map.h"
#include "stm32f10x.h"

namespace
{

using SpiFlash = FlashTest;

// Byte i is seed + 7 * i cut to eight bits, so seed 1 gives 1, 8, 15, 22 and so on.
std::vector<uint8_t> pattern(size_t count, uint8_t seed = 1)
{
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i)
    {
        bytes[i] = static_cast<uint8_t>(seed + i * 7);
    }
    return bytes;
}

// Checks what set-up leaves behind: the SPI2 clock on, PB13 to PB15 as alternate-function
// push-pull at 50 MHz, and PB12 as a push-pull output held high. CR1 must hold master with
// software slave select, polarity and phase both set, no prescaler bits, and eight-bit MSB-first
// full duplex without CRC, with the peripheral enabled.
TEST_F(SpiFlash, InitSetsUpSpi2InMode3AtHalfTheBusClock)
{
    EXPECT_TRUE(PERIPH_READ(RCC->APB1ENR) & RCC_APB1ENR_SPI2EN);
    for (int pin : {13, 14, 15})
    {
        EXPECT_EQ(periph_sim_pin_mode('B', pin), PERIPH_SIM_AF_PP) << "PB" << pin;
        EXPECT_EQ(periph_sim_pin_speed_mhz('B', pin), 50) << "PB" << pin;
    }
    EXPECT_EQ(periph_sim_pin_mode('B', 12), PERIPH_SIM_OUT_PP);
    EXPECT_EQ(periph_sim_pin_speed_mhz('B', 12), 50);
    EXPECT_EQ(periph_sim_pin_level('B', 12), 1) << "chip deselected";

    const uint32_t cr1 = PERIPH_READ(SPI2->CR1);
    EXPECT_EQ(cr1 & (SPI_CR1_MSTR | SPI_CR1_SSM | SPI_CR1_SSI),
              SPI_CR1_MSTR | SPI_CR1_SSM | SPI_CR1_SSI);
    EXPECT_EQ(cr1 & (SPI_CR1_CPOL | SPI_CR1_CPHA), SPI_CR1_CPOL | SPI_CR1_CPHA) << "mode 3";
    EXPECT_EQ(cr1 & SPI_CR1_BR, 0u) << "prescaler 2";
    EXPECT_EQ(
        cr1 & (SPI_CR1_DFF | SPI_CR1_LSBFIRST | SPI_CR1_CRCEN | SPI_CR1_BIDIMODE | SPI_CR1_RXONLY),
        0u);
    EXPECT_TRUE(cr1 & SPI_CR1_SPE);
    EXPECT_EQ(PERIPH_READ(SPI2->CRCPR), 7u);

    // The select around the peripheral reset carries no command.
    EXPECT_EQ(periph_sim_nor_command_count(), 0u);
    // Reading the ID is the first command the model logs: one RDID with a length of three bytes.
    EXPECT_EQ(sFLASH_ReadID(), PERIPH_SIM_NOR_JEDEC_ID);
    const auto log = commands();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].command, sFLASH_CMD_RDID);
    EXPECT_EQ(log[0].length, 3u);
    expectNoFaults();
}

TEST_F(SpiFlash, ReadsClockTheDummyByte)
{
    // Static because the hook is a lambda with no captures, and such a lambda only converts to a
    // plain function pointer when it refers to nothing local.
    static std::vector<uint8_t> out;
    out.clear();
    // The hook on SPI 2 sees every byte the driver sends and answers each one with 0x3C, so the
    // test checks both the bytes sent and what lands in the buffer.
    periph_sim_set_spi_hook(
        2,
        [](void*, int, uint8_t byte) -> uint8_t {
            out.push_back(byte);
            return 0x3C;
        },
        nullptr);
    uint8_t buffer[2];
    sFLASH_ReadBuffer(buffer, 0x123456, sizeof buffer);
    // The expected stream is the READ opcode, then the address most significant byte first
    // (0x123456 becomes 12 34 56), then one 0xA5 sent for each byte received, two for this
    // two-byte buffer.
    EXPECT_EQ(out, (std::vector<uint8_t>{0x03, 0x12, 0x34, 0x56, 0xA5, 0xA5}));
    EXPECT_EQ(buffer[1], 0x3C);
    // ReadByte clocks exactly one more byte, again sending 0xA5 and returning what the bus
    // answered.
    EXPECT_EQ(sFLASH_ReadByte(), 0x3C);
    EXPECT_EQ(out.back(), 0xA5);
}

// One row of the page-split table: a write of count bytes at address, and the program commands it
// must produce, in order.
struct Split
{
    const char* what;
    uint32_t address;
    uint16_t count;
    std::vector<std::pair<uint32_t, uint32_t>> programs; // address, bytes
};

TEST_F(SpiFlash, WriteBufferSplitsAtPageBoundaries)
{
    // Pages are 256 bytes aligned on multiples of 0x100. For example, 300 bytes at 0x3300F0 fill
    // the 16 bytes up to 0x330100, then one whole page, leaving 300 - 16 - 256 = 28 bytes at
    // 0x330200.
    const std::vector<Split> table = {
        {"aligned page", 0x330000, 256, {{0x330000, 256}}},
        {"aligned short", 0x330000, 100, {{0x330000, 100}}},
        {"short in a page", 0x330010, 10, {{0x330010, 10}}},
        {"up to the page end", 0x3300F0, 16, {{0x3300F0, 16}}},
        {"straddling", 0x3300F8, 20, {{0x3300F8, 8}, {0x330100, 12}}},
        {"the 300-byte example", 0x3300F0, 300, {{0x3300F0, 16}, {0x330100, 256}, {0x330200, 28}}},
        {"aligned, several pages",
         0x3E4000,
         600,
         {{0x3E4000, 256}, {0x3E4100, 256}, {0x3E4200, 88}}},
        {"unaligned, whole pages after",
         0x3E40F0,
         528,
         {{0x3E40F0, 16}, {0x3E4100, 256}, {0x3E4200, 256}}},
        {"one byte", 0x3E42FF, 1, {{0x3E42FF, 1}}},
    };
    for (const Split& row : table)
    {
        SCOPED_TRACE(row.what);
        // Each row starts from a reset model, a fresh Init and an empty command log, so no row
        // sees another row's commands or chip contents.
        periph_sim_reset();
        sFLASH_Init();
        periph_sim_nor_clear_commands();
        // The seed is the count cut to a byte, so 600 gives 88 and 256 gives 0, and the rows write
        // different data.
        const auto data = pattern(row.count, static_cast<uint8_t>(row.count));

        sFLASH_WriteBuffer(data.data(), row.address, row.count);

        const auto log = commands();
        std::vector<std::pair<uint32_t, uint32_t>> programs;
        for (size_t i = 0; i < log.size(); ++i)
        {
            if (log[i].command != sFLASH_CMD_WRITE)
            {
                continue;
            }
            programs.emplace_back(log[i].address, log[i].length);
            // These asserts keep i - 1 and i + 1 in range before the neighbouring entries are
            // read.
            ASSERT_GE(i, 1u);
            ASSERT_LT(i + 1, log.size());
            // Every program must come right after a write enable and right before a status poll,
            // and the model must not have marked it ignored.
            EXPECT_EQ(log[i - 1].command, sFLASH_CMD_WREN);
            EXPECT_EQ(log[i + 1].command, sFLASH_CMD_RDSR);
            EXPECT_FALSE(log[i].ignored);
        }
        EXPECT_EQ(programs, row.programs);
        // Three commands per program means no extra enable, poll or read slips into the sequence.
        EXPECT_EQ(log.size(), 3 * row.programs.size())
            << "write enable, program, wait: nothing else";
        // Read back from the model, the whole range must match the data byte for byte across every
        // split point.
        EXPECT_EQ(chip(row.address, row.count), data);
        expectNoFaults();
    }
}

TEST_F(SpiFlash, WriteOfNothingSendsNothing)
{
    uint8_t byte = 0;
    // A zero count must send no command at all, not even a write enable.
    sFLASH_WriteBuffer(&byte, 0x330000, 0);
    EXPECT_EQ(periph_sim_nor_command_count(), 0u);
}

TEST_F(SpiFlash, WaitForWriteEndPollsUntilTheChipIsDone)
{
    const auto data = pattern(4);
    // One page program and one sector erase leave exactly two status polls in the log, one for
    // each operation.
    sFLASH_WritePage(data.data(), 0x300000, 4);
    sFLASH_EraseSector(0x301000);
    const auto polls = commands(sFLASH_CMD_RDSR);
    ASSERT_EQ(polls.size(), 2u);
    // Each poll reads the status until write-in-progress clears: once more than busy.
    EXPECT_GE(polls[0].length, 2u);
    EXPECT_GT(polls[1].length, polls[0].length) << "an erase takes longer than a program";
    expectNoFaults();
}

TEST_F(SpiFlash, EraseSectorClearsExactlyItsSector)
{
    // Three sectors of zeros from 0x330000 put written bytes on both sides of the sector at
    // 0x331000.
    const std::vector<uint8_t> zeros(3 * sFLASH_SECTOR_SIZE, 0x00);
    periph_sim_nor_load(0x330000, zeros.data(), zeros.size());
    sFLASH_EraseSector(0x331000);
    const auto se = commands(sFLASH_CMD_SE);
    ASSERT_EQ(se.size(), 1u);
    EXPECT_EQ(se[0].address, 0x331000u);
    // 0x330FFF and 0x332000 are the last byte before and the first byte after that sector, and
    // both must keep their zero.
    EXPECT_EQ(chip(0x330FFF, 1)[0], 0x00);
    EXPECT_EQ(chip(0x331000, sFLASH_SECTOR_SIZE), std::vector<uint8_t>(sFLASH_SECTOR_SIZE, 0xFF));
    EXPECT_EQ(chip(0x332000, 1)[0], 0x00);
    expectNoFaults();
}

TEST_F(SpiFlash, EraseBulkClearsTheChip)
{
    const uint8_t zero[2] = {0, 0};
    // Only one zero byte is loaded at each end of the chip, at address 0 and 0x3FFFFF, so the
    // erase must reach both ends.
    periph_sim_nor_load(0x000000, zero, 1);
    periph_sim_nor_load(0x3FFFFF, zero, 1);
    sFLASH_EraseBulk();
    EXPECT_EQ(chip(0x000000, 1)[0], 0xFF);
    EXPECT_EQ(chip(0x3FFFFF, 1)[0], 0xFF);
    const auto log = commands();
    // A bulk erase is a single enable, erase and poll triple.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].command, sFLASH_CMD_WREN);
    EXPECT_EQ(log[1].command, sFLASH_CMD_BE);
    EXPECT_EQ(log[2].command, sFLASH_CMD_RDSR);
    expectNoFaults();
}

// The stream-reader fixture loads 64 pattern bytes with seed 0x10 at the sound bank base. The
// tests read them back at 0x330000, so they rely on that base address.
class StreamingRead : public FlashTest
{
protected:
    void SetUp() override
    {
        FlashTest::SetUp();
        bank = pattern(64, 0x10);
        periph_sim_nor_load(FLASH_SOUND_BANK_BASE, bank.data(), bank.size());
    }
    std::vector<uint8_t> bank;
};

TEST_F(StreamingRead, ContinuesWhereTheLastReadEnded)
{
    sFLASH_Lock();
    SPI_SetFlashAddress(0x330000);
    // Four bytes are joined least significant first, and the stream address g_SpiAddr moves on by
    // 4.
    EXPECT_EQ(SPI_ReadLongFromFlash(), uint32_t(bank[0]) | uint32_t(bank[1]) << 8 |
                                           uint32_t(bank[2]) << 16 | uint32_t(bank[3]) << 24);
    EXPECT_EQ(g_SpiAddr, 0x330004u);
    uint8_t header[44];
    SPI_ReadnByteFromFlash(header, sizeof header);
    EXPECT_EQ(std::vector<uint8_t>(header, header + 44),
              std::vector<uint8_t>(bank.begin() + 4, bank.begin() + 48));
    // 4 + 44 = 48 bytes have been read so far, hence 0x330030.
    EXPECT_EQ(g_SpiAddr, 0x330030u);
    // Skips one byte with no bus traffic, so the next word comes from bank[49] and bank[50] at
    // 0x330031 and the address ends at 0x330033.
    IncAddress();
    EXPECT_EQ(SPI_ReadWordFromFlash(), uint16_t(bank[49] | bank[50] << 8));
    EXPECT_EQ(g_SpiAddr, 0x330033u);
    sFLASH_Unlock();

    // Each stream call is its own READ command at the current stream address, three in all; the
    // skip adds none.
    const auto reads = commands(sFLASH_CMD_READ);
    ASSERT_EQ(reads.size(), 3u);
    EXPECT_EQ(reads[0].address, 0x330000u);
    EXPECT_EQ(reads[0].length, 4u);
    EXPECT_EQ(reads[1].address, 0x330004u);
    EXPECT_EQ(reads[1].length, 44u);
    EXPECT_EQ(reads[2].address, 0x330031u);
    EXPECT_EQ(reads[2].length, 2u);
    expectNoFaults();
}

TEST_F(StreamingRead, ReadBufferLeavesTheStreamAddressAlone)
{
    sFLASH_Lock();
    SPI_SetFlashAddress(0x330008);
    uint8_t elsewhere[16];
    // A buffered read at an explicit address goes to the chip but leaves g_SpiAddr at 0x330008, so
    // the next stream read picks up bank[8] onward.
    sFLASH_ReadBuffer(elsewhere, 0x3E4000, sizeof elsewhere);
    EXPECT_EQ(g_SpiAddr, 0x330008u);
    EXPECT_EQ(SPI_ReadLongFromFlash(), uint32_t(bank[8]) | uint32_t(bank[9]) << 8 |
                                           uint32_t(bank[10]) << 16 | uint32_t(bank[11]) << 24);
    sFLASH_Unlock();
    const auto reads = commands(sFLASH_CMD_READ);
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0].address, 0x3E4000u);
    EXPECT_EQ(reads[1].address, 0x330008u);
}

// One area eraser under test, with its first sector number and its sector count; sector n starts
// at n << 12.
struct Area
{
    const char* name;
    void (*erase)();
    uint32_t firstSector;
    uint32_t sectors;
};

TEST_F(SpiFlash, EachAreaEraserTouchesExactlyItsSectors)
{
    // 768 + 48 = 816 and 816 + 180 = 996, so the three areas sit back to back and end at sector
    // 1012; 768 << 12 is 0x300000.
    const Area areas[] = {
        {"voice_space_clr", voice_space_clr, 768, 48},
        {"ext_music_space_clr", ext_music_space_clr, 816, 180},
        {"ext_motion_file_space_clr", ext_motion_file_space_clr, 996, 16},
    };
    for (const Area& area : areas)
    {
        SCOPED_TRACE(area.name);
        periph_sim_reset();
        sFLASH_Init();
        periph_sim_nor_clear_commands();
        // Written bytes from the sector below the map to the one above it.
        const uint32_t first = (767u) << 12;
        // The zeros run from sector 767 to one sector past FLASH_MAP_END, so an erase that strays
        // outside any area shows up.
        const std::vector<uint8_t> zeros(FLASH_MAP_END + sFLASH_SECTOR_SIZE - first, 0x00);
        periph_sim_nor_load(first, zeros.data(), zeros.size());

        area.erase();

        std::vector<uint32_t> erased;
        // Collects the address of every sector erase in the order sent; the list must name each
        // sector of the area once, in ascending order.
        for (const auto& c : commands(sFLASH_CMD_SE))
        {
            erased.push_back(c.address);
        }
        std::vector<uint32_t> expected(area.sectors);
        for (uint32_t i = 0; i < area.sectors; ++i)
        {
            expected[i] = (area.firstSector + i) << 12;
        }
        EXPECT_EQ(erased, expected);
        // Three commands per sector: nothing besides the enable, erase and poll for each.
        EXPECT_EQ(commands().size(), 3 * expected.size()) << "write enable, erase, wait per sector";

        const uint32_t begin = area.firstSector << 12;
        const uint32_t end = (area.firstSector + area.sectors) << 12;
        // The byte just below begin and the byte at end lie in the zeroed range but outside the
        // area, so both must stay zero.
        EXPECT_EQ(chip(begin - 1, 1)[0], 0x00) << "byte below the area kept";
        EXPECT_EQ(chip(end, 1)[0], 0x00) << "byte above the area kept";
        const auto inside = chip(begin, end - begin);
        // Every byte in the area must be 0xFF; the size is cast to long to compare with the signed
        // result of count.
        EXPECT_EQ(std::count(inside.begin(), inside.end(), 0xFF), static_cast<long>(inside.size()));
        expectNoFaults();
    }
}

// ---- Two tasks on one chip ----

struct Shared
{
    // Lines the two tasks append, each stamped with the tick it happened at.
    std::vector<std::string> events;
    uint32_t streamed[2] = {0, 0};
};
// Global because the task functions take no useful parameter; the test resets it before it creates
// the tasks.
Shared g_shared;

// Holds the lock across a streaming read that waits in the middle.
void streamingTask(void*)
{
    sFLASH_Lock();
    SPI_SetFlashAddress(0x330000);
    g_shared.streamed[0] = SPI_ReadLongFromFlash();
    g_shared.events.push_back("stream first @" + std::to_string(xTaskGetTickCount()));
    // The delay gives up the processor at tick 0 while the lock is still held, and the task
    // resumes at tick 5.
    vTaskDelay(5);
    g_shared.streamed[1] = SPI_ReadLongFromFlash();
    g_shared.events.push_back("stream second @" + std::to_string(xTaskGetTickCount()));
    sFLASH_Unlock();
    for (;;)
    {
        vTaskDelay(1000);
    }
}

// Higher priority: wakes while the stream is held and must wait for it.
void motionTask(void*)
{
    // Wakes at tick 2, in the middle of the stream's hold, so its ReadBuffer has to wait for the
    // unlock at tick 5.
    vTaskDelay(2);
    uint8_t page[8];
    sFLASH_ReadBuffer(page, 0x3E4000, sizeof page);
    g_shared.events.push_back("page read @" + std::to_string(xTaskGetTickCount()));
    uint8_t wrote[4] = {1, 2, 3, 4};
    // Four bytes at 0x3E40FE cross the page boundary at 0x3E4100, so the write is split into two
    // programs of two bytes each.
    sFLASH_WriteBuffer(wrote, 0x3E40FE, sizeof wrote);
    for (;;)
    {
        vTaskDelay(1000);
    }
}

TEST_F(StreamingRead, AnotherTaskWaitsUntilTheStreamIsReleased)
{
    g_shared = Shared{};
    TaskHandle_t handle = nullptr;
    // The stream task runs at priority 2 and the motion task at 3; one handle variable serves both
    // because neither handle is used later.
    ASSERT_EQ(xTaskCreate(streamingTask, "sound", 256, nullptr, 2, &handle), pdPASS);
    ASSERT_EQ(xTaskCreate(motionTask, "motion", 256, nullptr, 3, &handle), pdPASS);
    host_kernel_run_for(20);

    // The page read lands at tick 5, after the second stream read, even though the motion task has
    // the higher priority; this shows it waited on the lock.
    EXPECT_EQ(g_shared.events,
              (std::vector<std::string>{"stream first @0", "stream second @5", "page read @5"}));
    EXPECT_EQ(g_shared.streamed[1], uint32_t(bank[4]) | uint32_t(bank[5]) << 8 |
                                        uint32_t(bank[6]) << 16 | uint32_t(bank[7]) << 24)
        << "the stream address was not moved by the other task";
    const auto reads = commands(sFLASH_CMD_READ);
    ASSERT_EQ(reads.size(), 3u);
    EXPECT_EQ(reads[0].address, 0x330000u);
    EXPECT_EQ(reads[1].address, 0x330004u);
    // The third READ is the page read: none came between the stream's two reads.
    EXPECT_EQ(reads[2].address, 0x3E4000u);
    EXPECT_EQ(chip(0x3E40FE, 4), (std::vector<uint8_t>{1, 2, 3, 4}));
    expectNoFaults();
}

} // namespace
