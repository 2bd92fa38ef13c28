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
#include "pending_drivers.h"
#include "vantrel.h"

/* LCD */
void lcd12864_init(void) {}
void Printf(const char *format, ...) { (void)format; }
void LCD_Clear(uint8_t fill) { (void)fill; }
void LCD_PutString(uint8_t x, uint8_t line, const char *text, uint8_t inverse)
{
    (void)x;
    (void)line;
    (void)text;
    (void)inverse;
}

/* USB device */
void Set_USBClock(void) {}
void USB_Interrupts_Config(void) {}
void USB_Init(void) {}

/* Motors */
void pwm_init(void) {}
void encoder_init(void) {}
void init_control_tab(void) {}
void _TIM6_Init(void) {}
void TIM6_IRQHandler(void) {}
void set_motor(int32_t motor, int32_t speed)
{
    (void)motor;
    (void)speed;
}

/* Servo bus and motion player */
void rs485_init(void) {}
void servo_connection_scan(void) {}
int32_t play_page_action(void) { return 0; }
int32_t servo_ctrl(int32_t id, int32_t speed, int32_t position, int32_t mode)
{
    (void)id;
    (void)speed;
    (void)position;
    (void)mode;
    return -1;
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
