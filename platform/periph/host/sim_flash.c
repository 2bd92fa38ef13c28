/* On-chip flash with its programming rules, and the external memory bus window. */
#include <string.h>

#include "periph_sim.h"
#include "sim_internal.h"

typedef struct
{
    int key_step;    /* 1 after the first unlock key */
    bool locked_out; /* a wrong key locks the controller until reset */
    unsigned erases;
} FlashState;

static FlashState s_flash;

static PeriphSimBusWrite s_bus_write;
static PeriphSimBusRead s_bus_read;
static void* s_bus_context;
static unsigned s_bus_faults;

/* Puts the flash controller back to its locked state with no key step, no lockout and a zero erase
   count, so software must run the key sequence again before any erase or program. It also restores
   the FSMC bank registers: in the library's BTCR layout the even entries are control registers and
   the odd entries timing registers, which get different values. Both external bus hooks are
   dropped, so the bus falls back to the LCD model. */
void sim_flash_reset(void)
{
    memset(&s_flash, 0, sizeof s_flash);
    FLASH->CR = FLASH_CR_LOCK;
    FLASH->ACR = 0x30u;
    FSMC_Bank1->BTCR[0] = 0x000030DBu;
    for (int i = 1; i < 8; ++i)
    {
        FSMC_Bank1->BTCR[i] = (i % 2) ? 0x0FFFFFFFu : 0x000030D2u;
    }
    for (int i = 0; i < 7; ++i)
    {
        FSMC_Bank1E->BWTR[i] = 0x0FFFFFFFu;
    }
    s_bus_write = NULL;
    s_bus_read = NULL;
    s_bus_context = NULL;
    s_bus_faults = 0;
}

/* Fills with 0xFF, the erased state that sim_flash_mem_write needs before it will program a
   non-zero half-word; callers keep offset plus size within kSimFlashSize. */
static void erase(uint32_t offset, uint32_t size)
{
    memset(periph_host_flash + offset, 0xFF, size);
    ++s_flash.erases;
}

void sim_flash_reg_write(volatile uint32_t* reg, uint32_t value)
{
    /* Only KEYR, SR and CR have side effects; any other register, such as AR, is stored as
       written. */
    if (reg == &FLASH->KEYR)
    {
        /* Key writes while already unlocked are ignored and change neither key_step nor
           locked_out. */
        if (!(FLASH->CR & FLASH_CR_LOCK))
        {
            return;
        }
        /* KEY1 must come before KEY2, with nothing in between. For example KEY1 then KEY1 falls to
           the else branch and sets locked_out, after which no key sequence can unlock CR until
           sim_flash_reset runs. */
        if (!s_flash.locked_out && s_flash.key_step == 0 && value == FLASH_KEY1)
        {
            s_flash.key_step = 1;
        }
        else if (!s_flash.locked_out && s_flash.key_step == 1 && value == FLASH_KEY2)
        {
            s_flash.key_step = 0;
            FLASH->CR &= ~FLASH_CR_LOCK;
            sim_log("flash unlock");
        }
        else
        {
            s_flash.key_step = 0;
            s_flash.locked_out = true;
        }
        return;
    }
    if (reg == &FLASH->SR)
    {
        /* Status flags are cleared by writing 1 to them; other bits of the value are ignored, and
           flags written as 0 stay set. */
        FLASH->SR &= ~(value & (FLASH_SR_EOP | FLASH_SR_PGERR | FLASH_SR_WRPRTERR));
        return;
    }
    if (reg == &FLASH->CR)
    {
        /* Only the key sequence can clear LOCK, so every CR write is dropped while it is set. */
        if (FLASH->CR & FLASH_CR_LOCK)
        {
            return; /* not writable while locked */
        }
        if (value & FLASH_CR_LOCK)
        {
            sim_log("flash lock");
        }
        /* STRT is never stored because the operation finishes inside this call and reports through
           SR. */
        FLASH->CR = value & ~FLASH_CR_STRT;
        if (!(value & FLASH_CR_STRT))
        {
            return;
        }
        /* MER wins when both MER and PER are set; with neither, STRT does nothing. */
        if (value & FLASH_CR_MER)
        {
            erase(0, kSimFlashSize);
            sim_log("flash mass erase");
            FLASH->SR |= FLASH_SR_EOP;
        }
        else if (value & FLASH_CR_PER)
        {
            uint32_t address = FLASH->AR;
            /* The lower bound is tested first so the unsigned subtraction cannot wrap. */
            if (address < FLASH_BASE || address - FLASH_BASE >= kSimFlashSize)
            {
                FLASH->SR |= FLASH_SR_PGERR;
                return;
            }
            /* This rounds down to a page boundary and relies on FLASH_PAGE_SIZE being a power of
               two; with 0x800, offset 0x1234 erases the page at 0x1000. */
            uint32_t page = (address - FLASH_BASE) & ~(FLASH_PAGE_SIZE - 1u);
            erase(page, FLASH_PAGE_SIZE);
            sim_log("flash erase 0x%08X", (unsigned)(FLASH_BASE + page));
            FLASH->SR |= FLASH_SR_EOP;
        }
        return;
    }
    *reg = value;
}

