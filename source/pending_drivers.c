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

/* USB device. Completed by the USB device driver. */
void Set_USBClock(void) {}
void USB_Interrupts_Config(void) {}
void USB_Init(void) {}

/* Bluetooth and gray-sensor bar set-up and interrupts. Completed by the Bluetooth driver
 * and the gray-sensor bar driver. */
void bt_interface_init(void) {}
void USART1_IRQHandler(void) {}
void uart5_init(void) {}
void UART5_IRQHandler(void) {}

/* Bluetooth module: the readers report nothing received, the setters keep nothing.
 * Completed by the Bluetooth driver. */
uint8_t get_voice(void) { return 0; }
uint8_t get_bt_recog_result(void) { return 0; }
uint8_t get_bt_rqt_pair(void) { return 0; }
uint8_t get_bt_pair_state(void) { return 0; }
uint32_t get_bt_remote_control(void) { return 0; }
void set_bt_remote_control(uint32_t value) { (void)value; }
char *get_bt_std_name(void)
{
    static char noName[15];
    return noName;
}
void set_bt_std_name(const char *name) { (void)name; }
void bt_pair_config(uint8_t mode) { (void)mode; }

/* Gray-sensor bar: no reading yet. Completed by the gray-sensor bar driver. */
uint16_t get_Gray(uint8_t index)
{
    (void)index;
    return 0;
}
