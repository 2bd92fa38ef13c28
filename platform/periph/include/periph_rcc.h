/* Reset and clock control: oscillators, PLL, bus dividers, peripheral clocks and resets. */
#ifndef PERIPH_RCC_H
#define PERIPH_RCC_H

#include "periph_regs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Frequency in hertz. Selected through RCC_PLLSource_HSI_Div2, it enters the PLL as 4 MHz. */
#define HSI_VALUE 8000000u /* internal RC oscillator */
/* With RCC_PLLSource_HSE_Div1 and RCC_PLLMul_9, the PLL output is 8 MHz × 9 = 72 MHz. */
#define HSE_VALUE 8000000u /* the board's crystal */
#define HSE_STARTUP_TIMEOUT 0x0500u

/* Output of RCC_GetClocksFreq, with one frequency for each branch of the clock tree. */
typedef struct
{
    uint32_t SYSCLK_Frequency;
    uint32_t HCLK_Frequency;
    uint32_t PCLK1_Frequency;
    uint32_t PCLK2_Frequency;
    uint32_t ADCCLK_Frequency;
} RCC_ClocksTypeDef;

#define RCC_HSE_OFF 0u
#define RCC_HSE_ON 1u
#define RCC_HSE_Bypass 2u

/* Bit 16 selects the external oscillator and bit 17 halves it first, so HSE_Div2 sets both bits
   and HSI_Div2 sets neither. */
#define RCC_PLLSource_HSI_Div2 0x00000000u
#define RCC_PLLSource_HSE_Div1 0x00010000u
#define RCC_PLLSource_HSE_Div2 0x00030000u
/* Stores n - 2 from bit 18, so n = 9 gives 7 << 18 = 0x001C0000. Only n = 2..16 fits the field,
   and a smaller n wraps around as unsigned. */
#define RCC_PLLMul_(n) ((uint32_t)((n)-2u) << 18) /* n = 2..16 */
#define RCC_PLLMul_2 RCC_PLLMul_(2)
#define RCC_PLLMul_3 RCC_PLLMul_(3)
#define RCC_PLLMul_4 RCC_PLLMul_(4)
#define RCC_PLLMul_5 RCC_PLLMul_(5)
#define RCC_PLLMul_6 RCC_PLLMul_(6)
#define RCC_PLLMul_7 RCC_PLLMul_(7)
#define RCC_PLLMul_8 RCC_PLLMul_(8)
#define RCC_PLLMul_9 RCC_PLLMul_(9)
#define RCC_PLLMul_10 RCC_PLLMul_(10)
#define RCC_PLLMul_11 RCC_PLLMul_(11)
#define RCC_PLLMul_12 RCC_PLLMul_(12)
#define RCC_PLLMul_13 RCC_PLLMul_(13)
#define RCC_PLLMul_14 RCC_PLLMul_(14)
#define RCC_PLLMul_15 RCC_PLLMul_(15)
#define RCC_PLLMul_16 RCC_PLLMul_(16)

/* System clock source (SW field); RCC_GetSYSCLKSource returns the SWS field:
 * 0x00 HSI, 0x04 HSE, 0x08 PLL. */
#define RCC_SYSCLKSource_HSI 0u
/* SWS reads back the SW value shifted left by 2, so PLLCLK (2) reads as 0x08. */
#define RCC_SYSCLKSource_HSE 1u
#define RCC_SYSCLKSource_PLLCLK 2u

/* AHB divider (HPRE field value in place). */
#define RCC_SYSCLK_Div1 0x00u
/* HPRE sits at bits 4-7, and values with bit 7 set divide, from 0x80 (by 2) up to 0xF0 (by 512).
   There is no divide-by-32 code: 0xB0 divides by 16 and the next code, 0xC0, divides by 64. */