/* Programming takes a half-word at a time, only over erased flash (or to 0). */
void sim_flash_mem_write(uint32_t offset, uint32_t value, unsigned width)
{
    bool programming = !(FLASH->CR & FLASH_CR_LOCK) && (FLASH->CR & FLASH_CR_PG);
    /* A failed check sets PGERR and leaves memory as it was. */
    if (!programming || width != 2 || (offset & 1u) != 0)
    {
        FLASH->SR |= FLASH_SR_PGERR;
        return;
    }
    uint16_t current;
    memcpy(&current, periph_host_flash + offset, sizeof current);
    uint16_t data = (uint16_t)value;
    /* A half-word can only be programmed when it reads 0xFFFF, except that 0 may be written over
       anything. With current 0x12FF, data 0 is accepted but 0x1200 is not. */
    if (current != 0xFFFFu && data != 0)
    {
        FLASH->SR |= FLASH_SR_PGERR;
        return;
    }
    memcpy(periph_host_flash + offset, &data, sizeof data);
    FLASH->SR |= FLASH_SR_EOP;
}

int periph_sim_flash_read(uint32_t address, void* out, size_t count)
{
    /* The remaining space is compared with count instead of adding them, so large counts cannot
       overflow. At FLASH_BASE + 0x7FFF0 a count of 0x10 succeeds and 0x11 returns 0 without
       copying anything. */
    if (address < FLASH_BASE || address - FLASH_BASE > kSimFlashSize ||
        count > kSimFlashSize - (address - FLASH_BASE))
    {
        return 0;
    }
    memcpy(out, periph_host_flash + (address - FLASH_BASE), count);
    return 1;
}

int periph_sim_flash_load(uint32_t address, const void* data, size_t count)
{
    /* Writes raw bytes from the host, bypassing the lock, the PG bit and the erased-state rule. */
    if (address < FLASH_BASE || address - FLASH_BASE > kSimFlashSize ||
        count > kSimFlashSize - (address - FLASH_BASE))
    {
        return 0;
    }
    memcpy(periph_host_flash + (address - FLASH_BASE), data, count);
    return 1;
}

int periph_sim_flash_locked(void)
{
    return (FLASH->CR & FLASH_CR_LOCK) != 0;
}

unsigned periph_sim_flash_erase_count(void)
{
    return s_flash.erases;
}

/* ---- External bus: bank 1 region 1 ---- */

static bool bank_open(bool write)
{
    uint32_t bcr = FSMC_Bank1->BTCR[0];
    /* Needs the FSMC clock and the bank enable; writes also need WREN in BCR1. */
    return (RCC->AHBENR & RCC_AHBENR_FSMCEN) && (bcr & FSMC_BCR_MBKEN) &&
           (!write || (bcr & FSMC_BCR_WREN));
}

void sim_extbus_write(uint32_t offset, uint32_t value, unsigned width)
{
    if (!bank_open(true))
    {
        /* A closed bank drops the write entirely: no backing store, no hook and no LCD. */
        ++s_bus_faults;
        return;
    }
    /* The backing array is only written; reads go to the hook or the LCD instead. The hook is not
       given the width. */
    sim_store(periph_host_extbus + offset, value, width);
    if (s_bus_write != NULL)
    {
        s_bus_write(s_bus_context, offset, value);
    }
    else
    {
        sim_lcd_write(offset, value);
    }
}

uint32_t sim_extbus_read(uint32_t offset, unsigned width)
{
    if (!bank_open(false))
    {
        ++s_bus_faults;
        return 0;
    }
    if (s_bus_read != NULL)
    {
        return s_bus_read(s_bus_context, offset);
    }
    (void)width;
    return sim_lcd_read(offset);
}

/* Each direction is set on its own, with one shared context; passing NULL for a direction returns
   it to the LCD model. */
void periph_sim_set_extbus_hook(PeriphSimBusWrite on_write, PeriphSimBusRead on_read, void* context)
{
    s_bus_write = on_write;
    s_bus_read = on_read;
    s_bus_context = context;
}

unsigned periph_sim_extbus_faults(void)
{
    return s_bus_faults;
}
