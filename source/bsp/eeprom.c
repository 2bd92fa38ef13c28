/* The emulated EEPROM: a RAM snapshot of the slots, one page erase, then
 * every slot programmed back in ascending order. */
#include <stdbool.h>

#include "eeprom.h"
#include "stm32f10x.h"

enum
{
    kReadCeiling = 4095
};

/* Static, not on the stack: 800 bytes would not fit a user task's 1 KiB stack. */
static union
{
    uint16_t half[EEPROM_SLOTS];
    uint32_t word[EEPROM_SLOTS];
} s_snapshot;

static bool fits(uint32_t first, uint32_t count)
{
    return first <= EEPROM_SLOTS && count <= EEPROM_SLOTS - first;
}

static uint16_t flash_half(uint32_t slot)
{
    return (uint16_t)PERIPH_READ(MEM16(EEPROM_BASE + 2u * slot));
}

static uint32_t flash_word(uint32_t slot)
{
    return PERIPH_READ(MEM32(EEPROM_BASE + 4u * slot));
}

static void snapshot_halves(void)
{
    for (uint32_t i = 0; i < EEPROM_SLOTS; ++i)
    {
        s_snapshot.half[i] = flash_half(i);
    }
}

static void snapshot_words(void)
{
    for (uint32_t i = 0; i < EEPROM_SLOTS; ++i)
    {
        s_snapshot.word[i] = flash_word(i);
    }
}

/* Results are not checked: a failed erase or program leaves what the flash has. */
static void rewrite_page(bool words)
{
    FLASH_Unlock();
    FLASH_ErasePage(EEPROM_PAGE);
    for (uint32_t i = 0; i < EEPROM_SLOTS; ++i)
    {
        if (words)
        {
            FLASH_ProgramWord(EEPROM_BASE + 4u * i, s_snapshot.word[i]);
        }
        else
        {
            FLASH_ProgramHalfWord(EEPROM_BASE + 2u * i, s_snapshot.half[i]);
        }
    }
    FLASH_Lock();
}

void WriteEEPROM(uint8_t slot, uint16_t value)
{
    if (!fits(slot, 1))
    {
        return;
    }
    snapshot_halves();
    s_snapshot.half[slot] = value;
    rewrite_page(false);
}

void WriteINFO(uint8_t first, const uint16_t* data, int32_t length)
{
    uint32_t count = length > 0 ? ((uint32_t)length + 1u) / 2u : 0u;
    if (count == 0 || !fits(first, count))
    {
        return;
    }
    snapshot_halves();
    for (uint32_t i = 0; i < count; ++i)
    {
        s_snapshot.half[first + i] = data[i];
    }
    rewrite_page(false);
}

void WriteEEPROM2(uint8_t slot, uint32_t a, uint32_t b, uint32_t c)
{
    if (!fits(slot, 3))
    {
        return;
    }
    snapshot_words();
    s_snapshot.word[slot] = a;
    s_snapshot.word[slot + 1] = b;
    s_snapshot.word[slot + 2] = c;
    rewrite_page(true);
}

uint16_t ReadEEPROM(uint8_t slot)
{
    if (!fits(slot, 1))
    {
        return kReadCeiling;
    }
    uint16_t value = flash_half(slot);
    return value > kReadCeiling ? kReadCeiling : value;
}

uint32_t EE_INT32(uint8_t slot)
{
    return fits(slot, 1) ? flash_word(slot) : 0xFFFFFFFFu;
}
