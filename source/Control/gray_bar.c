/* The gray bar's line: set-up, the receive interrupt and the readings. The
 * controller never transmits here. */
#include "gray_bar.h"

#include "bluetooth.h"
#include "gpio_setup.h"
#include "gray_frame.h"
#include "irq_setup.h"
#include "serial_setup.h"
#include "stm32f10x.h"

/* Brings up UART5 for receiving only and feeds each received byte, from the interrupt, to the gray
   frame parser kept in s_grayLine. A finished readings frame sets Uart5RxFrameState to 1, a dance
   frame with a good check copies its byte into s_chDanceMotionControl, and get_Gray returns the
   latest readings. uart5_init must run before the interrupt is enabled, because it resets the
   parser the handler feeds. */
volatile uint8_t Uart5RxFrameState;

/* Written by the interrupt only; the user task reads single half-words. */
static GrayParser s_grayLine;

void uart5_init(void)
{
    RCC_APB2PeriphClockCmd(RCC_APB2Periph_AFIO | RCC_APB2Periph_GPIOC, ENABLE);
    RCC_APB1PeriphClockCmd(RCC_APB1Periph_UART5, ENABLE);
    gpio_setup(GPIOC, GPIO_Pin_12, GPIO_Mode_AF_PP, GPIO_Speed_10MHz);
    /* The parser is cleared before the receive interrupt is turned on, so the first byte starts a
       fresh frame search. */
    gray_parser_reset(&s_grayLine);

    serial_line_init(UART5, kGrayBaudRate);
    USART_ITConfig(UART5, USART_IT_RXNE, ENABLE);
    USART_ITConfig(UART5, USART_IT_TXE, DISABLE);

    irq_setup(UART5_IRQn, kGrayIrqPreemption, kGrayIrqSubPriority);

    USART_Cmd(UART5, ENABLE);
    USART_ClearFlag(UART5, USART_FLAG_TC);
}

void UART5_IRQHandler(void)
{
    /* On any other interrupt source the handler returns without reading the data register. */
    if (USART_GetITStatus(UART5, USART_IT_RXNE) == RESET)
    {
        return;
    }
    switch (gray_parser_feed(&s_grayLine, (uint8_t)USART_ReceiveData(UART5)))
    {
    case GRAY_FRAME_READINGS:
        Uart5RxFrameState = 1;
        break;
    case GRAY_FRAME_DANCE:
        s_chDanceMotionControl = s_grayLine.dance;
        break;
    case GRAY_FRAME_NONE:
        break;
    }
}

uint16_t get_Gray(uint8_t index)
{
    if (index < 1 || index > kGraySensorCount)
    {
        return 0;
    }
    /* The order is reversed: index 1 reads Gray[4] and index 5 reads Gray[0]. An index outside
       1..5 returns 0, which looks the same as a reading of 0. */
    return s_grayLine.Gray[kGraySensorCount - index];
}
