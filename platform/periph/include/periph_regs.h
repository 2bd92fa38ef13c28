/*
 * Register map of the STM32F103 high-density part: base addresses, interrupt
 * numbers and the register blocks, named as in the reference manual.
 * Every register is declared 32 bits wide (the part accepts word accesses on
 * all its peripheral buses); the NVIC and SCB priority bytes are bytes.
 */
#ifndef PERIPH_REGS_H
#define PERIPH_REGS_H

#include "periph_access.h"
#include "periph_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Memory map ---------------------------------------------------------- */

#define FLASH_BASE 0x08000000u /* on-chip flash */
/* Read as three consecutive words at UID_BASE, UID_BASE + 4 and UID_BASE + 8 to get all 96 bits. */
#define UID_BASE 0x1FFFF7E8u   /* 96-bit unique device id, three words */
/* Address of the last byte, inclusive: 0x0807FFFF - 0x08000000 + 1 = 0x80000 bytes. */
#define FLASH_END 0x0807FFFFu  /* 512 KiB */
/* The page index of an address is (address - FLASH_BASE) / 0x800, so 0x08001000 is page 2, and the
   512 KiB hold 256 pages. */
#define FLASH_PAGE_SIZE 0x800u /* 2 KiB pages on the high-density part */
#define SRAM_BASE 0x20000000u
#define PERIPH_BASE 0x40000000u
#define FSMC_BANK1_NORSRAM1_BASE 0x60000000u /* external memory, bank 1 region 1 */
#define FSMC_R_BASE 0xA0000000u
/* Start of the core's system control space; the SysTick, NVIC and SCB bases below are offsets into
   it. */
#define SCS_BASE 0xE000E000u

#define APB1PERIPH_BASE PERIPH_BASE
#define APB2PERIPH_BASE (PERIPH_BASE + 0x10000u)
#define AHBPERIPH_BASE (PERIPH_BASE + 0x20000u)

/* Each APB1 and APB2 block sits on a 0x400 boundary, so its base is the bus base plus a multiple
   of 0x400. */
#define TIM2_BASE (APB1PERIPH_BASE + 0x0000u)
#define TIM3_BASE (APB1PERIPH_BASE + 0x0400u)
#define TIM4_BASE (APB1PERIPH_BASE + 0x0800u)
#define TIM5_BASE (APB1PERIPH_BASE + 0x0C00u)
#define TIM6_BASE (APB1PERIPH_BASE + 0x1000u)
#define TIM7_BASE (APB1PERIPH_BASE + 0x1400u)
#define IWDG_BASE (APB1PERIPH_BASE + 0x3000u)
#define SPI2_BASE (APB1PERIPH_BASE + 0x3800u)
#define SPI3_BASE (APB1PERIPH_BASE + 0x3C00u)
#define USART2_BASE (APB1PERIPH_BASE + 0x4400u)
#define USART3_BASE (APB1PERIPH_BASE + 0x4800u)
#define UART4_BASE (APB1PERIPH_BASE + 0x4C00u)
#define UART5_BASE (APB1PERIPH_BASE + 0x5000u)
#define USB_BASE (APB1PERIPH_BASE + 0x5C00u)
/* Each half-word occupies a word slot, so byte offset o in the buffer is at USB_PMA_BASE + 2 × o.
   Offset 0x40, for example, lands at 0x40006080. */
#define USB_PMA_BASE (APB1PERIPH_BASE + 0x6000u) /* packet memory, 256 half-words at word spacing */
/* Buffer size in bytes (256 half-words), which spans twice as many bytes of address space. */
#define USB_PMA_SIZE 512u
#define DAC_BASE (APB1PERIPH_BASE + 0x7400u)

