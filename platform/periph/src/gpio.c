/*
 * Configures GPIO ports and the AFIO pin remapping. Each pin has a 4-bit field in CRL (pins 0 to
 * 7) or CRH (pins 8 to 15). GPIO_Init builds both register images locally and writes each register
 * at most once. Pulled inputs get their direction from the output register through BRR and BSRR.
 * Remap requests are packed codes that are decoded into a field position, width and value. The
 * cached debug-port value is shared with GPIO_AFIODeInit and gpio_forget_state, which zero it.
 */
#include "periph_internal.h"
#include "stm32f10x.h"

/* A remap code packs the field position in bits 0 to 4, its width in bits 5 to 7 and the value to
   set in bits 8 to 15. Position kSwjShift is the debug-port field. */
enum
{
    kSwjShift = 24,
    kRemapShiftMask = 0x1F,
    kRemapWidthShift = 5,
    kRemapValueShift = 8,
};

/* The debug-port field of AFIO_MAPR is write-only (it does not read back),
 * so every read-modify-write of MAPR would silently put the JTAG pins back.
 * The last value written is kept here and written again each time. */
static uint32_t s_swj_cfg;

void gpio_forget_state(void)
{
    /* This drops the cached debug-port value so that it is not written back after a simulated chip
       reset. */
    s_swj_cfg = 0;
}

/* CNF (bits 3:2) and the output flag of each mode; inputs have MODE 00. */
static uint32_t config_nibble(GPIOMode_TypeDef mode, GPIOSpeed_TypeDef speed)
{
    /* For outputs the speed fills the MODE bits 1:0. For example, alternate push-pull at speed 3
       gives 0xB. */
    uint32_t out = (uint32_t)speed & 0x3u;
    switch (mode)
    {
    case GPIO_Mode_AIN:
        return 0x0u;
    case GPIO_Mode_IN_FLOATING:
        return 0x4u;
    case GPIO_Mode_IPD:
    case GPIO_Mode_IPU:
        return 0x8u;
    case GPIO_Mode_Out_PP:
        return 0x0u | out;
    case GPIO_Mode_Out_OD:
        return 0x4u | out;
    case GPIO_Mode_AF_PP:
        return 0x8u | out;
    case GPIO_Mode_AF_OD:
        return 0xCu | out;
    }
    /* An unrecognised mode falls back to the floating-input nibble. */
    return 0x4u;
}

static uint32_t port_reset_bit(const GPIO_TypeDef* port)
{
    if (port == GPIOA)
        return RCC_APB2Periph_GPIOA;
    if (port == GPIOB)
        return RCC_APB2Periph_GPIOB;
    if (port == GPIOC)
        return RCC_APB2Periph_GPIOC;
    if (port == GPIOD)
        return RCC_APB2Periph_GPIOD;
    if (port == GPIOE)
        return RCC_APB2Periph_GPIOE;
    if (port == GPIOF)
        return RCC_APB2Periph_GPIOF;
    if (port == GPIOG)
        return RCC_APB2Periph_GPIOG;
    /* An unknown port returns 0, so GPIO_DeInit does nothing. */
    return 0;
}

void GPIO_DeInit(GPIO_TypeDef* port)
{
    uint32_t bit = port_reset_bit(port);
    if (bit != 0)
    {
        RCC_APB2PeriphResetCmd(bit, ENABLE);
        RCC_APB2PeriphResetCmd(bit, DISABLE);
    }
}

void GPIO_AFIODeInit(void)
{
    RCC_APB2PeriphResetCmd(RCC_APB2Periph_AFIO, ENABLE);
    RCC_APB2PeriphResetCmd(RCC_APB2Periph_AFIO, DISABLE);
    /* Resetting AFIO clears MAPR, so the cache is zeroed to match. */
    s_swj_cfg = 0;
}

