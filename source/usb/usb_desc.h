/* Descriptors of the HID device. */
#ifndef USB_DESC_H
#define USB_DESC_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define CUSTOMHID_SIZ_DEVICE_DESC 18
#define CUSTOMHID_SIZ_CONFIG_DESC 41
#define CUSTOMHID_SIZ_REPORT_DESC 33
#define CUSTOMHID_SIZ_HID_DESC 9
/* The HID descriptor begins after the nine-byte configuration and interface descriptors, 9 + 9 =
   18 bytes into the configuration descriptor, and is served alone from there. */
#define CUSTOMHID_OFF_HID_DESC 18
#define CUSTOMHID_SIZ_STRING_LANGID 4
/* A string descriptor is two header bytes plus two bytes a character: nine letters give 2 + 9 × 2
   = 20. */
#define CUSTOMHID_SIZ_STRING_VENDOR 20
#define CUSTOMHID_SIZ_STRING_PRODUCT 18
/* Twelve characters, one for each unique-id byte that Get_SerialNum writes: 2 + 12 × 2 = 26. */
#define CUSTOMHID_SIZ_STRING_SERIAL 26

#define HID_DESCRIPTOR_TYPE 0x21
#define REPORT_DESCRIPTOR 0x22

extern const uint8_t CustomHID_DeviceDescriptor[CUSTOMHID_SIZ_DEVICE_DESC];
extern const uint8_t CustomHID_ConfigDescriptor[CUSTOMHID_SIZ_CONFIG_DESC];
extern const uint8_t CustomHID_ReportDescriptor[CUSTOMHID_SIZ_REPORT_DESC];
extern const uint8_t CustomHID_StringLangID[CUSTOMHID_SIZ_STRING_LANGID];
extern const uint8_t CustomHID_StringVendor[CUSTOMHID_SIZ_STRING_VENDOR];
extern const uint8_t CustomHID_StringProduct[CUSTOMHID_SIZ_STRING_PRODUCT];
/* Filled from the chip's unique id at start (Get_SerialNum). */
extern uint8_t CustomHID_StringSerial[CUSTOMHID_SIZ_STRING_SERIAL];

#ifdef __cplusplus
}
#endif

#endif /* USB_DESC_H */
