/* Board glue of the USB device: clock, interrupt line, serial number, connect. */
#ifndef HW_CONFIG_H
#define HW_CONFIG_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

void Set_USBClock(void);
void USB_Interrupts_Config(void);
void USB_LP_CAN1_RX0_IRQHandler(void);
void USB_Cable_Config(uint8_t state);
void Enter_LowPowerMode(void);
void Leave_LowPowerMode(void);
void DisableClock(void);
void Get_SerialNum(void);
void USB_Connect(uint8_t connect);

#ifdef __cplusplus
}
#endif

#endif /* HW_CONFIG_H */