void GPIO_Init(GPIO_TypeDef* port, const GPIO_InitTypeDef* init)
{
    if (port == NULL || init == NULL)
    {
        return;
    }
    uint32_t nibble = config_nibble(init->GPIO_Mode, init->GPIO_Speed);
    /* Both registers are read once, and all selected pins are changed in these copies. */
    uint32_t crl = PERIPH_READ(port->CRL);
    uint32_t crh = PERIPH_READ(port->CRH);
    for (unsigned pin = 0; pin < 16; ++pin)
    {
        if ((init->GPIO_Pin & (1u << pin)) == 0)
        {
            continue;
        }
        /* The output register picks the pull direction of a pulled input. */
        if (init->GPIO_Mode == GPIO_Mode_IPD)
        {
            PERIPH_WRITE(port->BRR, 1u << pin);
        }
        else if (init->GPIO_Mode == GPIO_Mode_IPU)
        {
            PERIPH_WRITE(port->BSRR, 1u << pin);
        }
        /* For example, pin 10 uses CRH at shift 8. */
        unsigned shift = (pin % 8u) * 4u;
        if (pin < 8)
        {
            crl = (crl & ~(0xFu << shift)) | (nibble << shift);
        }
        else
        {
            crh = (crh & ~(0xFu << shift)) | (nibble << shift);
        }
    }
    /* A register is written only if one of its pins was selected. */
    if (init->GPIO_Pin & 0x00FFu)
    {
        PERIPH_WRITE(port->CRL, crl);
    }
    if (init->GPIO_Pin & 0xFF00u)
    {
        PERIPH_WRITE(port->CRH, crh);
    }
}

void GPIO_StructInit(GPIO_InitTypeDef* init)
{
    init->GPIO_Pin = GPIO_Pin_All;
    init->GPIO_Speed = GPIO_Speed_2MHz;
    init->GPIO_Mode = GPIO_Mode_IN_FLOATING;
}

uint8_t GPIO_ReadInputDataBit(GPIO_TypeDef* port, uint16_t pin)
{
    return (PERIPH_READ(port->IDR) & pin) ? (uint8_t)Bit_SET : (uint8_t)Bit_RESET;
}

uint16_t GPIO_ReadInputData(GPIO_TypeDef* port)
{
    return (uint16_t)PERIPH_READ(port->IDR);
}

uint8_t GPIO_ReadOutputDataBit(GPIO_TypeDef* port, uint16_t pin)
{
    return (PERIPH_READ(port->ODR) & pin) ? (uint8_t)Bit_SET : (uint8_t)Bit_RESET;
}

uint16_t GPIO_ReadOutputData(GPIO_TypeDef* port)
{
    return (uint16_t)PERIPH_READ(port->ODR);
}

void GPIO_SetBits(GPIO_TypeDef* port, uint16_t pins)
{
    PERIPH_WRITE(port->BSRR, pins);
}

void GPIO_ResetBits(GPIO_TypeDef* port, uint16_t pins)
{
    PERIPH_WRITE(port->BRR, pins);
}

void GPIO_WriteBit(GPIO_TypeDef* port, uint16_t pins, BitAction value)
{
    /* Any nonzero value counts as set. */
    if (value != Bit_RESET)
    {
        PERIPH_WRITE(port->BSRR, pins);
    }
    else
    {
        PERIPH_WRITE(port->BRR, pins);
    }
}

void GPIO_Write(GPIO_TypeDef* port, uint16_t value)
{
    /* This replaces all 16 output bits at once. */
    PERIPH_WRITE(port->ODR, value);
}

void GPIO_PinRemapConfig(uint32_t remap, FunctionalState state)
{
    uint32_t shift = remap & kRemapShiftMask;
    uint32_t width = (remap >> kRemapWidthShift) & 0x7u;
    uint32_t value = state == ENABLE ? (remap >> kRemapValueShift) & 0xFFu : 0u;
    /* For example, a width of 2 at position 8 gives the mask 0x300. On disable the value is 0,
       which clears the field. */
    uint32_t mask = ((1u << width) - 1u) << shift;

    if (shift == kSwjShift)
    {
        s_swj_cfg = value;
    }
    /* The debug-port bits are stripped from the read value and replaced by the cached value. */
    uint32_t mapr = PERIPH_READ(AFIO->MAPR) & ~AFIO_MAPR_SWJ_CFG;
    /* A debug-port request only updates the cache; any other request rewrites its own field. */
    if (shift != kSwjShift)
    {
        mapr = (mapr & ~mask) | ((value << shift) & mask);
    }
    PERIPH_WRITE(AFIO->MAPR, mapr | (s_swj_cfg << kSwjShift));
}
