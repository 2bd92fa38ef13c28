// The emulated EEPROM on the on-chip flash model: the two views of the slots,
// what a write keeps and clears, and the refusal of slots past 199.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "eeprom.h"
#include "periph_sim.h"

namespace
{

// The size of the flash page that holds the emulated EEPROM.
constexpr uint32_t kPageBytes = 2048;

class Eeprom : public ::testing::Test
{
protected:
    // Each test starts from a reset model, so the page reads as erased.
    void SetUp() override { periph_sim_reset(); }
    void TearDown() override { periph_sim_reset(); }

    // Reads the whole EEPROM page straight from the flash model, without going through the driver.
    static std::vector<uint8_t> page()
    {
        std::vector<uint8_t> bytes(kPageBytes);
        EXPECT_TRUE(periph_sim_flash_read(EEPROM_PAGE, bytes.data(), bytes.size()));
        return bytes;
    }

    // Slot i holds 10 * i; the 400 bytes after the half-word slots hold 0x00.
    static void fillHalfWordSlots()
    {
        // The values 10 × i stay below 4096 for every slot, so ReadEEPROM returns them unchanged.
        uint16_t slots[EEPROM_SLOTS];
        for (int i = 0; i < EEPROM_SLOTS; ++i)
        {
            slots[i] = static_cast<uint16_t>(10 * i);
        }
        ASSERT_TRUE(periph_sim_flash_load(EEPROM_BASE, slots, sizeof slots));
        const std::vector<uint8_t> zeros(400, 0x00);
        ASSERT_TRUE(periph_sim_flash_load(EEPROM_BASE + sizeof slots, zeros.data(), zeros.size()));
    }