#define AFIO_BASE (APB2PERIPH_BASE + 0x0000u)
#define EXTI_BASE (APB2PERIPH_BASE + 0x0400u)
#define GPIOA_BASE (APB2PERIPH_BASE + 0x0800u)
#define GPIOB_BASE (APB2PERIPH_BASE + 0x0C00u)
#define GPIOC_BASE (APB2PERIPH_BASE + 0x1000u)
#define GPIOD_BASE (APB2PERIPH_BASE + 0x1400u)
#define GPIOE_BASE (APB2PERIPH_BASE + 0x1800u)
#define GPIOF_BASE (APB2PERIPH_BASE + 0x1C00u)
#define GPIOG_BASE (APB2PERIPH_BASE + 0x2000u)
#define ADC1_BASE (APB2PERIPH_BASE + 0x2400u)
#define ADC2_BASE (APB2PERIPH_BASE + 0x2800u)
#define TIM1_BASE (APB2PERIPH_BASE + 0x2C00u)
#define SPI1_BASE (APB2PERIPH_BASE + 0x3000u)
#define TIM8_BASE (APB2PERIPH_BASE + 0x3400u)
#define USART1_BASE (APB2PERIPH_BASE + 0x3800u)
#define ADC3_BASE (APB2PERIPH_BASE + 0x3C00u)

#define DMA1_BASE (AHBPERIPH_BASE + 0x0000u)
/* Channel n of either controller starts at 0x08 + 0x14 × (n - 1), so channel 7 is at 0x08 + 0x78 =
   0x80. Each DMA_Channel_TypeDef is four words (0x10), which leaves one unused word between
   channels. */
#define DMA1_Channel1_BASE (DMA1_BASE + 0x0008u)
#define DMA1_Channel2_BASE (DMA1_BASE + 0x001Cu)
#define DMA1_Channel3_BASE (DMA1_BASE + 0x0030u)
#define DMA1_Channel4_BASE (DMA1_BASE + 0x0044u)
#define DMA1_Channel5_BASE (DMA1_BASE + 0x0058u)
#define DMA1_Channel6_BASE (DMA1_BASE + 0x006Cu)
#define DMA1_Channel7_BASE (DMA1_BASE + 0x0080u)
/* The second controller has only channels 1 to 5. */
#define DMA2_BASE (AHBPERIPH_BASE + 0x0400u)
#define DMA2_Channel1_BASE (DMA2_BASE + 0x0008u)
#define DMA2_Channel2_BASE (DMA2_BASE + 0x001Cu)
#define DMA2_Channel3_BASE (DMA2_BASE + 0x0030u)
#define DMA2_Channel4_BASE (DMA2_BASE + 0x0044u)
#define DMA2_Channel5_BASE (DMA2_BASE + 0x0058u)
#define RCC_BASE (AHBPERIPH_BASE + 0x1000u)
#define FLASH_R_BASE (AHBPERIPH_BASE + 0x2000u)
#define CRC_BASE (AHBPERIPH_BASE + 0x3000u)
/* PERIPH_BASE + 0x23400 ends 0x400 past CRC_BASE, the highest base on these three buses. The FSMC
   and core blocks lie outside this span and use their own pointer macros below. */
#define PERIPH_BUS_SIZE 0x23400u /* simulated span from PERIPH_BASE */

#define FSMC_Bank1_R_BASE (FSMC_R_BASE + 0x0000u)
/* The Bank1E block starts 0x104 past the Bank1 block, not directly after its eight words. */
#define FSMC_Bank1E_R_BASE (FSMC_R_BASE + 0x0104u)

#define SysTick_BASE (SCS_BASE + 0x0010u)
#define NVIC_BASE (SCS_BASE + 0x0100u)
#define SCB_BASE (SCS_BASE + 0x0D00u)

/* ---- Interrupt numbers ----------------------------------------------------- */

