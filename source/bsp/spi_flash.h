/*
 * The SPI NOR flash on SPI2: 4 KiB sector erase, 256-byte page program,
 * 24-bit addresses. Every operation is synchronous and polls the bus.
 *
 * Sharing: the motion player, sound playback and USB downloads use the chip
 * from different tasks. Each operation below takes the flash lock for its own
 * transaction(s). The streaming reads share one address (g_SpiAddr), so a
 * caller holds the lock itself from SPI_SetFlashAddress to its last streaming
 * read:
 *
 *     sFLASH_Lock();
 *     SPI_SetFlashAddress(0x330000);
 *     uint32_t count = SPI_ReadLongFromFlash();
 *     ...
 *     sFLASH_Unlock();
 *
 * The lock may be taken again by its holder (the operations nest inside it).
 * Not for interrupt handlers.
 */
#ifndef SPI_FLASH_H
#define SPI_FLASH_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum
{
    sFLASH_PAGE_SIZE = 256,
    sFLASH_SECTOR_SIZE = 4096,
    sFLASH_DUMMY_BYTE = 0xA5,
};

/* Command set of the chip. */
enum
{
    sFLASH_CMD_READ = 0x03,
    sFLASH_CMD_WRITE = 0x02, /* page program */
    sFLASH_CMD_SE = 0x20,    /* 4 KiB sector erase */
    sFLASH_CMD_BE = 0xC7,    /* bulk (chip) erase */
    sFLASH_CMD_WREN = 0x06,
    sFLASH_CMD_RDSR = 0x05,
    sFLASH_CMD_RDID = 0x9F,
    sFLASH_WIP_FLAG = 0x01, /* status bit: write or erase in progress */
};

/* Bus, pins and lock; called once by the bring-up before the kernel starts. */
void sFLASH_Init(void);
void sFLASH_DeInit(void);

/* Serialises the chip between tasks; see above. */
void sFLASH_Lock(void);
void sFLASH_Unlock(void);

/* One byte each way on the bus; the caller has the chip selected and holds the lock. */
uint8_t sFLASH_SendByte(uint8_t byte);
uint8_t sFLASH_ReadByte(void);
uint16_t sFLASH_SendHalfWord(uint16_t value);

void sFLASH_WriteEnable(void);
void sFLASH_WaitForWriteEnd(void);

/* Erases the 4 KiB sector that holds the address (callers pass sector << 12). */
void sFLASH_EraseSector(uint32_t address);
void sFLASH_EraseBulk(void);

/* Programs 1-256 bytes that lie within one page; the bytes must be erased. */
void sFLASH_WritePage(const uint8_t* data, uint32_t address, uint16_t count);
/* Programs any run of erased bytes, split at page boundaries. */
void sFLASH_WriteBuffer(const uint8_t* data, uint32_t address, uint16_t count);

/* Reads count bytes; leaves the streaming address alone. */
void sFLASH_ReadBuffer(uint8_t* buffer, uint32_t address, uint16_t count);
/* Manufacturer << 16 | memory type << 8 | capacity. */
uint32_t sFLASH_ReadID(void);

/* Streaming reads: each continues where the previous one ended. The caller
 * holds the lock across the address and the reads. */
extern uint32_t g_SpiAddr;
void SPI_SetFlashAddress(uint32_t address);
void IncAddress(void);
uint16_t SPI_ReadWordFromFlash(void); /* little endian */
uint32_t SPI_ReadLongFromFlash(void); /* little endian */
void SPI_ReadnByteFromFlash(uint8_t* buffer, uint16_t count);

#ifdef __cplusplus
}
#endif

#endif /* SPI_FLASH_H */