#define RCC_SYSCLK_Div2 0x80u
#define RCC_SYSCLK_Div4 0x90u
#define RCC_SYSCLK_Div8 0xA0u
#define RCC_SYSCLK_Div16 0xB0u
#define RCC_SYSCLK_Div64 0xC0u
#define RCC_SYSCLK_Div128 0xD0u
#define RCC_SYSCLK_Div256 0xE0u
#define RCC_SYSCLK_Div512 0xF0u

/* APB dividers (PPRE field value, placed by RCC_PCLK1Config/RCC_PCLK2Config). */
#define RCC_HCLK_Div1 0u
/* Values 4 to 7 divide by 2 to the power (value - 3), so 6 divides by 8. Value 0 passes HCLK
   through undivided. */
#define RCC_HCLK_Div2 4u
#define RCC_HCLK_Div4 5u
#define RCC_HCLK_Div8 6u
#define RCC_HCLK_Div16 7u

/* ADC clock from PCLK2 (ADCPRE field value). */
#define RCC_PCLK2_Div2 0u
/* The divider is 2 × (value + 1), so a 72 MHz PCLK2 with Div6 (value 2) gives a 12 MHz ADC clock. */
#define RCC_PCLK2_Div4 1u
#define RCC_PCLK2_Div6 2u
#define RCC_PCLK2_Div8 3u

#define RCC_USBCLKSource_PLLCLK_1Div5 0u
#define RCC_USBCLKSource_PLLCLK_Div1 1u

/* Flags: register (1 CR, 3 CSR) << 5 | bit. */
#define RCC_FLAG_HSIRDY 0x21u
/* 0x31 = (1 << 5) | 17, which is CR bit 17. PLLRDY 0x39 is CR bit 25 and LSIRDY 0x61 is CSR bit 1. */
#define RCC_FLAG_HSERDY 0x31u
#define RCC_FLAG_PLLRDY 0x39u
#define RCC_FLAG_LSIRDY 0x61u
/* The reset-cause flags 0x7A to 0x7D are CSR bits 26 to 29. */
#define RCC_FLAG_PINRST 0x7Au
#define RCC_FLAG_PORRST 0x7Bu
#define RCC_FLAG_SFTRST 0x7Cu
#define RCC_FLAG_IWDGRST 0x7Du

/* Masks are enable-register bits and can be ORed into one call, but only for the bus function that
   matches their prefix. A mask from another bus hits whatever bit shares its position. */
#define RCC_AHBPeriph_DMA1 RCC_AHBENR_DMA1EN
#define RCC_AHBPeriph_DMA2 RCC_AHBENR_DMA2EN
#define RCC_AHBPeriph_SRAM RCC_AHBENR_SRAMEN
#define RCC_AHBPeriph_FLITF RCC_AHBENR_FLITFEN
#define RCC_AHBPeriph_CRC RCC_AHBENR_CRCEN
#define RCC_AHBPeriph_FSMC RCC_AHBENR_FSMCEN
#define RCC_AHBPeriph_SDIO RCC_AHBENR_SDIOEN

#define RCC_APB2Periph_AFIO RCC_APB2ENR_AFIOEN
#define RCC_APB2Periph_GPIOA RCC_APB2ENR_IOPAEN
#define RCC_APB2Periph_GPIOB RCC_APB2ENR_IOPBEN
#define RCC_APB2Periph_GPIOC RCC_APB2ENR_IOPCEN
#define RCC_APB2Periph_GPIOD RCC_APB2ENR_IOPDEN
#define RCC_APB2Periph_GPIOE RCC_APB2ENR_IOPEEN
#define RCC_APB2Periph_GPIOF RCC_APB2ENR_IOPFEN
#define RCC_APB2Periph_GPIOG RCC_APB2ENR_IOPGEN
#define RCC_APB2Periph_ADC1 RCC_APB2ENR_ADC1EN
#define RCC_APB2Periph_ADC2 RCC_APB2ENR_ADC2EN
#define RCC_APB2Periph_TIM1 RCC_APB2ENR_TIM1EN
#define RCC_APB2Periph_SPI1 RCC_APB2ENR_SPI1EN
#define RCC_APB2Periph_TIM8 RCC_APB2ENR_TIM8EN
#define RCC_APB2Periph_USART1 RCC_APB2ENR_USART1EN
#define RCC_APB2Periph_ADC3 RCC_APB2ENR_ADC3EN

