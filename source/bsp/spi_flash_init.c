/* SPI2 and its pins for the flash chip: mode 3, 8-bit, 18 MHz, software select. */
#include "board_pins.h"
#include "gpio_setup.h"
#include "spi_flash.h"
#include "spi_flash_lock.h"

void sFLASH_Init(void)
{
    /* SPI2 sits on APB1, so its clock goes on there before the peripheral registers are written. */
    RCC_APB1PeriphClockCmd(RCC_APB1Periph_SPI2, ENABLE);
    gpio_setup(SFLASH_SPI_PORT, SFLASH_SPI_PINS, GPIO_Mode_AF_PP, GPIO_Speed_50MHz);
    gpio_setup(SFLASH_CS_PORT, SFLASH_CS_PIN, GPIO_Mode_Out_PP, GPIO_Speed_50MHz);

    /* Chip select is held low only while SPI2 is reset, then left high so the flash stays
       deselected until a transfer selects it. */
    GPIO_ResetBits(SFLASH_CS_PORT, SFLASH_CS_PIN);
    SPI_I2S_DeInit(SFLASH_SPI);
    GPIO_SetBits(SFLASH_CS_PORT, SFLASH_CS_PIN);

    SPI_InitTypeDef spi;
    spi.SPI_Direction = SPI_Direction_2Lines_FullDuplex;
    spi.SPI_Mode = SPI_Mode_Master;
    spi.SPI_DataSize = SPI_DataSize_8b;
    spi.SPI_CPOL = SPI_CPOL_High;
    spi.SPI_CPHA = SPI_CPHA_2Edge;
    spi.SPI_NSS = SPI_NSS_Soft;
    spi.SPI_BaudRatePrescaler = SPI_BaudRatePrescaler_2; /* 36 MHz APB1 / 2 */
    spi.SPI_FirstBit = SPI_FirstBit_MSB;
    spi.SPI_CRCPolynomial = 7;
    SPI_Init(SFLASH_SPI, &spi);
    SPI_Cmd(SFLASH_SPI, ENABLE);

    /* The lock comes last; until this call sFLASH_Lock and sFLASH_Unlock return at once. */
    sflash_lock_create();
}

void sFLASH_DeInit(void)
{
    /* Resets only the SPI peripheral: the pins, the clock and the lock stay as sFLASH_Init left
       them. */
    SPI_I2S_DeInit(SFLASH_SPI);
}
