/* Transactions on the flash chip. Each one runs from select to deselect
 * under the flash lock, so no other task's transaction can start inside it. */
#include "FreeRTOS.h"

#include "board_pins.h"
#include "spi_flash.h"
#include "spi_flash_lock.h"

uint32_t g_SpiAddr;

static void select_chip(void)
{
    GPIO_ResetBits(SFLASH_CS_PORT, SFLASH_CS_PIN);
}

static void deselect_chip(void)
{
    GPIO_SetBits(SFLASH_CS_PORT, SFLASH_CS_PIN);
}

uint8_t sFLASH_SendByte(uint8_t byte)
{
    return (uint8_t)sFLASH_SendHalfWord(byte);
}

uint8_t sFLASH_ReadByte(void)
{
    return sFLASH_SendByte(sFLASH_DUMMY_BYTE);
}

/* With 8-bit frames only the low byte travels. */
uint16_t sFLASH_SendHalfWord(uint16_t value)
{
    while (SPI_I2S_GetFlagStatus(SFLASH_SPI, SPI_I2S_FLAG_TXE) == RESET)
    {
    }
    SPI_I2S_SendData(SFLASH_SPI, value);
    while (SPI_I2S_GetFlagStatus(SFLASH_SPI, SPI_I2S_FLAG_RXNE) == RESET)
    {
    }
    return SPI_I2S_ReceiveData(SFLASH_SPI);
}

/* Selects the chip and sends a command with its 24-bit address. */
static void begin_addressed(uint8_t command, uint32_t address)
{
    select_chip();
    sFLASH_SendByte(command);
    sFLASH_SendByte((uint8_t)(address >> 16));
    sFLASH_SendByte((uint8_t)(address >> 8));
    sFLASH_SendByte((uint8_t)address);
}

void sFLASH_WriteEnable(void)
{
    sFLASH_Lock();
    select_chip();
    sFLASH_SendByte(sFLASH_CMD_WREN);
    deselect_chip();
    sFLASH_Unlock();
}

/* Polls inside one status transaction, as fast as the bus goes. */
void sFLASH_WaitForWriteEnd(void)
{
    sFLASH_Lock();
    select_chip();
    sFLASH_SendByte(sFLASH_CMD_RDSR);
    while (sFLASH_SendByte(sFLASH_DUMMY_BYTE) & sFLASH_WIP_FLAG)
    {
    }
    deselect_chip();
    sFLASH_Unlock();
}

void sFLASH_EraseSector(uint32_t address)
{
    sFLASH_Lock();
    sFLASH_WriteEnable();
    begin_addressed(sFLASH_CMD_SE, address);
    deselect_chip();
    sFLASH_WaitForWriteEnd();
    sFLASH_Unlock();
}

void sFLASH_EraseBulk(void)
{
    sFLASH_Lock();
    sFLASH_WriteEnable();
    select_chip();
    sFLASH_SendByte(sFLASH_CMD_BE);
    deselect_chip();
    sFLASH_WaitForWriteEnd();
    sFLASH_Unlock();
}

void sFLASH_WritePage(const uint8_t* data, uint32_t address, uint16_t count)
{
    sFLASH_Lock();
    sFLASH_WriteEnable();
    begin_addressed(sFLASH_CMD_WRITE, address);
    for (uint16_t i = 0; i < count; ++i)
    {
        sFLASH_SendByte(data[i]);
    }
    deselect_chip();
    sFLASH_WaitForWriteEnd();
    sFLASH_Unlock();
}

/* The chip wraps a page program at its page's end, so each program stops there. */
void sFLASH_WriteBuffer(const uint8_t* data, uint32_t address, uint16_t count)
{
    sFLASH_Lock();
    while (count > 0)
    {
        uint32_t room = sFLASH_PAGE_SIZE - address % sFLASH_PAGE_SIZE;
        uint16_t chunk = count < room ? count : (uint16_t)room;
        sFLASH_WritePage(data, address, chunk);
        data += chunk;
        address += chunk;
        count = (uint16_t)(count - chunk);
    }
    sFLASH_Unlock();
}

static void read_locked(uint8_t* buffer, uint32_t address, uint16_t count)
{
    begin_addressed(sFLASH_CMD_READ, address);
    for (uint16_t i = 0; i < count; ++i)
    {
        buffer[i] = sFLASH_SendByte(sFLASH_DUMMY_BYTE);
    }
    deselect_chip();
}

void sFLASH_ReadBuffer(uint8_t* buffer, uint32_t address, uint16_t count)
{
    sFLASH_Lock();
    read_locked(buffer, address, count);
    sFLASH_Unlock();
}

uint32_t sFLASH_ReadID(void)
{
    sFLASH_Lock();
    select_chip();
    sFLASH_SendByte(sFLASH_CMD_RDID);
    uint32_t b0 = sFLASH_SendByte(sFLASH_DUMMY_BYTE);
    uint32_t b1 = sFLASH_SendByte(sFLASH_DUMMY_BYTE);
    uint32_t b2 = sFLASH_SendByte(sFLASH_DUMMY_BYTE);
    deselect_chip();
    sFLASH_Unlock();
    return b0 << 16 | b1 << 8 | b2;
}

/* ---- Streaming reads: the caller holds the lock across address and reads ---- */

void SPI_SetFlashAddress(uint32_t address)
{
    configASSERT(sflash_lock_held());
    g_SpiAddr = address;
}

void IncAddress(void)
{
    configASSERT(sflash_lock_held());
    ++g_SpiAddr;
}

void SPI_ReadnByteFromFlash(uint8_t* buffer, uint16_t count)
{
    configASSERT(sflash_lock_held());
    read_locked(buffer, g_SpiAddr, count);
    g_SpiAddr += count;
}

uint16_t SPI_ReadWordFromFlash(void)
{
    uint8_t b[2];
    SPI_ReadnByteFromFlash(b, sizeof b);
    return (uint16_t)(b[0] | b[1] << 8);
}

uint32_t SPI_ReadLongFromFlash(void)
{
    uint8_t b[4];
    SPI_ReadnByteFromFlash(b, sizeof b);
    return (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24;
}
