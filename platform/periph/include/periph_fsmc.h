/* Flexible static memory controller, bank 1 (NOR/SRAM regions 1-4). */
#ifndef PERIPH_FSMC_H
#define PERIPH_FSMC_H

#include "periph_bits.h"
#include "periph_regs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Timings in HCLK cycles; each value is limited to its register field
 * (address set-up, hold, bus turn-around, clock division and data latency
 * 0..15, data set-up 0..255). */
typedef struct
{
    /* Timings for one bank region; see the ranges above. */
    uint32_t FSMC_AddressSetupTime;
    uint32_t FSMC_AddressHoldTime;
    uint32_t FSMC_DataSetupTime;
    uint32_t FSMC_BusTurnAroundDuration;
    uint32_t FSMC_CLKDivision;
    uint32_t FSMC_DataLatency;
    /* AccessMode A..D is a 2-bit field at bits 28-29, in steps of 0x10000000. */
    uint32_t FSMC_AccessMode;
} FSMC_NORSRAMTimingInitTypeDef;

/* Settings for FSMC_NORSRAMInit; FSMC_NORSRAMStructInit fills it with defaults. */
typedef struct
{
    /* One of the FSMC_Bank1_NORSRAMn values, the even BTCR indices 0..6. */
    uint32_t FSMC_Bank;
    uint32_t FSMC_DataAddressMux;
    uint32_t FSMC_MemoryType;
    uint32_t FSMC_MemoryDataWidth;
    uint32_t FSMC_BurstAccessMode;
    uint32_t FSMC_AsynchronousWait;
    uint32_t FSMC_WaitSignalPolarity;
    uint32_t FSMC_WrapMode;
    uint32_t FSMC_WaitSignalActive;
    uint32_t FSMC_WriteOperation;
    uint32_t FSMC_WaitSignal;
    uint32_t FSMC_ExtendedMode;
    uint32_t FSMC_WriteBurst;
    /* Timings applied to reads and writes; when the extended mode is off, FSMC_WriteTimingStruct
       is the one not used. */
    FSMC_NORSRAMTimingInitTypeDef* FSMC_ReadWriteTimingStruct;
    FSMC_NORSRAMTimingInitTypeDef* FSMC_WriteTimingStruct; /* used with the extended mode */
} FSMC_NORSRAMInitTypeDef;

/* Bank: index of the region's control register in BTCR. */
#define FSMC_Bank1_NORSRAM1 0u
/* Regions 2-4 are at indices 2, 4 and 6, one even slot per region. */
#define FSMC_Bank1_NORSRAM2 2u
#define FSMC_Bank1_NORSRAM3 4u
#define FSMC_Bank1_NORSRAM4 6u
#define FSMC_DataAddressMux_Disable 0x0u
#define FSMC_DataAddressMux_Enable FSMC_BCR_MUXEN
/* Memory type values 0x0, 0x4 and 0x8 select SRAM, PSRAM and NOR in one field. */
#define FSMC_MemoryType_SRAM 0x0u
#define FSMC_MemoryType_PSRAM 0x4u
#define FSMC_MemoryType_NOR 0x8u
/* Data width 0x10 selects 16 bits, 0 selects 8. */
#define FSMC_MemoryDataWidth_8b 0x00u
#define FSMC_MemoryDataWidth_16b 0x10u
#define FSMC_BurstAccessMode_Disable 0x0u
#define FSMC_BurstAccessMode_Enable FSMC_BCR_BURSTEN
#define FSMC_AsynchronousWait_Disable 0x0u
#define FSMC_AsynchronousWait_Enable FSMC_BCR_ASYNCWAIT
#define FSMC_WaitSignalPolarity_Low 0x0u
#define FSMC_WaitSignalPolarity_High FSMC_BCR_WAITPOL
#define FSMC_WrapMode_Disable 0x0u
#define FSMC_WrapMode_Enable FSMC_BCR_WRAPMOD
#define FSMC_WaitSignalActive_BeforeWaitState 0x0u
#define FSMC_WaitSignalActive_DuringWaitState FSMC_BCR_WAITCFG
#define FSMC_WriteOperation_Disable 0x0u
#define FSMC_WriteOperation_Enable FSMC_BCR_WREN
#define FSMC_WaitSignal_Disable 0x0u
#define FSMC_WaitSignal_Enable FSMC_BCR_WAITEN
#define FSMC_ExtendedMode_Disable 0x0u
#define FSMC_ExtendedMode_Enable FSMC_BCR_EXTMOD
#define FSMC_WriteBurst_Disable 0x0u
#define FSMC_WriteBurst_Enable FSMC_BCR_CBURSTRW
/* The access modes match the FSMC_AccessMode field of the timing structure. */
#define FSMC_AccessMode_A 0x00000000u
#define FSMC_AccessMode_B 0x10000000u
#define FSMC_AccessMode_C 0x20000000u
#define FSMC_AccessMode_D 0x30000000u

/* Takes a bank index as for FSMC_Bank. */
void FSMC_NORSRAMDeInit(uint32_t bank);
void FSMC_NORSRAMInit(const FSMC_NORSRAMInitTypeDef* init);
void FSMC_NORSRAMStructInit(FSMC_NORSRAMInitTypeDef* init);
/* Turns the region of the given bank index on or off. */
void FSMC_NORSRAMCmd(uint32_t bank, FunctionalState state);

#ifdef __cplusplus
}
#endif

#endif /* PERIPH_FSMC_H */