typedef enum
{
    /* Negative values are core exceptions, with exception number = IRQn + 16, so SysTick (-1) is
       exception 15. Numbers that are not listed, such as -13, have no entry here. */
    NonMaskableInt_IRQn = -14,
    MemoryManagement_IRQn = -12,
    BusFault_IRQn = -11,
    UsageFault_IRQn = -10,
    SVCall_IRQn = -5,
    DebugMonitor_IRQn = -4,
    PendSV_IRQn = -2,
    SysTick_IRQn = -1,
    /* From here on the value indexes NVIC registers directly: IRQ n uses ISER[n >> 5] bit (n & 31)
       and IP[n]. For example, USART1 (37) is ISER[1] bit 5. */
    WWDG_IRQn = 0,
    PVD_IRQn = 1,
    TAMPER_IRQn = 2,
    RTC_IRQn = 3,
    FLASH_IRQn = 4,
    RCC_IRQn = 5,
    EXTI0_IRQn = 6,
    EXTI1_IRQn = 7,
    EXTI2_IRQn = 8,
    EXTI3_IRQn = 9,
    EXTI4_IRQn = 10,
    DMA1_Channel1_IRQn = 11,
    DMA1_Channel2_IRQn = 12,
    DMA1_Channel3_IRQn = 13,
    DMA1_Channel4_IRQn = 14,
    DMA1_Channel5_IRQn = 15,
    DMA1_Channel6_IRQn = 16,
    DMA1_Channel7_IRQn = 17,
    /* One number serves both converters, so a handler tells them apart by their own status
       registers. */
    ADC1_2_IRQn = 18,
    /* Each of these two numbers is shared between USB and CAN1 sources. */
    USB_HP_CAN1_TX_IRQn = 19,
    USB_LP_CAN1_RX0_IRQn = 20,
    CAN1_RX1_IRQn = 21,
    CAN1_SCE_IRQn = 22,
    EXTI9_5_IRQn = 23,
    TIM1_BRK_IRQn = 24,
    TIM1_UP_IRQn = 25,
    TIM1_TRG_COM_IRQn = 26,
    TIM1_CC_IRQn = 27,
    TIM2_IRQn = 28,
    TIM3_IRQn = 29,
    TIM4_IRQn = 30,
    I2C1_EV_IRQn = 31,
    I2C1_ER_IRQn = 32,
    I2C2_EV_IRQn = 33,
    I2C2_ER_IRQn = 34,
    SPI1_IRQn = 35,
    SPI2_IRQn = 36,
    USART1_IRQn = 37,
    USART2_IRQn = 38,
    USART3_IRQn = 39,
    EXTI15_10_IRQn = 40,
    RTCAlarm_IRQn = 41,
    USBWakeUp_IRQn = 42,
    TIM8_BRK_IRQn = 43,
    TIM8_UP_IRQn = 44,
    TIM8_TRG_COM_IRQn = 45,
    TIM8_CC_IRQn = 46,
    ADC3_IRQn = 47,
    FSMC_IRQn = 48,
    SDIO_IRQn = 49,
    TIM5_IRQn = 50,
    SPI3_IRQn = 51,
    UART4_IRQn = 52,
    UART5_IRQn = 53,
    TIM6_IRQn = 54,
    TIM7_IRQn = 55,
    DMA2_Channel1_IRQn = 56,
    DMA2_Channel2_IRQn = 57,
    DMA2_Channel3_IRQn = 58,
    /* DMA2 channels 4 and 5 share this number. */
    DMA2_Channel4_5_IRQn = 59,
} IRQn_Type;

/* One more than the highest enumerator (59); two 32-bit ISER words cover every number. Keep this
   in step with the enum. */
#define PERIPH_IRQ_COUNT 60

/* ---- Register blocks ------------------------------------------------------- */

typedef struct
{
    /* Offsets run from 0x00 to 0x24 in declaration order. The RCC flag codes name CR as register 1
       and CSR as register 3. */
    __IO uint32_t CR;
    __IO uint32_t CFGR;
    __IO uint32_t CIR;
    __IO uint32_t APB2RSTR;
    __IO uint32_t APB1RSTR;
    __IO uint32_t AHBENR;
    __IO uint32_t APB2ENR;
    __IO uint32_t APB1ENR;
    __IO uint32_t BDCR;
    __IO uint32_t CSR;
} RCC_TypeDef;