    // Reads a slot's raw half-word, which shows values that ReadEEPROM reports as 4095.
    static uint16_t rawHalf(uint32_t slot)
    {
        uint16_t value = 0;
        EXPECT_TRUE(periph_sim_flash_read(EEPROM_BASE + 2 * slot, &value, sizeof value));
        return value;
    }
};

// An erased page gives 0xFFFF per half-word, which ReadEEPROM reports as 4095, and 0xFFFFFFFF per
// word.
TEST_F(Eeprom, FreshPageReadsErased)
{
    for (uint8_t slot : {0, 3, 199})
    {
        EXPECT_EQ(ReadEEPROM(slot), 4095) << int(slot);
        EXPECT_EQ(EE_INT32(slot), 0xFFFFFFFFu) << int(slot);
    }
}

// WriteEEPROM rewrites the page with exactly one erase, and every other half-word slot keeps its
// value. Afterwards the flash is locked again, and the page bytes checked below, which lie outside
// the slots, read erased.
TEST_F(Eeprom, WriteChangesOneSlotAndKeepsTheOthers)
{
    fillHalfWordSlots();
    const unsigned erases = periph_sim_flash_erase_count();

    WriteEEPROM(3, 1234);

    for (int i = 0; i < EEPROM_SLOTS; ++i)
    {
        EXPECT_EQ(ReadEEPROM(static_cast<uint8_t>(i)), i == 3 ? 1234 : 10 * i) << "slot " << i;
    }
    EXPECT_EQ(periph_sim_flash_erase_count(), erases + 1) << "one page erase per write";
    EXPECT_TRUE(periph_sim_flash_locked());
    const auto bytes = page();
    for (uint32_t offset : {0u, 0x3FFu, 0x400u + 400u, 0x400u + 799u, kPageBytes - 1})
    {
        EXPECT_EQ(bytes[offset], 0xFF) << "page byte " << offset << " erased";
    }
}

// Half-words of 4096 or more are stored raw (5000 stays 5000), but ReadEEPROM caps them at 4095. A
// value of 0 reads back as 0.
TEST_F(Eeprom, ValuesFrom4096ReadAs4095ButAreStored)
{
    WriteEEPROM(7, 5000);
    EXPECT_EQ(ReadEEPROM(7), 4095);
    EXPECT_EQ(rawHalf(7), 5000);
    WriteEEPROM(7, 4095);
    EXPECT_EQ(ReadEEPROM(7), 4095);
    WriteEEPROM(7, 0);
    EXPECT_EQ(ReadEEPROM(7), 0);
}

TEST_F(Eeprom, WriteInfoStoresHalfWordsWhileBytesRemain)
{
    const uint16_t data[4] = {11, 22, 33, 44};
    WriteINFO(10, data, 5);
    EXPECT_EQ(ReadEEPROM(10), 11);
    EXPECT_EQ(ReadEEPROM(11), 22);
    EXPECT_EQ(ReadEEPROM(12), 33);
    EXPECT_EQ(ReadEEPROM(13), 4095) << "a fifth byte takes a third half-word, not a fourth";
}

// WriteEEPROM2 stores three 32-bit words in word slots index..index+2, which here overlay
// half-word slots 0..5. The words are little-endian, so 0x00010002 reads as slot 0 = 2 and slot 1
// = 1.
TEST_F(Eeprom, WordSlotsOverlayTheHalfWordSlots)
{
    fillHalfWordSlots();
    WriteEEPROM2(0, 0x00010002u, 0xDEADBEEFu, 7);
    EXPECT_EQ(ReadEEPROM(0), 2);
    EXPECT_EQ(ReadEEPROM(1), 1);
    EXPECT_EQ(EE_INT32(0), 0x00010002u);
    EXPECT_EQ(EE_INT32(1), 0xDEADBEEFu);
    EXPECT_EQ(EE_INT32(2), 7u);
    // The rest of the 800 bytes came through the snapshot.
    EXPECT_EQ(ReadEEPROM(6), 60);
    // Slot 199 keeps 1990, and word slot 150, inside the zeroed bytes, keeps 0. The checked byte
    // beyond those 800 bytes reads erased.
    EXPECT_EQ(ReadEEPROM(199), 1990);
    EXPECT_EQ(EE_INT32(150), 0u);
    EXPECT_EQ(page()[0x400 + 800], 0xFF);
}

// One row of the refusal table: a label, the write to run, and whether that write should change
// the page.
struct Write
{
    std::string what;
    std::function<void()> run;
    bool accepted;
};

// Slot 199 is the last; anything reaching past it leaves the page untouched.
TEST_F(Eeprom, SlotsPast199AreRefused)
{
    // Declared static so that the capture-less lambdas can read it.
    static const uint16_t data[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Byte counts round up to half-words, so 5 bytes from slot 198 reach slot 200. Word writes
    // cover three consecutive word slots, so 197 is the last start accepted. A WriteINFO of zero
    // bytes is refused as well.
    const std::vector<Write> table = {
        {"WriteEEPROM 199", [] { WriteEEPROM(199, 42); }, true},
        {"WriteEEPROM 200", [] { WriteEEPROM(200, 42); }, false},
        {"WriteEEPROM 255", [] { WriteEEPROM(255, 42); }, false},
        {"WriteINFO 198..199", [] { WriteINFO(198, data, 4); }, true},
        {"WriteINFO 198..200", [] { WriteINFO(198, data, 5); }, false},
        {"WriteINFO 200", [] { WriteINFO(200, data, 1); }, false},
        {"WriteINFO of nothing", [] { WriteINFO(10, data, 0); }, false},
        {"WriteEEPROM2 197..199", [] { WriteEEPROM2(197, 1, 2, 3); }, true},
        {"WriteEEPROM2 198..200", [] { WriteEEPROM2(198, 1, 2, 3); }, false},
        {"WriteEEPROM2 200", [] { WriteEEPROM2(200, 1, 2, 3); }, false},
    };
    for (const Write& row : table)
    {
        SCOPED_TRACE(row.what);
        // Each row starts from the same filled page, so an earlier accepted row cannot affect the
        // comparison.
        periph_sim_reset();
        fillHalfWordSlots();
        const auto before = page();
        const unsigned erases = periph_sim_flash_erase_count();

        row.run();

        // An accepted write shows as both a new erase and a changed page, while a refused write
        // leaves both as they were. Either way the flash must end locked.
        EXPECT_EQ(periph_sim_flash_erase_count() != erases, row.accepted);
        EXPECT_EQ(page() != before, row.accepted);
        EXPECT_TRUE(periph_sim_flash_locked());
    }
    // Reads past slot 199 return the erased values, 4095 and 0xFFFFFFFF, on the filled page left
    // by the last row.
    EXPECT_EQ(ReadEEPROM(200), 4095);
    EXPECT_EQ(EE_INT32(200), 0xFFFFFFFFu);
}

} // namespace
