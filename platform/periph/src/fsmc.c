/*
 * Configures the NOR/SRAM regions of the external memory controller. BTCR holds each bank's
 * control word at the bank index and its read/write timing word at the next index. BWTR holds the
 * separate write timing used in extended mode. FSMC_NORSRAMInit writes all three registers but
 * leaves the bank's enable bit alone, and FSMC_NORSRAMCmd switches that bit afterwards.
 */
#include "stm32f10x.h"

enum
{
    kBcrResetRegion1 = 0x000030DB,
    kBcrResetOther = 0x000030D2,
    kBtrReset = 0x0FFFFFFF,
    kBanks = 8
};

/* The value is clamped before shifting, so an oversized value saturates its own field instead of
   spilling into its neighbour. For example, a data setup of 300 becomes 255 << 8. */
static uint32_t field(uint32_t value, uint32_t max, unsigned shift)
{
    return (value > max ? max : value) << shift;
}

static uint32_t timing_word(const FSMC_NORSRAMTimingInitTypeDef* t)
{
    return field(t->FSMC_AddressSetupTime, 0xF, 0) | field(t->FSMC_AddressHoldTime, 0xF, 4) |
           field(t->FSMC_DataSetupTime, 0xFF, 8) | field(t->FSMC_BusTurnAroundDuration, 0xF, 16) |
           field(t->FSMC_CLKDivision, 0xF, 20) | field(t->FSMC_DataLatency, 0xF, 24) |
           (t->FSMC_AccessMode & 0x30000000u);
}

void FSMC_NORSRAMDeInit(uint32_t bank)
{
    if (bank >= kBanks)
    {
        return;
    }
    /* The first region has a different reset control value from the others. */
    PERIPH_WRITE(FSMC_Bank1->BTCR[bank],
                 bank == FSMC_Bank1_NORSRAM1 ? kBcrResetRegion1 : kBcrResetOther);
    PERIPH_WRITE(FSMC_Bank1->BTCR[bank + 1u], kBtrReset);
    PERIPH_WRITE(FSMC_Bank1E->BWTR[bank], kBtrReset);
}

void FSMC_NORSRAMInit(const FSMC_NORSRAMInitTypeDef* init)
{
    if (init == NULL || init->FSMC_Bank >= kBanks || init->FSMC_ReadWriteTimingStruct == NULL)
    {
        return;
    }
    uint32_t bank = init->FSMC_Bank;
    uint32_t control =
        init->FSMC_DataAddressMux | init->FSMC_MemoryType | init->FSMC_MemoryDataWidth |
        init->FSMC_BurstAccessMode | init->FSMC_AsynchronousWait | init->FSMC_WaitSignalPolarity |
        init->FSMC_WrapMode | init->FSMC_WaitSignalActive | init->FSMC_WriteOperation |
        init->FSMC_WaitSignal | init->FSMC_ExtendedMode | init->FSMC_WriteBurst;
    /* NOR memory also needs the flash-access enable bit. */
    if (init->FSMC_MemoryType == FSMC_MemoryType_NOR)
    {
        control |= FSMC_BCR_FACCEN;
    }
    /* The bank keeps its enable bit; FSMC_NORSRAMCmd switches it. */
    PERIPH_MODIFY(FSMC_Bank1->BTCR[bank], ~FSMC_BCR_MBKEN, control);
    PERIPH_WRITE(FSMC_Bank1->BTCR[bank + 1u], timing_word(init->FSMC_ReadWriteTimingStruct));
    /* Real write timing is written only in extended mode with a write-timing struct; otherwise the
       register gets its reset value. */
    if (init->FSMC_ExtendedMode == FSMC_ExtendedMode_Enable && init->FSMC_WriteTimingStruct != NULL)
    {
        /* The write timing register has no clock-division or latency fields in use. */
        PERIPH_WRITE(FSMC_Bank1E->BWTR[bank],
                     timing_word(init->FSMC_WriteTimingStruct) & 0x3000FFFFu);
    }
    else
    {
        PERIPH_WRITE(FSMC_Bank1E->BWTR[bank], kBtrReset);
    }
}

void FSMC_NORSRAMStructInit(FSMC_NORSRAMInitTypeDef* init)
{
    init->FSMC_Bank = FSMC_Bank1_NORSRAM1;
    init->FSMC_DataAddressMux = FSMC_DataAddressMux_Enable;
    init->FSMC_MemoryType = FSMC_MemoryType_SRAM;
    init->FSMC_MemoryDataWidth = FSMC_MemoryDataWidth_8b;
    init->FSMC_BurstAccessMode = FSMC_BurstAccessMode_Disable;
    init->FSMC_AsynchronousWait = FSMC_AsynchronousWait_Disable;
    init->FSMC_WaitSignalPolarity = FSMC_WaitSignalPolarity_Low;
    init->FSMC_WrapMode = FSMC_WrapMode_Disable;
    init->FSMC_WaitSignalActive = FSMC_WaitSignalActive_BeforeWaitState;
    init->FSMC_WriteOperation = FSMC_WriteOperation_Enable;
    init->FSMC_WaitSignal = FSMC_WaitSignal_Enable;
    init->FSMC_ExtendedMode = FSMC_ExtendedMode_Disable;
    init->FSMC_WriteBurst = FSMC_WriteBurst_Disable;
    /* Both timing pointers default to NULL. FSMC_NORSRAMInit writes nothing while the read/write
       pointer stays NULL. */
    init->FSMC_ReadWriteTimingStruct = NULL;
    init->FSMC_WriteTimingStruct = NULL;
}

void FSMC_NORSRAMCmd(uint32_t bank, FunctionalState state)
{
    if (bank >= kBanks)
    {
        return;
    }
    PERIPH_MODIFY(FSMC_Bank1->BTCR[bank], FSMC_BCR_MBKEN, state == ENABLE ? FSMC_BCR_MBKEN : 0u);
}
