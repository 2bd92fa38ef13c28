/* USART1-3 and UART4-5. */
#ifndef PERIPH_USART_H
#define PERIPH_USART_H

#include "periph_bits.h"
#include "periph_regs.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct
{
    uint32_t USART_BaudRate;
    uint16_t USART_WordLength;
    uint16_t USART_StopBits;
    uint16_t USART_Parity;
    uint16_t USART_Mode;
    uint16_t USART_HardwareFlowControl;
} USART_InitTypeDef;

#define USART_WordLength_8b 0x0000u
#define USART_WordLength_9b USART_CR1_M
#define USART_StopBits_1 0x0000u
#define USART_StopBits_0_5 0x1000u
#define USART_StopBits_2 0x2000u
#define USART_StopBits_1_5 0x3000u
#define USART_Parity_No 0x0000u
#define USART_Parity_Even USART_CR1_PCE
#define USART_Parity_Odd (USART_CR1_PCE | USART_CR1_PS)
#define USART_Mode_Rx USART_CR1_RE
#define USART_Mode_Tx USART_CR1_TE
#define USART_HardwareFlowControl_None 0x0000u
#define USART_HardwareFlowControl_RTS USART_CR3_RTSE
#define USART_HardwareFlowControl_CTS USART_CR3_CTSE
#define USART_HardwareFlowControl_RTS_CTS (USART_CR3_RTSE | USART_CR3_CTSE)

/* Flags are status-register bits. */
#define USART_FLAG_PE USART_SR_PE
#define USART_FLAG_FE USART_SR_FE
#define USART_FLAG_NE USART_SR_NE
#define USART_FLAG_ORE USART_SR_ORE
#define USART_FLAG_IDLE USART_SR_IDLE
#define USART_FLAG_RXNE USART_SR_RXNE
#define USART_FLAG_TC USART_SR_TC
#define USART_FLAG_TXE USART_SR_TXE
#define USART_FLAG_LBD USART_SR_LBD
#define USART_FLAG_CTS USART_SR_CTS

/* Interrupt sources: enable register (1 CR1, 2 CR2, 3 CR3) << 10,
 * enable bit << 5, status bit. */
#define USART_IT(reg, enable_bit, status_bit) (((reg) << 10) | ((enable_bit) << 5) | (status_bit))
#define USART_IT_PE USART_IT(1u, 8u, 0u)
#define USART_IT_TXE USART_IT(1u, 7u, 7u)
#define USART_IT_TC USART_IT(1u, 6u, 6u)
#define USART_IT_RXNE USART_IT(1u, 5u, 5u)
#define USART_IT_IDLE USART_IT(1u, 4u, 4u)
#define USART_IT_ORE USART_IT(1u, 5u, 3u)
#define USART_IT_LBD USART_IT(2u, 6u, 8u)
#define USART_IT_CTS USART_IT(3u, 10u, 9u)
#define USART_IT_ERR USART_IT(3u, 0u, 3u)

#define USART_DMAReq_Tx USART_CR3_DMAT
#define USART_DMAReq_Rx USART_CR3_DMAR

void USART_DeInit(USART_TypeDef* usart);
/* The baud-rate divider comes from the current bus clock (APB2 for USART1,
 * APB1 for the others); a baud rate of 0 leaves the divider unchanged. */
void USART_Init(USART_TypeDef* usart, const USART_InitTypeDef* init);
void USART_StructInit(USART_InitTypeDef* init);
void USART_Cmd(USART_TypeDef* usart, FunctionalState state);
void USART_ITConfig(USART_TypeDef* usart, uint16_t it, FunctionalState state);
void USART_DMACmd(USART_TypeDef* usart, uint16_t requests, FunctionalState state);
void USART_SendData(USART_TypeDef* usart, uint16_t data);
uint16_t USART_ReceiveData(USART_TypeDef* usart);
FlagStatus USART_GetFlagStatus(USART_TypeDef* usart, uint16_t flag);
/* Clears TC, RXNE, LBD or CTS (the others clear by the read sequence of the
 * status then the data register). */
void USART_ClearFlag(USART_TypeDef* usart, uint16_t flags);
ITStatus USART_GetITStatus(USART_TypeDef* usart, uint16_t it);
void USART_ClearITPendingBit(USART_TypeDef* usart, uint16_t it);

#ifdef __cplusplus
}
#endif

#endif /* PERIPH_USART_H */
