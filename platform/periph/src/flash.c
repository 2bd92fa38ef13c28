/*
 * Erases and programs internal flash. Each public entry point refuses a locked controller with a
 * write-protect error and an out-of-range address with a programming error. It then goes through
 * prepare, which waits for the earlier operation and clears the flags it left. The operation sets
 * its mode bit, starts, waits and clears the mode bit again. Timeouts count status polls, not
 * time. A word is written as two half-words, low half first.
 */
#include "stm32f10x.h"

enum
{
    kEraseTimeout = 0x000B0000,
    kProgramTimeout = 0x00002000
};

static const uint32_t kErrorFlags = FLASH_SR_EOP | FLASH_SR_PGERR | FLASH_SR_WRPRTERR;

static bool is_locked(void)
{
    return (PERIPH_READ(FLASH->CR) & FLASH_CR_LOCK) != 0;
}

static bool inside_flash(uint32_t address, uint32_t size)
{
    /* Comparing size - 1 with FLASH_END - address avoids the overflow that address + size could
       cause. At FLASH_END - 1, size 2 passes (1 <= 1) and size 4 fails. A size of 0 wraps to the
       maximum and fails. */
    return address >= FLASH_BASE && address <= FLASH_END && size - 1u <= FLASH_END - address;
}

void FLASH_SetLatency(uint32_t latency)
{
    PERIPH_MODIFY(FLASH->ACR, FLASH_ACR_LATENCY, latency);
}

void FLASH_PrefetchBufferCmd(uint32_t state)
{
    PERIPH_MODIFY(FLASH->ACR, FLASH_ACR_PRFTBE, state);
}

void FLASH_Unlock(void)
{
    /* Keys written to an unlocked controller would count as a wrong sequence. */
    if (is_locked())
    {
        PERIPH_WRITE(FLASH->KEYR, FLASH_KEY1);
        PERIPH_WRITE(FLASH->KEYR, FLASH_KEY2);
    }
}

void FLASH_Lock(void)
{
    PERIPH_SET_BITS(FLASH->CR, FLASH_CR_LOCK);
}

FLASH_Status FLASH_GetStatus(void)
{
    uint32_t sr = PERIPH_READ(FLASH->SR);
    if (sr & FLASH_SR_BSY)
        return FLASH_BUSY;
    if (sr & FLASH_SR_PGERR)
        return FLASH_ERROR_PG;
    if (sr & FLASH_SR_WRPRTERR)
        return FLASH_ERROR_WRP;
    return FLASH_COMPLETE;
}

FLASH_Status FLASH_WaitForLastOperation(uint32_t timeout)
{
    FLASH_Status status = FLASH_GetStatus();
    /* Each step is one status read. If the controller is still busy when the count runs out, the
       result becomes FLASH_TIMEOUT. */
    while (status == FLASH_BUSY && timeout != 0)
    {
        --timeout;
        status = FLASH_GetStatus();
    }
    return status == FLASH_BUSY ? FLASH_TIMEOUT : status;
}

/* Waits for the previous operation and clears the flags it left, so that an
 * old error is not reported against the next operation. */
static FLASH_Status prepare(uint32_t timeout)
{
    FLASH_Status status = FLASH_WaitForLastOperation(timeout);
    /* Error flags left by the previous operation do not stop the new one; only a timeout does. */
    if (status == FLASH_BUSY || status == FLASH_TIMEOUT)
    {
        return status;
    }
    PERIPH_WRITE(FLASH->SR, kErrorFlags);
    return FLASH_COMPLETE;
}

static FLASH_Status run_erase(uint32_t mode_bit, uint32_t address)
{
    FLASH_Status status = prepare(kEraseTimeout);
    if (status != FLASH_COMPLETE)
    {
        return status;
    }
    PERIPH_SET_BITS(FLASH->CR, mode_bit);
    /* Only a page erase takes an address; mass erase ignores it. */
    if (mode_bit == FLASH_CR_PER)
    {
        PERIPH_WRITE(FLASH->AR, address);
    }
    PERIPH_SET_BITS(FLASH->CR, FLASH_CR_STRT);
    status = FLASH_WaitForLastOperation(kEraseTimeout);
    /* The mode bit is cleared even after an error or timeout, so the next operation does not start
       in the wrong mode. */
    PERIPH_CLEAR_BITS(FLASH->CR, mode_bit);
    return status;
}

FLASH_Status FLASH_ErasePage(uint32_t page_address)
{
    if (is_locked())
    {
        return FLASH_ERROR_WRP;
    }
    if (!inside_flash(page_address, 1))
    {
        return FLASH_ERROR_PG;
    }
    return run_erase(FLASH_CR_PER, page_address);
}

FLASH_Status FLASH_EraseAllPages(void)
{
    if (is_locked())
    {
        return FLASH_ERROR_WRP;
    }
    return run_erase(FLASH_CR_MER, 0);
}

static FLASH_Status program_half_word(uint32_t address, uint16_t data)
{
    FLASH_Status status = prepare(kProgramTimeout);
    if (status != FLASH_COMPLETE)
    {
        return status;
    }
    PERIPH_SET_BITS(FLASH->CR, FLASH_CR_PG);
    /* With PG set, a 16-bit store to the flash address programs that half-word. */
    PERIPH_WRITE(MEM16(address), data);
    status = FLASH_WaitForLastOperation(kProgramTimeout);
    PERIPH_CLEAR_BITS(FLASH->CR, FLASH_CR_PG);
    return status;
}

FLASH_Status FLASH_ProgramHalfWord(uint32_t address, uint16_t data)
{
    if (is_locked())
    {
        return FLASH_ERROR_WRP;
    }
    if ((address & 1u) != 0 || !inside_flash(address, 2))
    {
        return FLASH_ERROR_PG;
    }
    return program_half_word(address, data);
}

FLASH_Status FLASH_ProgramWord(uint32_t address, uint32_t data)
{
    if (is_locked())
    {
        return FLASH_ERROR_WRP;
    }
    /* A word needs only 2-byte alignment, and the range check covers all four bytes. */
    if ((address & 1u) != 0 || !inside_flash(address, 4))
    {
        return FLASH_ERROR_PG;
    }
    /* If the low half fails, the high half is not attempted. A failure on the high half leaves the
       low half already programmed. */
    FLASH_Status status = program_half_word(address, (uint16_t)data);
    if (status != FLASH_COMPLETE)
    {
        return status;
    }
    return program_half_word(address + 2u, (uint16_t)(data >> 16));
}

FlagStatus FLASH_GetFlagStatus(uint32_t flag)
{
    return (PERIPH_READ(FLASH->SR) & flag) ? SET : RESET;
}

/* Status flags clear by writing 1. */
void FLASH_ClearFlag(uint32_t flags)
{
    /* Bits outside the three known flags are dropped. */
    PERIPH_WRITE(FLASH->SR, flags & kErrorFlags);
}