typedef struct
{
    /* Each pin has four configuration bits. Pins 0-7 use CRL bits 4p to 4p+3 and pins 8-15 use CRH
       bits 4(p-8) upward, so pin 10 is CRH bits 8-11. */
    __IO uint32_t CRL;
    __IO uint32_t CRH;
    __IO uint32_t IDR;
    __IO uint32_t ODR;
    /* Writing 1 << p sets pin p and writing 1 << (p + 16) clears it, each in one store, without a
       read-modify-write of ODR. */
    __IO uint32_t BSRR;
    __IO uint32_t BRR;
    __IO uint32_t LCKR;
} GPIO_TypeDef;

typedef struct
{
    __IO uint32_t EVCR;
    __IO uint32_t MAPR;
    __IO uint32_t EXTICR[4];
    /* Keeps MAPR2 at offset 0x1C, after EVCR, MAPR and the four EXTICR words (0x00-0x14). */
    uint32_t RESERVED0;
    __IO uint32_t MAPR2;
} AFIO_TypeDef;

typedef struct
{
    __IO uint32_t IMR;
    __IO uint32_t EMR;
    __IO uint32_t RTSR;
    __IO uint32_t FTSR;
    __IO uint32_t SWIER;
    /* Pending bits are cleared by writing 1 to them. */
    __IO uint32_t PR;
} EXTI_TypeDef;

typedef struct
{
    __IO uint32_t KR;
    __IO uint32_t PR;
    __IO uint32_t RLR;
    __IO uint32_t SR;
} IWDG_TypeDef;

typedef struct
{
    __IO uint32_t BTCR[8]; /* BCR1, BTR1, BCR2, BTR2, ... */
} FSMC_Bank1_TypeDef;

typedef struct
{
    __IO uint32_t BWTR[7];
} FSMC_Bank1E_TypeDef;

typedef struct
{
    /* Offsets follow declaration order, 4 bytes apart: CNT at 0x24, ARR at 0x2C and CCR1 at 0x34.
       RCR and BDTR are used only by TIM1 and TIM8. */
    __IO uint32_t CR1;
    __IO uint32_t CR2;
    __IO uint32_t SMCR;
    __IO uint32_t DIER;
    __IO uint32_t SR;
    __IO uint32_t EGR;
    __IO uint32_t CCMR1;
    __IO uint32_t CCMR2;
    __IO uint32_t CCER;
    __IO uint32_t CNT;
    __IO uint32_t PSC;
    __IO uint32_t ARR;
    __IO uint32_t RCR;
    __IO uint32_t CCR1;
    __IO uint32_t CCR2;
    __IO uint32_t CCR3;
    __IO uint32_t CCR4;
    __IO uint32_t BDTR;
    __IO uint32_t DCR;
    __IO uint32_t DMAR;
} TIM_TypeDef;

typedef struct
{
    __IO uint32_t SR;
    __IO uint32_t DR;
    __IO uint32_t BRR;
    __IO uint32_t CR1;
    __IO uint32_t CR2;
    __IO uint32_t CR3;
    __IO uint32_t GTPR;
} USART_TypeDef;

typedef struct
{
    __IO uint32_t SR;
    __IO uint32_t CR1;
    __IO uint32_t CR2;
    __IO uint32_t SMPR1;
    __IO uint32_t SMPR2;
    __IO uint32_t JOFR1;
    __IO uint32_t JOFR2;
    __IO uint32_t JOFR3;
    __IO uint32_t JOFR4;
    __IO uint32_t HTR;
    __IO uint32_t LTR;
    __IO uint32_t SQR1;
    __IO uint32_t SQR2;
    __IO uint32_t SQR3;
    __IO uint32_t JSQR;
    __IO uint32_t JDR1;
    __IO uint32_t JDR2;
    __IO uint32_t JDR3;
    __IO uint32_t JDR4;
    __IO uint32_t DR;
} ADC_TypeDef;

