/*
 * PLACEHOLDERS: the smallest bodies that let an image link while the drivers
 * they stand for are still to be written. Each one is removed when its driver
 * lands. None of them does the real work.
 */
#include <stdint.h>

#include "FreeRTOS.h"
#include "task.h"

#include "bsp.h"
#include "GUI.h"
#include "Wav_Decode.h"
#include "interrupts.h"
#include "tick.h"
#include "vantrel.h"

/* USB device */
void Set_USBClock(void) {}
void USB_Interrupts_Config(void) {}
void USB_Init(void) {}

/* Bluetooth and gray-sensor bar */
void bt_interface_init(void) {}
void USART1_IRQHandler(void) {}
void uart5_init(void) {}
void UART5_IRQHandler(void) {}

/* Sound and voice recording */
uint8_t InitSound(uint32_t n, uint8_t unused)
{
    (void)n;
    (void)unused;
    return 1;
}
uint8_t InitSpeech(uint16_t n)
{
    (void)n;
    return 1;
}
int32_t PlaySpeech(uint16_t clip)
{
    (void)clip;
    return 1;
}
void TIM7_IRQHandler(void) {}
void DMA2_Channel4_5_IRQHandler(void) {}
