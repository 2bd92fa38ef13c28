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

enum { kScreenIdleTicks = 1000 };

/* USB device */
void Set_USBClock(void) {}
void USB_Interrupts_Config(void) {}
void USB_Init(void) {}

/* Analog ports. The battery reads as charged, so the tick never switches off. */
enum { kChargedBatteryReading = 2600 };
void adc_init(void) {}
int32_t get_battery(void) { return kChargedBatteryReading; }
int32_t KT_AI(int32_t port)
{
    (void)port;
    return 0;
}
int32_t switch_state(int32_t port)
{
    (void)port;
    return 0;
}

/* LED matrices: the screen task waits as it does with no animation. */
void ScreenDisplay_API(void) { vTaskDelay(kScreenIdleTicks); }
void disp_symble(uint8_t port, uint8_t code)
{
    (void)port;
    (void)code;
}
void disp_emoji(uint8_t left_port, uint8_t right_port, uint8_t id)
{
    (void)left_port;
    (void)right_port;
    (void)id;
}
void disp_custom(uint8_t port, LedMaritx pattern)
{
    (void)port;
    (void)pattern;
}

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
