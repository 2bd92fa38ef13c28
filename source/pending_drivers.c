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
void set_motor_new(int32_t motor, int32_t duty)
{
    (void)motor;
    (void)duty;
}

/* Servo bus */
volatile uint16_t hwServoRxTimeout;
void rs485_init(void) {}

/* Servo control */
void servo_connection_scan(void) {}
void servo_disable_torque(int32_t id) { (void)id; }
int32_t servo_ctrl(int32_t id, int32_t speed, int32_t position, int32_t mode)
{
    (void)id;
    (void)speed;
    (void)position;
    (void)mode;
    return -1;
}

/* Motion player */
volatile uint8_t s_chMotionRunningFlag;
volatile uint16_t v_hwPlayPageInterval;
int32_t play_page_action(void) { return 0; }
uint8_t get_motion_file_running_state(void) { return s_chMotionRunningFlag; }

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