typedef struct
{
    /* Four flag bits per channel, with channel n at bits 4(n-1) to 4n-1. Writing 1 to the matching
       IFCR bit clears the flag. */
    __IO uint32_t ISR;
    __IO uint32_t IFCR;
} DMA_TypeDef;

typedef struct
{
    __IO uint32_t CCR;
    __IO uint32_t CNDTR;
    __IO uint32_t CPAR;
    __IO uint32_t CMAR;
} DMA_Channel_TypeDef;

typedef struct
{
    __IO uint32_t CR;
    __IO uint32_t SWTRIGR;
    __IO uint32_t DHR12R1;
    __IO uint32_t DHR12L1;
    __IO uint32_t DHR8R1;
    __IO uint32_t DHR12R2;
    __IO uint32_t DHR12L2;
    __IO uint32_t DHR8R2;
    __IO uint32_t DHR12RD;
    __IO uint32_t DHR12LD;
    __IO uint32_t DHR8RD;
    __IO uint32_t DOR1;
    __IO uint32_t DOR2;
} DAC_TypeDef;

typedef struct
{
    __IO uint32_t CR1;
    __IO uint32_t CR2;
    __IO uint32_t SR;
    __IO uint32_t DR;
    __IO uint32_t CRCPR;
    __IO uint32_t RXCRCR;
    __IO uint32_t TXCRCR;
    __IO uint32_t I2SCFGR;
    __IO uint32_t I2SPR;
} SPI_TypeDef;

typedef struct
{
    __IO uint32_t ACR;
    __IO uint32_t KEYR;
    __IO uint32_t OPTKEYR;
    __IO uint32_t SR;
    __IO uint32_t CR;
    __IO uint32_t AR;
    /* Keeps OBR at 0x1C and WRPR at 0x20. */
    uint32_t RESERVED;
    __IO uint32_t OBR;
    __IO uint32_t WRPR;
} FLASH_TypeDef;

typedef struct
{
    __IO uint32_t DR;
    __IO uint32_t IDR;
    __IO uint32_t CR;
} CRC_TypeDef;

typedef struct
{
    /* The eight endpoint registers fill 0x00-0x1C, and RESERVED pads the block so that CNTR sits
       at 0x40. */
    __IO uint32_t EPR[8];
    uint32_t RESERVED[8];
    __IO uint32_t CNTR;
    __IO uint32_t ISTR;
    __IO uint32_t FNR;
    __IO uint32_t DADDR;
    __IO uint32_t BTABLE;
} USB_TypeDef;

typedef struct
{
    __IO uint32_t CTRL;
    /* The reload value is 24 bits and the counter runs from LOAD down to 0, so a period of N ticks
       needs LOAD = N - 1. */
    __IO uint32_t LOAD;
    __IO uint32_t VAL;
    __I uint32_t CALIB;
} SysTick_Type;

typedef struct
{
    /* ISER, ICER, ISPR, ICPR and IABR each start 0x80 apart. RESERVED4 (56 words) brings IP to
       offset 0x300, which is address 0xE000E400. */
    __IO uint32_t ISER[8];
    uint32_t RESERVED0[24];
    __IO uint32_t ICER[8];
    uint32_t RESERVED1[24];
    __IO uint32_t ISPR[8];
    uint32_t RESERVED2[24];
    __IO uint32_t ICPR[8];
    uint32_t RESERVED3[24];
    __IO uint32_t IABR[8];
    uint32_t RESERVED4[56];
    /* One byte per IRQ, with the four priority bits in the upper nibble. In group 2, preemption 2
       with sub-priority 1 gives (2 << 2 | 1) << 4 = 0x90. */
    __IO uint8_t IP[240];
} NVIC_Type;

