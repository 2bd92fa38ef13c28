/* The HID class callbacks the device core calls. */
#ifndef USB_PROP_H
#define USB_PROP_H

#include <stdint.h>

#include "usb_core.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Class requests of HID. */
enum
{
    /* Request codes the class setup handlers compare against. */
    GET_PROTOCOL = 0x03,
    SET_IDLE = 0x0A,
    SET_PROTOCOL = 0x0B,
    SET_REPORT = 0x09,
};

/* Packet-memory layout: buffer table at 0, then the endpoint buffers. */
#define ENDP0_RXADDR 0x18u
/* Buffers begin at 0x18, after three 8-byte buffer-table entries for endpoints 0 to 2. Endpoint 0
   gets 64 bytes to receive (0x18 to 0x57) and 64 to send (0x58 to 0x97). */
#define ENDP0_TXADDR 0x58u
#define ENDP1_RXADDR 0x98u
/* Endpoint 1 receives into 128 bytes (0x98 to 0x117); endpoint 2's send buffer starts here. */
#define ENDP2_TXADDR 0x118u

extern uint32_t ProtocolValue;

void CustomHID_init(void);
void CustomHID_Reset(void);
void CustomHID_SetConfiguration(void);
void CustomHID_SetDeviceAddress(void);
void CustomHID_Status_In(void);
void CustomHID_Status_Out(void);
UsbResult CustomHID_Data_Setup(uint8_t request);
UsbResult CustomHID_NoData_Setup(uint8_t request);
UsbResult CustomHID_Get_Interface_Setting(uint8_t interface, uint8_t alternate);
const uint8_t* CustomHID_GetDeviceDescriptor(uint16_t length);
const uint8_t* CustomHID_GetConfigDescriptor(uint16_t length);
const uint8_t* CustomHID_GetStringDescriptor(uint16_t length);
const uint8_t* CustomHID_GetReportDescriptor(uint16_t length);
const uint8_t* CustomHID_GetHIDDescriptor(uint16_t length);
UsbResult CustomHID_SetProtocol(void);
const uint8_t* CustomHID_GetProtocolValue(uint16_t length);

#ifdef __cplusplus
}
#endif

#endif /* USB_PROP_H */
