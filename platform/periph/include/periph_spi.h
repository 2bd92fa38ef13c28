/* Serial peripheral interfaces SPI1-SPI3 (SPI mode only). */
#ifndef PERIPH_SPI_H
#define PERIPH_SPI_H

#include "periph_bits.h"
#include "periph_regs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Each field except SPI_CRCPolynomial takes one of the macros below, and each macro is a CR1 bit
   pattern. */
typedef struct
{
    uint16_t SPI_Direction;
    uint16_t SPI_Mode;
    uint16_t SPI_DataSize;
    uint16_t SPI_CPOL;
    uint16_t SPI_CPHA;
    uint16_t SPI_NSS;
    uint16_t SPI_BaudRatePrescaler;
    uint16_t SPI_FirstBit;
    uint16_t SPI_CRCPolynomial;
} SPI_InitTypeDef;

#define SPI_Direction_2Lines_FullDuplex 0x0000u
#define SPI_Direction_2Lines_RxOnly SPI_CR1_RXONLY
#define SPI_Direction_1Line_Rx SPI_CR1_BIDIMODE
#define SPI_Direction_1Line_Tx (SPI_CR1_BIDIMODE | SPI_CR1_BIDIOE)
/* SSI is set together with MSTR so that, under SPI_NSS_Soft, the internal slave-select reads high
   and the master is not forced out of master mode. */
#define SPI_Mode_Master (SPI_CR1_MSTR | SPI_CR1_SSI)
#define SPI_Mode_Slave 0x0000u
#define SPI_DataSize_8b 0x0000u
#define SPI_DataSize_16b SPI_CR1_DFF
#define SPI_CPOL_Low 0x0000u
#define SPI_CPOL_High SPI_CR1_CPOL
#define SPI_CPHA_1Edge 0x0000u
#define SPI_CPHA_2Edge SPI_CR1_CPHA
#define SPI_NSS_Hard 0x0000u
#define SPI_NSS_Soft SPI_CR1_SSM
/* The BR field sits at bits 3-5 and divides by 2 to the power (BR + 1). 0x0018 is BR 3, dividing
   by 16, so 72 MHz becomes 4.5 MHz. */
#define SPI_BaudRatePrescaler_2 0x0000u
#define SPI_BaudRatePrescaler_4 0x0008u
#define SPI_BaudRatePrescaler_8 0x0010u
#define SPI_BaudRatePrescaler_16 0x0018u
#define SPI_BaudRatePrescaler_32 0x0020u
#define SPI_BaudRatePrescaler_64 0x0028u
#define SPI_BaudRatePrescaler_128 0x0030u
#define SPI_BaudRatePrescaler_256 0x0038u
#define SPI_FirstBit_MSB 0x0000u
#define SPI_FirstBit_LSB SPI_CR1_LSBFIRST

#define SPI_I2S_FLAG_RXNE SPI_SR_RXNE
#define SPI_I2S_FLAG_TXE SPI_SR_TXE
#define SPI_I2S_FLAG_OVR SPI_SR_OVR
/* Set while a transfer is in progress; wait for it to clear before disabling the interface. */
#define SPI_I2S_FLAG_BSY SPI_SR_BSY

void SPI_I2S_DeInit(SPI_TypeDef* spi);
void SPI_Init(SPI_TypeDef* spi, const SPI_InitTypeDef* init);
void SPI_StructInit(SPI_InitTypeDef* init);
void SPI_Cmd(SPI_TypeDef* spi, FunctionalState state);
void SPI_I2S_SendData(SPI_TypeDef* spi, uint16_t data);
uint16_t SPI_I2S_ReceiveData(SPI_TypeDef* spi);
FlagStatus SPI_I2S_GetFlagStatus(SPI_TypeDef* spi, uint16_t flag);

#ifdef __cplusplus
}
#endif

#endif /* PERIPH_SPI_H */
