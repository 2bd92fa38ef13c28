/*
 * Drives an SPI peripheral through its registers. DeInit pulses the bus reset bit to return it to
 * reset values. SPI_Init folds an init record into CR1 and the CRC polynomial register. Data and
 * status pass straight through DR and SR. SPI_Init leaves the enable bit as it was, so the
 * peripheral only starts when SPI_Cmd sets it afterwards.
 */
#include "stm32f10x.h"

void SPI_I2S_DeInit(SPI_TypeDef* spi)
{
    if (spi == SPI1)
    {
        /* Setting and then clearing the reset bit pulses the peripheral back to its reset state.
           Leaving it set would hold it in reset. */
        RCC_APB2PeriphResetCmd(RCC_APB2Periph_SPI1, ENABLE);
        RCC_APB2PeriphResetCmd(RCC_APB2Periph_SPI1, DISABLE);
    }
    else if (spi == SPI2 || spi == SPI3)
    {
        /* SPI1 sits on APB2 and SPI2 and SPI3 on APB1, so the reset bit and its register depend on
           the bus; any other pointer is ignored. */
        uint32_t bit = spi == SPI2 ? RCC_APB1Periph_SPI2 : RCC_APB1Periph_SPI3;
        RCC_APB1PeriphResetCmd(bit, ENABLE);
        RCC_APB1PeriphResetCmd(bit, DISABLE);
    }
}

void SPI_Init(SPI_TypeDef* spi, const SPI_InitTypeDef* init)
{
    if (spi == NULL || init == NULL)
    {
        return;
    }
    uint32_t cr1 = (uint32_t)init->SPI_Direction | init->SPI_Mode | init->SPI_DataSize |
                   init->SPI_CPOL | init->SPI_CPHA | init->SPI_NSS | init->SPI_BaudRatePrescaler |
                   init->SPI_FirstBit;
    /* Everything but the enable bit and the CRC controls. */
    PERIPH_MODIFY(spi->CR1, 0xDFBFu, cr1);
    PERIPH_WRITE(spi->CRCPR, init->SPI_CRCPolynomial);
}

void SPI_StructInit(SPI_InitTypeDef* init)
{
    init->SPI_Direction = SPI_Direction_2Lines_FullDuplex;
    init->SPI_Mode = SPI_Mode_Slave;
    init->SPI_DataSize = SPI_DataSize_8b;
    init->SPI_CPOL = SPI_CPOL_Low;
    init->SPI_CPHA = SPI_CPHA_1Edge;
    init->SPI_NSS = SPI_NSS_Hard;
    init->SPI_BaudRatePrescaler = SPI_BaudRatePrescaler_2;
    init->SPI_FirstBit = SPI_FirstBit_MSB;
    init->SPI_CRCPolynomial = 7;
}

void SPI_Cmd(SPI_TypeDef* spi, FunctionalState state)
{
    PERIPH_MODIFY(spi->CR1, SPI_CR1_SPE, state == ENABLE ? SPI_CR1_SPE : 0u);
}

void SPI_I2S_SendData(SPI_TypeDef* spi, uint16_t data)
{
    PERIPH_WRITE(spi->DR, data);
}

uint16_t SPI_I2S_ReceiveData(SPI_TypeDef* spi)
{
    return (uint16_t)PERIPH_READ(spi->DR);
}

FlagStatus SPI_I2S_GetFlagStatus(SPI_TypeDef* spi, uint16_t flag)
{
    return (PERIPH_READ(spi->SR) & flag) ? SET : RESET;
}