typedef struct
{
    __I uint32_t CPUID;
    __IO uint32_t ICSR;
    __IO uint32_t VTOR;
    /* Writes take effect only with 0x05FA in bits 31:16. The NVIC_PriorityGroup values are
       PRIGROUP already shifted into bits 8-10. */
    __IO uint32_t AIRCR;
    __IO uint32_t SCR;
    __IO uint32_t CCR;
    /* Exception e uses SHP[e - 4]. For a negative IRQn that is SHP[(IRQn & 0xF) - 4], so SysTick
       (-1) maps to SHP[11]. */
    __IO uint8_t SHP[12]; /* system handler priorities 4..15 */
    __IO uint32_t SHCSR;
    __IO uint32_t CFSR;
    __IO uint32_t HFSR;
    __IO uint32_t DFSR;
    __IO uint32_t MMFAR;
    __IO uint32_t BFAR;
    __IO uint32_t AFSR;
} SCB_Type;

/* ---- Instances ------------------------------------------------------------- */

#define TIM2 ((TIM_TypeDef*)PERIPH_BUS_PTR(TIM2_BASE))
#define TIM3 ((TIM_TypeDef*)PERIPH_BUS_PTR(TIM3_BASE))
#define TIM4 ((TIM_TypeDef*)PERIPH_BUS_PTR(TIM4_BASE))
#define TIM5 ((TIM_TypeDef*)PERIPH_BUS_PTR(TIM5_BASE))
#define TIM6 ((TIM_TypeDef*)PERIPH_BUS_PTR(TIM6_BASE))
#define TIM7 ((TIM_TypeDef*)PERIPH_BUS_PTR(TIM7_BASE))
#define IWDG ((IWDG_TypeDef*)PERIPH_BUS_PTR(IWDG_BASE))
#define SPI2 ((SPI_TypeDef*)PERIPH_BUS_PTR(SPI2_BASE))
#define SPI3 ((SPI_TypeDef*)PERIPH_BUS_PTR(SPI3_BASE))
#define USART2 ((USART_TypeDef*)PERIPH_BUS_PTR(USART2_BASE))
#define USART3 ((USART_TypeDef*)PERIPH_BUS_PTR(USART3_BASE))
/* UART4 and UART5 reuse the USART register layout. */
#define UART4 ((USART_TypeDef*)PERIPH_BUS_PTR(UART4_BASE))
#define UART5 ((USART_TypeDef*)PERIPH_BUS_PTR(UART5_BASE))
#define USB ((USB_TypeDef*)PERIPH_BUS_PTR(USB_BASE))
#define DAC ((DAC_TypeDef*)PERIPH_BUS_PTR(DAC_BASE))
#define AFIO ((AFIO_TypeDef*)PERIPH_BUS_PTR(AFIO_BASE))
#define EXTI ((EXTI_TypeDef*)PERIPH_BUS_PTR(EXTI_BASE))
#define GPIOA ((GPIO_TypeDef*)PERIPH_BUS_PTR(GPIOA_BASE))
#define GPIOB ((GPIO_TypeDef*)PERIPH_BUS_PTR(GPIOB_BASE))
#define GPIOC ((GPIO_TypeDef*)PERIPH_BUS_PTR(GPIOC_BASE))
#define GPIOD ((GPIO_TypeDef*)PERIPH_BUS_PTR(GPIOD_BASE))
#define GPIOE ((GPIO_TypeDef*)PERIPH_BUS_PTR(GPIOE_BASE))
#define GPIOF ((GPIO_TypeDef*)PERIPH_BUS_PTR(GPIOF_BASE))
#define GPIOG ((GPIO_TypeDef*)PERIPH_BUS_PTR(GPIOG_BASE))
#define ADC1 ((ADC_TypeDef*)PERIPH_BUS_PTR(ADC1_BASE))
#define ADC2 ((ADC_TypeDef*)PERIPH_BUS_PTR(ADC2_BASE))
#define ADC3 ((ADC_TypeDef*)PERIPH_BUS_PTR(ADC3_BASE))
#define TIM1 ((TIM_TypeDef*)PERIPH_BUS_PTR(TIM1_BASE))
#define SPI1 ((SPI_TypeDef*)PERIPH_BUS_PTR(SPI1_BASE))
#define TIM8 ((TIM_TypeDef*)PERIPH_BUS_PTR(TIM8_BASE))
#define USART1 ((USART_TypeDef*)PERIPH_BUS_PTR(USART1_BASE))
/* DMA1 points at the shared status and clear registers, while each channel has its own block
   pointer. */
