/* Set-up shared by the serial drivers: a line at 8 data bits, no parity,
 * 1 stop bit, both directions. */
#ifndef SERIAL_SETUP_H
#define SERIAL_SETUP_H

#include "stm32f10x.h"

static inline void serial_line_init(USART_TypeDef* line, uint32_t baud)
{
    USART_DeInit(line);
    USART_InitTypeDef init;
    USART_StructInit(&init);
    init.USART_BaudRate = baud;
    init.USART_WordLength = USART_WordLength_8b;
    init.USART_StopBits = USART_StopBits_1;
    init.USART_Parity = USART_Parity_No;
    init.USART_Mode = USART_Mode_Rx | USART_Mode_Tx;
    init.USART_HardwareFlowControl = USART_HardwareFlowControl_None;
    USART_Init(line, &init);
}

#endif /* SERIAL_SETUP_H */
