/*
 * Drives a USART or UART through its registers: reset pulses, line setup from an init record, the
 * enable, interrupt and DMA bits, and data and status access. An interrupt code packs three
 * fields. Its low five bits are the SR flag position, the next five are the enable bit position,
 * and the bits from 10 up choose the control register that holds the enable. USART_ITConfig sets
 * or clears that enable bit, and USART_GetITStatus requires both it and the flag.
 */
#include "stm32f10x.h"

enum
{
    kItStatusMask = 0x1F,
    kItEnableShift = 5,
    kItRegisterShift = 10,
};

static volatile uint32_t* it_enable_register(USART_TypeDef* usart, uint16_t it)
{
    /* 2 selects CR2 and 3 selects CR3; any other value, 0 and 1 included, selects CR1. */
    switch (it >> kItRegisterShift)
    {
    case 2:
        return &usart->CR2;
    case 3:
        return &usart->CR3;
    default:
        return &usart->CR1;
    }
}

static uint32_t bus_clock(const USART_TypeDef* usart)
{
    RCC_ClocksTypeDef clocks;
    RCC_GetClocksFreq(&clocks);
    /* USART1 takes the APB2 clock and all others APB1. The frequencies are read anew on each call,
       so a changed clock setup is used at the next init. */
    return usart == USART1 ? clocks.PCLK2_Frequency : clocks.PCLK1_Frequency;
}

static void reset_pulse(USART_TypeDef* usart)
{
    if (usart == USART1)
    {
        RCC_APB2PeriphResetCmd(RCC_APB2Periph_USART1, ENABLE);
        RCC_APB2PeriphResetCmd(RCC_APB2Periph_USART1, DISABLE);
        return;
    }
    /* An unlisted peripheral maps to 0 and gets no reset. */
    uint32_t bit = usart == USART2   ? RCC_APB1Periph_USART2
                   : usart == USART3 ? RCC_APB1Periph_USART3
                   : usart == UART4  ? RCC_APB1Periph_UART4
                   : usart == UART5  ? RCC_APB1Periph_UART5
                                     : 0u;
    if (bit != 0)
    {
        RCC_APB1PeriphResetCmd(bit, ENABLE);
        RCC_APB1PeriphResetCmd(bit, DISABLE);
    }
}

void USART_DeInit(USART_TypeDef* usart)
{
    reset_pulse(usart);
}

void USART_Init(USART_TypeDef* usart, const USART_InitTypeDef* init)
{
    if (usart == NULL || init == NULL)
    {
        return;
    }
    PERIPH_MODIFY(usart->CR2, USART_CR2_STOP, init->USART_StopBits);
    PERIPH_MODIFY(usart->CR1,
                  USART_CR1_M | USART_CR1_PCE | USART_CR1_PS | USART_CR1_TE | USART_CR1_RE,
                  (uint32_t)init->USART_WordLength | init->USART_Parity | init->USART_Mode);
    PERIPH_MODIFY(usart->CR3, USART_CR3_RTSE | USART_CR3_CTSE, init->USART_HardwareFlowControl);
    /* A baud rate of 0 leaves BRR as it was instead of dividing by zero. */
    if (init->USART_BaudRate != 0)
    {
        /* The divider is kept in sixteenths: clock / baud, rounded. */
        uint32_t clock = bus_clock(usart);
        /* Adding half the baud rate rounds to the nearest value. A 72 MHz clock at 115200 baud
           gives (72000000 + 57600) / 115200 = 625, which is mantissa 39 and fraction 1. */
        uint32_t divider = (clock + init->USART_BaudRate / 2u) / init->USART_BaudRate;
        PERIPH_WRITE(usart->BRR, divider & 0xFFFFu);
    }
}

void USART_StructInit(USART_InitTypeDef* init)
{
    init->USART_BaudRate = 9600;
    init->USART_WordLength = USART_WordLength_8b;
    init->USART_StopBits = USART_StopBits_1;
    init->USART_Parity = USART_Parity_No;
    init->USART_Mode = USART_Mode_Rx | USART_Mode_Tx;
    init->USART_HardwareFlowControl = USART_HardwareFlowControl_None;
}

void USART_Cmd(USART_TypeDef* usart, FunctionalState state)
{
    if (state == ENABLE)
    {
        PERIPH_SET_BITS(usart->CR1, USART_CR1_UE);
    }
    else
    {
        PERIPH_CLEAR_BITS(usart->CR1, USART_CR1_UE);
    }
}

void USART_ITConfig(USART_TypeDef* usart, uint16_t it, FunctionalState state)
{
    /* For example, (3 << 10) | (10 << 5) | 7 selects bit 10 of CR3 as the enable and bit 7 of SR
       as the flag. */
    uint32_t bit = 1u << ((it >> kItEnableShift) & 0x1Fu);
    volatile uint32_t* reg = it_enable_register(usart, it);
    if (state == ENABLE)
    {
        PERIPH_SET_BITS(*reg, bit);
    }
    else
    {
        PERIPH_CLEAR_BITS(*reg, bit);
    }
}

void USART_DMACmd(USART_TypeDef* usart, uint16_t requests, FunctionalState state)
{
    if (state == ENABLE)
    {
        PERIPH_SET_BITS(usart->CR3, requests);
    }
    else
    {
        PERIPH_CLEAR_BITS(usart->CR3, requests);
    }
}

void USART_SendData(USART_TypeDef* usart, uint16_t data)
{
    /* Only the low 9 bits are sent, enough for a 9-bit word length. */
    PERIPH_WRITE(usart->DR, data & 0x1FFu);
}

uint16_t USART_ReceiveData(USART_TypeDef* usart)
{
    return (uint16_t)(PERIPH_READ(usart->DR) & 0x1FFu);
}

FlagStatus USART_GetFlagStatus(USART_TypeDef* usart, uint16_t flag)
{
    return (PERIPH_READ(usart->SR) & flag) ? SET : RESET;
}

void USART_ClearFlag(USART_TypeDef* usart, uint16_t flags)
{
    /* Status bits clear by writing 0; writing 1 leaves them as they are. */
    PERIPH_WRITE(usart->SR, (uint16_t)~flags);
}

ITStatus USART_GetITStatus(USART_TypeDef* usart, uint16_t it)
{
    uint32_t enable =
        PERIPH_READ(*it_enable_register(usart, it)) & (1u << ((it >> kItEnableShift) & 0x1Fu));
    uint32_t status = PERIPH_READ(usart->SR) & (1u << (it & kItStatusMask));
    return (enable && status) ? SET : RESET;
}

void USART_ClearITPendingBit(USART_TypeDef* usart, uint16_t it)
{
    /* Clears only the SR flag named by the low five bits of it. */
    PERIPH_WRITE(usart->SR, (uint16_t) ~(1u << (it & kItStatusMask)));
}
