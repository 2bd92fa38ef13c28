/* On-chip flash programming and erasing (0x08000000-0x0807FFFF, 2 KiB pages). */
#ifndef PERIPH_FLASH_H
#define PERIPH_FLASH_H

#include "periph_bits.h"
#include "periph_regs.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef enum
{
    FLASH_BUSY = 1,
    FLASH_ERROR_PG,  /* target not erased, address outside the flash or misaligned */
    FLASH_ERROR_WRP, /* flash locked or page write-protected */
    FLASH_COMPLETE,
    FLASH_TIMEOUT,
} FLASH_Status;

#define FLASH_Latency_0 0u
#define FLASH_Latency_1 1u
#define FLASH_Latency_2 2u
#define FLASH_PrefetchBuffer_Disable 0x00u
#define FLASH_PrefetchBuffer_Enable FLASH_ACR_PRFTBE

#define FLASH_FLAG_BSY FLASH_SR_BSY
#define FLASH_FLAG_PGERR FLASH_SR_PGERR
#define FLASH_FLAG_WRPRTERR FLASH_SR_WRPRTERR
#define FLASH_FLAG_EOP FLASH_SR_EOP

#define FLASH_ER_PRG_TIMEOUT 0x000B0000u

void FLASH_SetLatency(uint32_t latency);
void FLASH_PrefetchBufferCmd(uint32_t state);
void FLASH_Unlock(void);
void FLASH_Lock(void);
/* Each operation needs the flash unlocked; on a locked flash it changes
 * nothing and returns FLASH_ERROR_WRP. */
FLASH_Status FLASH_ErasePage(uint32_t page_address);
FLASH_Status FLASH_EraseAllPages(void);
/* A half-word can be programmed only where the flash reads 0xFFFF (or with
 * 0x0000); otherwise nothing is written and FLASH_ERROR_PG returned. */
FLASH_Status FLASH_ProgramHalfWord(uint32_t address, uint16_t data);
/* Low half-word first; stops at the first half-word that fails. */
FLASH_Status FLASH_ProgramWord(uint32_t address, uint32_t data);
FlagStatus FLASH_GetFlagStatus(uint32_t flag);
void FLASH_ClearFlag(uint32_t flags);
FLASH_Status FLASH_GetStatus(void);
FLASH_Status FLASH_WaitForLastOperation(uint32_t timeout);

#ifdef __cplusplus
}
#endif

#endif /* PERIPH_FLASH_H */
