/* Interrupt handlers the vector table installs. */
#ifndef INTERRUPTS_H
#define INTERRUPTS_H

#ifdef __cplusplus
extern "C" {
#endif

/* Defined in tick.c: kernel tick, millisecond clock and supervision. */
void SysTick_Handler(void);
void USART1_IRQHandler(void);
void UART5_IRQHandler(void);
void TIM6_IRQHandler(void);
/* TIM7 update, enabled by voice_recoder_timer_init and voice_echo_interface_init. */
void TIM7_IRQHandler(void);
/* DMA2 channel 4 transfer-complete, enabled by voice_dac_dma_init. */
void DMA2_Channel4_5_IRQHandler(void);
void USB_LP_CAN1_RX0_IRQHandler(void);

#ifdef __cplusplus
}
#endif

#endif /* INTERRUPTS_H */
