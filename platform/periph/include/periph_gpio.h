/* General-purpose I/O ports and the alternate-function remaps. */
#ifndef PERIPH_GPIO_H
#define PERIPH_GPIO_H

#include "periph_regs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Output speeds 1..3; the code leaves value 0 unused. */
typedef enum
{
    GPIO_Speed_10MHz = 1,
    GPIO_Speed_2MHz = 2,
    GPIO_Speed_50MHz = 3,
} GPIOSpeed_TypeDef;

/* The modes run 0..7 in the order listed: four inputs, then two plain outputs and two
   alternate-function outputs. */
typedef enum
{
    GPIO_Mode_AIN,         /* analog input */
    GPIO_Mode_IN_FLOATING, /* floating input */
    GPIO_Mode_IPD,         /* input with pull-down */
    GPIO_Mode_IPU,         /* input with pull-up */
    GPIO_Mode_Out_OD,      /* open-drain output */
    GPIO_Mode_Out_PP,      /* push-pull output */
    GPIO_Mode_AF_OD,       /* alternate-function open-drain */
    GPIO_Mode_AF_PP,       /* alternate-function push-pull */
} GPIOMode_TypeDef;

/* Bit_RESET is 0 and any other BitAction is Bit_SET. */
typedef enum
{
    Bit_RESET = 0,
    Bit_SET
} BitAction;

/* GPIO_Pin is a mask, so several pins can be set up by one GPIO_Init call with the same speed and
   mode. */
typedef struct
{
    uint16_t GPIO_Pin;
    GPIOSpeed_TypeDef GPIO_Speed;
    GPIOMode_TypeDef GPIO_Mode;
} GPIO_InitTypeDef;

/* One bit per pin number; GPIO_Pin_All covers all 16. */
#define GPIO_Pin_0 0x0001u
#define GPIO_Pin_1 0x0002u
#define GPIO_Pin_2 0x0004u
#define GPIO_Pin_3 0x0008u
#define GPIO_Pin_4 0x0010u
#define GPIO_Pin_5 0x0020u
#define GPIO_Pin_6 0x0040u
#define GPIO_Pin_7 0x0080u
#define GPIO_Pin_8 0x0100u
#define GPIO_Pin_9 0x0200u
#define GPIO_Pin_10 0x0400u
#define GPIO_Pin_11 0x0800u
#define GPIO_Pin_12 0x1000u
#define GPIO_Pin_13 0x2000u
#define GPIO_Pin_14 0x4000u
#define GPIO_Pin_15 0x8000u
#define GPIO_Pin_All 0xFFFFu

/* A remap names one field of AFIO_MAPR and the value to put there. */
#define GPIO_REMAP(shift, width, value)                                                            \
    (((uint32_t)(value) << 8) | ((uint32_t)(width) << 5) | (uint32_t)(shift))
/* A remap packs the field's shift into bits 0-4, its width into bits 5-7 and the value from bit 8.
   GPIO_FullRemap_USART3 is 0x300 | 0x40 | 4 = 0x344. */
#define GPIO_Remap_SPI1 GPIO_REMAP(0, 1, 1)
#define GPIO_Remap_I2C1 GPIO_REMAP(1, 1, 1)
#define GPIO_Remap_USART1 GPIO_REMAP(2, 1, 1)
#define GPIO_Remap_USART2 GPIO_REMAP(3, 1, 1)
/* The partial and full remaps of one peripheral share a field and differ only in the value
   written, 1 or 3. */
#define GPIO_PartialRemap_USART3 GPIO_REMAP(4, 2, 1)
#define GPIO_FullRemap_USART3 GPIO_REMAP(4, 2, 3)
#define GPIO_PartialRemap_TIM1 GPIO_REMAP(6, 2, 1)
#define GPIO_FullRemap_TIM1 GPIO_REMAP(6, 2, 3)
#define GPIO_PartialRemap1_TIM2 GPIO_REMAP(8, 2, 1)
#define GPIO_PartialRemap2_TIM2 GPIO_REMAP(8, 2, 2)
#define GPIO_FullRemap_TIM2 GPIO_REMAP(8, 2, 3)
/* TIM3's partial remap writes 2, not 1, into its 2-bit field. */
#define GPIO_PartialRemap_TIM3 GPIO_REMAP(10, 2, 2)
#define GPIO_FullRemap_TIM3 GPIO_REMAP(10, 2, 3)
#define GPIO_Remap_TIM4 GPIO_REMAP(12, 1, 1)
/* CAN1's two remaps write 2 and 3 into the field at bit 13. */
#define GPIO_Remap1_CAN1 GPIO_REMAP(13, 2, 2)
#define GPIO_Remap2_CAN1 GPIO_REMAP(13, 2, 3)
#define GPIO_Remap_PD01 GPIO_REMAP(15, 1, 1)
#define GPIO_Remap_TIM5CH4_LSI GPIO_REMAP(16, 1, 1)
/* The debug-port settings share one 3-bit field at bit 24. SWJ_Disable is (4 << 8) | (3 << 5) | 24
   = 0x478. */
#define GPIO_Remap_SWJ_NoJTRST GPIO_REMAP(24, 3, 1)
#define GPIO_Remap_SWJ_JTAGDisable                                                                 \
    GPIO_REMAP(24, 3, 2) /* serial-wire debug stays, JTAG pins freed */
#define GPIO_Remap_SWJ_Disable GPIO_REMAP(24, 3, 4)

void GPIO_DeInit(GPIO_TypeDef* port);
void GPIO_AFIODeInit(void);
void GPIO_Init(GPIO_TypeDef* port, const GPIO_InitTypeDef* init);
void GPIO_StructInit(GPIO_InitTypeDef* init);
/* Gives 1 or 0 for a single pin of the input register. */
uint8_t GPIO_ReadInputDataBit(GPIO_TypeDef* port, uint16_t pin);
uint16_t GPIO_ReadInputData(GPIO_TypeDef* port);
uint8_t GPIO_ReadOutputDataBit(GPIO_TypeDef* port, uint16_t pin);
uint16_t GPIO_ReadOutputData(GPIO_TypeDef* port);
void GPIO_SetBits(GPIO_TypeDef* port, uint16_t pins);
void GPIO_ResetBits(GPIO_TypeDef* port, uint16_t pins);
/* Sets or clears every pin in the mask according to value. */
void GPIO_WriteBit(GPIO_TypeDef* port, uint16_t pins, BitAction value);
/* Writes all 16 pins of the output register at once. */
void GPIO_Write(GPIO_TypeDef* port, uint16_t value);
/* Sets (ENABLE) or clears (DISABLE) one remap field; the other fields,
 * including the write-only debug-port setting, keep their values. */
void GPIO_PinRemapConfig(uint32_t remap, FunctionalState state);

#ifdef __cplusplus
}
#endif

#endif /* PERIPH_GPIO_H */
