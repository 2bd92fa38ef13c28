/*
 * Tests of the simulated flash controller, driven through the library's FLASH_ calls: unlock and
 * lock, page erase, half-word and word programming, bounds, and mass erase. Contents are preset
 * with periph_sim_flash_load and read back the way firmware reads them, through mapped memory, or
 * with periph_sim_flash_read. The flash starts locked after each reset, so every changing test
 * unlocks it first.
 */
#include <array>

#include "sim_fixture.h"

namespace
{

// Page-aligned, so kPage + offset stays inside this page for the offsets used below.
constexpr uint32_t kPage = 0x0804F800u; // the page that holds the emulated EEPROM

using FlashTest = SimTest;

// Reads 16 bits through the mapped address, as firmware code would.
uint16_t halfWord(uint32_t address)
{
    return static_cast<uint16_t>(PERIPH_READ(MEM16(address)));
}

TEST_F(FlashTest, LockedFlashRefusesEveryChange)
{
    const uint8_t preset[] = {0x12, 0x34};
    ASSERT_TRUE(periph_sim_flash_load(kPage, preset, sizeof preset));
    EXPECT_TRUE(periph_sim_flash_locked());
    EXPECT_EQ(FLASH_ErasePage(kPage), FLASH_ERROR_WRP);
    EXPECT_EQ(FLASH_ProgramHalfWord(kPage + 0x400, 0x1234), FLASH_ERROR_WRP);
    EXPECT_EQ(FLASH_EraseAllPages(), FLASH_ERROR_WRP);
    // The preset bytes 0x12, 0x34 read back little-endian as 0x3412.
    EXPECT_EQ(halfWord(kPage), 0x3412);
    // Flash never written reads as erased, 0xFFFF.
    EXPECT_EQ(halfWord(kPage + 0x400), 0xFFFF);
    EXPECT_EQ(periph_sim_flash_erase_count(), 0u);
}

TEST_F(FlashTest, ErasePageClearsExactlyThatPage)
{
    // Zeroing the pages on either side of kPage shows that the erase stops exactly at its edges.
    std::array<uint8_t, 3 * FLASH_PAGE_SIZE> zeros{};
    ASSERT_TRUE(periph_sim_flash_load(kPage - FLASH_PAGE_SIZE, zeros.data(), zeros.size()));
    FLASH_Unlock();
    EXPECT_EQ(FLASH_ErasePage(kPage + 0x123), FLASH_COMPLETE); // any address inside the page
    FLASH_Lock();

    EXPECT_EQ(halfWord(kPage - 2), 0x0000);
    EXPECT_EQ(halfWord(kPage), 0xFFFF);
    EXPECT_EQ(halfWord(kPage + FLASH_PAGE_SIZE - 2), 0xFFFF);
    EXPECT_EQ(halfWord(kPage + FLASH_PAGE_SIZE), 0x0000);
    EXPECT_TRUE(periph_sim_flash_locked());
}

TEST_F(FlashTest, ProgramsHalfWordsAndWordsLittleEndian)
{
    FLASH_Unlock();
    // 0x0804FC06 lies inside kPage, at offset 0x406.
    EXPECT_EQ(FLASH_ProgramHalfWord(0x0804FC06, 1234), FLASH_COMPLETE);
    EXPECT_EQ(FLASH_ProgramWord(0x0804FC00, 0x00010002u), FLASH_COMPLETE);
    FLASH_Lock();

    EXPECT_EQ(halfWord(0x0804FC06), 1234);
    EXPECT_EQ(halfWord(0x0804FC00), 2); // half-word slot 0 is the low half
    EXPECT_EQ(halfWord(0x0804FC02), 1);
    // The same bytes read as one word give back the programmed value.
    EXPECT_EQ(PERIPH_READ(MEM32(0x0804FC00)), 0x00010002u);
    uint8_t bytes[2];
    ASSERT_TRUE(periph_sim_flash_read(0x0804FC06, bytes, 2));
    EXPECT_EQ(bytes[0], 1234 & 0xFF);
    EXPECT_EQ(bytes[1], 1234 >> 8);
}

TEST_F(FlashTest, ProgrammingOverWrittenFlashFailsAndKeepsTheOldValue)
{
    FLASH_Unlock();
    ASSERT_EQ(FLASH_ProgramHalfWord(kPage, 0x00F0), FLASH_COMPLETE);
    // A slot already holding a nonzero value refuses a different value, returns FLASH_ERROR_PG and
    // keeps what it had.
    EXPECT_EQ(FLASH_ProgramHalfWord(kPage, 0x0F00), FLASH_ERROR_PG);
    EXPECT_EQ(halfWord(kPage), 0x00F0);
    // The error does not stick to the next, valid operation.
    EXPECT_EQ(FLASH_ProgramHalfWord(kPage + 2, 0x0F00), FLASH_COMPLETE);
    // Zero may always be written.
    EXPECT_EQ(FLASH_ProgramHalfWord(kPage, 0x0000), FLASH_COMPLETE);
    EXPECT_EQ(halfWord(kPage), 0x0000);
    // After an erase the slot takes a value again.
    EXPECT_EQ(FLASH_ErasePage(kPage), FLASH_COMPLETE);
    EXPECT_EQ(FLASH_ProgramHalfWord(kPage, 0x0F00), FLASH_COMPLETE);
    EXPECT_EQ(halfWord(kPage), 0x0F00);
}

TEST_F(FlashTest, AddressesOutsideTheFlashOrMisalignedAreRefused)
{
    FLASH_Unlock();
    // 0x08080000 is the first address past the end, and 0x07FFF800 is below the start.
    EXPECT_EQ(FLASH_ErasePage(0x08080000u), FLASH_ERROR_PG);
    EXPECT_EQ(FLASH_ErasePage(0x07FFF800u), FLASH_ERROR_PG);
    EXPECT_EQ(FLASH_ProgramHalfWord(0x0807FFFEu, 0xABCD), FLASH_COMPLETE); // last half-word
    EXPECT_EQ(FLASH_ProgramHalfWord(0x08080000u, 0xABCD), FLASH_ERROR_PG);
    // A word at the last half-word would cross the end, so it is refused.
    EXPECT_EQ(FLASH_ProgramWord(0x0807FFFEu, 0x12345678u), FLASH_ERROR_PG); // runs off the end
    // An odd address is misaligned for a half-word.
    EXPECT_EQ(FLASH_ProgramHalfWord(kPage + 1, 0xABCD), FLASH_ERROR_PG);
    // None of the refused calls touched kPage.
    EXPECT_EQ(halfWord(kPage), 0xFFFF);
}

TEST_F(FlashTest, WrongKeyKeepsTheFlashLockedUntilReset)
{
    // After a wrong key the test expects even a correct FLASH_Unlock to fail until the next reset.
    PERIPH_WRITE(FLASH->KEYR, 0x12345678u);
    FLASH_Unlock();
    EXPECT_TRUE(periph_sim_flash_locked());
    EXPECT_EQ(FLASH_ErasePage(kPage), FLASH_ERROR_WRP);

    periph_sim_reset();
    FLASH_Unlock();
    FLASH_Unlock(); // a second unlock of an open controller is harmless
    EXPECT_FALSE(periph_sim_flash_locked());
    EXPECT_EQ(FLASH_ErasePage(kPage), FLASH_COMPLETE);
}

TEST_F(FlashTest, MassEraseClearsEverything)
{
    const uint8_t data[] = {0, 0};
    // Zeros at the first and last half-word of the flash show that the mass erase covers the whole
    // range.
    periph_sim_flash_load(0x08000000u, data, 2);
    periph_sim_flash_load(0x0807FFFEu, data, 2);
    FLASH_Unlock();
    EXPECT_EQ(FLASH_EraseAllPages(), FLASH_COMPLETE);
    EXPECT_EQ(halfWord(0x08000000u), 0xFFFF);
    EXPECT_EQ(halfWord(0x0807FFFEu), 0xFFFF);
}

} // namespace