#define RCC_APB1Periph_TIM2 RCC_APB1ENR_TIM2EN
#define RCC_APB1Periph_TIM3 RCC_APB1ENR_TIM3EN
#define RCC_APB1Periph_TIM4 RCC_APB1ENR_TIM4EN
#define RCC_APB1Periph_TIM5 RCC_APB1ENR_TIM5EN
#define RCC_APB1Periph_TIM6 RCC_APB1ENR_TIM6EN
#define RCC_APB1Periph_TIM7 RCC_APB1ENR_TIM7EN
#define RCC_APB1Periph_WWDG RCC_APB1ENR_WWDGEN
#define RCC_APB1Periph_SPI2 RCC_APB1ENR_SPI2EN
#define RCC_APB1Periph_SPI3 RCC_APB1ENR_SPI3EN
#define RCC_APB1Periph_USART2 RCC_APB1ENR_USART2EN
#define RCC_APB1Periph_USART3 RCC_APB1ENR_USART3EN
#define RCC_APB1Periph_UART4 RCC_APB1ENR_UART4EN
#define RCC_APB1Periph_UART5 RCC_APB1ENR_UART5EN
#define RCC_APB1Periph_I2C1 RCC_APB1ENR_I2C1EN
#define RCC_APB1Periph_I2C2 RCC_APB1ENR_I2C2EN
#define RCC_APB1Periph_USB RCC_APB1ENR_USBEN
#define RCC_APB1Periph_CAN1 RCC_APB1ENR_CANEN
#define RCC_APB1Periph_BKP RCC_APB1ENR_BKPEN
#define RCC_APB1Periph_PWR RCC_APB1ENR_PWREN
#define RCC_APB1Periph_DAC RCC_APB1ENR_DACEN

void RCC_DeInit(void);
void RCC_HSEConfig(uint32_t state);
ErrorStatus RCC_WaitForHSEStartUp(void);
void RCC_PLLConfig(uint32_t source, uint32_t multiplier);
void RCC_PLLCmd(FunctionalState state);
void RCC_SYSCLKConfig(uint32_t source);
uint8_t RCC_GetSYSCLKSource(void);
void RCC_HCLKConfig(uint32_t divider);
void RCC_PCLK1Config(uint32_t divider);
void RCC_PCLK2Config(uint32_t divider);
void RCC_ADCCLKConfig(uint32_t divider);
void RCC_USBCLKConfig(uint32_t source);
void RCC_LSICmd(FunctionalState state);
/* flag takes the register-and-bit code of the RCC_FLAG values above. */
FlagStatus RCC_GetFlagStatus(uint8_t flag);
void RCC_ClearFlag(void);
void RCC_GetClocksFreq(RCC_ClocksTypeDef* clocks);

/* Takes ORed masks from the RCC_AHBPeriph list only. */
void RCC_AHBPeriphClockCmd(uint32_t peripherals, FunctionalState state);
void RCC_APB2PeriphClockCmd(uint32_t peripherals, FunctionalState state);
void RCC_APB1PeriphClockCmd(uint32_t peripherals, FunctionalState state);
/* ENABLE holds the listed peripherals in reset and DISABLE releases them, so a reset pulse is one
   call of each, in that order. */
void RCC_APB2PeriphResetCmd(uint32_t peripherals, FunctionalState state);
void RCC_APB1PeriphResetCmd(uint32_t peripherals, FunctionalState state);

#ifdef __cplusplus
}
#endif

#endif /* PERIPH_RCC_H */