#define DMA1 ((DMA_TypeDef*)PERIPH_BUS_PTR(DMA1_BASE))
#define DMA1_Channel1 ((DMA_Channel_TypeDef*)PERIPH_BUS_PTR(DMA1_Channel1_BASE))
#define DMA1_Channel2 ((DMA_Channel_TypeDef*)PERIPH_BUS_PTR(DMA1_Channel2_BASE))
#define DMA1_Channel3 ((DMA_Channel_TypeDef*)PERIPH_BUS_PTR(DMA1_Channel3_BASE))
#define DMA1_Channel4 ((DMA_Channel_TypeDef*)PERIPH_BUS_PTR(DMA1_Channel4_BASE))
#define DMA1_Channel5 ((DMA_Channel_TypeDef*)PERIPH_BUS_PTR(DMA1_Channel5_BASE))
#define DMA1_Channel6 ((DMA_Channel_TypeDef*)PERIPH_BUS_PTR(DMA1_Channel6_BASE))
#define DMA1_Channel7 ((DMA_Channel_TypeDef*)PERIPH_BUS_PTR(DMA1_Channel7_BASE))
#define DMA2 ((DMA_TypeDef*)PERIPH_BUS_PTR(DMA2_BASE))
#define DMA2_Channel1 ((DMA_Channel_TypeDef*)PERIPH_BUS_PTR(DMA2_Channel1_BASE))
#define DMA2_Channel2 ((DMA_Channel_TypeDef*)PERIPH_BUS_PTR(DMA2_Channel2_BASE))
#define DMA2_Channel3 ((DMA_Channel_TypeDef*)PERIPH_BUS_PTR(DMA2_Channel3_BASE))
#define DMA2_Channel4 ((DMA_Channel_TypeDef*)PERIPH_BUS_PTR(DMA2_Channel4_BASE))
#define DMA2_Channel5 ((DMA_Channel_TypeDef*)PERIPH_BUS_PTR(DMA2_Channel5_BASE))
#define RCC ((RCC_TypeDef*)PERIPH_BUS_PTR(RCC_BASE))
/* Register block of the flash interface at FLASH_R_BASE, not the flash memory at FLASH_BASE. */
#define FLASH ((FLASH_TypeDef*)PERIPH_BUS_PTR(FLASH_R_BASE))
#define CRC ((CRC_TypeDef*)PERIPH_BUS_PTR(CRC_BASE))
#define FSMC_Bank1 ((FSMC_Bank1_TypeDef*)PERIPH_FSMC_PTR(FSMC_Bank1_R_BASE))
#define FSMC_Bank1E ((FSMC_Bank1E_TypeDef*)PERIPH_FSMC_PTR(FSMC_Bank1E_R_BASE))
#define SysTick ((SysTick_Type*)PERIPH_SCS_PTR(SysTick_BASE))
#define NVIC ((NVIC_Type*)PERIPH_SCS_PTR(NVIC_BASE))
#define SCB ((SCB_Type*)PERIPH_SCS_PTR(SCB_BASE))

#ifdef __cplusplus
}
#endif

#endif /* PERIPH_REGS_H */
