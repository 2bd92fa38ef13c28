/*
 * PLACEHOLDERS: the smallest bodies that let an image link while the drivers
 * they stand for are still to be written. Each one is removed when its driver
 * lands. None of them does the real work.
 */
#include <stdint.h>
#include <string.h>

#include "FreeRTOS.h"
#include "task.h"

#include "bsp.h"
#include "GUI.h"
#include "pending_drivers.h"
#include "interrupts.h"
#include "vantrel.h"

enum { kScreenIdleTicks = 1000 };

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
void LCD_FastDramHline(uint8_t x, uint8_t y, uint8_t count, uint8_t value)
{
    (void)x;
    (void)y;
    (void)count;
    (void)value;
}

/* USB device */
void Set_USBClock(void) {}
void USB_Interrupts_Config(void) {}
void USB_Init(void) {}

/* Analog ports */
void adc_init(void) {}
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
