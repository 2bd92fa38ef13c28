/* Descriptors of the HID device: one 64-byte input and one 64-byte output
 * report on interrupt endpoints 2 IN and 1 OUT. Data only. */
#include "usb_desc.h"

/* The byte tables keep one field or one descriptor a row. */
/* clang-format off */
const uint8_t CustomHID_DeviceDescriptor[CUSTOMHID_SIZ_DEVICE_DESC] = {
    0x12, 0x01,       /* length, device */
    0x00, 0x02,       /* USB 2.00 */
    0x00, 0x00, 0x00, /* class, subclass, protocol: per interface */
    0x40,             /* endpoint 0 packet size */
    0x18, 0x20,       /* vendor 0x2018 */
    0x50, 0x57,       /* product 0x5750 */
    0x00, 0x03,       /* release 3.00 */
    0x01, 0x02, 0x03, /* manufacturer, product, serial strings */
    0x01,             /* configurations */
};

const uint8_t CustomHID_ConfigDescriptor[CUSTOMHID_SIZ_CONFIG_DESC] = {
    /* configuration 1: one interface, self-powered, 100 mA */
    0x09, 0x02, CUSTOMHID_SIZ_CONFIG_DESC, 0x00, 0x01, 0x01, 0x00, 0xC0, 0x32,
    /* interface 0: two endpoints, HID */
    0x09, 0x04, 0x00, 0x00, 0x02, 0x03, 0x00, 0x00, 0x00,
    /* HID 1.10, one report descriptor */
    0x09, HID_DESCRIPTOR_TYPE, 0x10, 0x01, 0x00, 0x01, REPORT_DESCRIPTOR, CUSTOMHID_SIZ_REPORT_DESC, 0x00,
    /* endpoint 2 IN, interrupt, 64 bytes, 1 ms */
    0x07, 0x05, 0x82, 0x03, 0x40, 0x00, 0x01,
    /* endpoint 1 OUT, interrupt, 64 bytes, 1 ms */
    0x07, 0x05, 0x01, 0x03, 0x40, 0x00, 0x01,
};

/* The logical maximum is the two-byte 0xFF00 that hosts already accept. */
const uint8_t CustomHID_ReportDescriptor[CUSTOMHID_SIZ_REPORT_DESC] = {
    0x05, 0x8C,       /* usage page 0x8C */
    0x09, 0x01,       /* usage 1 */
    0xA1, 0x01,       /* application collection */
    0x09, 0x03,       /* usage 3: input */
    0x15, 0x00,       /* logical minimum 0 */
    0x26, 0x00, 0xFF, /* logical maximum */
    0x75, 0x08,       /* 8 bits */
    0x95, 0x40,       /* 64 of them */
    0x81, 0x02,       /* input */
    0x09, 0x04,       /* usage 4: output */
    0x15, 0x00, 0x26, 0x00, 0xFF, 0x75, 0x08, 0x95, 0x40,
    0x91, 0x02,       /* output */
    0xC0,
};

const uint8_t CustomHID_StringLangID[CUSTOMHID_SIZ_STRING_LANGID] = {0x04, 0x03, 0x09, 0x04};

const uint8_t CustomHID_StringVendor[CUSTOMHID_SIZ_STRING_VENDOR] = {
    CUSTOMHID_SIZ_STRING_VENDOR, 0x03,
    'T', 0, 'A', 0, 'R', 0, 'V', 0, 'I', 0, 'K', 0, 'H', 0, 'I', 0, 'D', 0,
};

const uint8_t CustomHID_StringProduct[CUSTOMHID_SIZ_STRING_PRODUCT] = {
    CUSTOMHID_SIZ_STRING_PRODUCT, 0x03,
    'R', 0, 'e', 0, ' ', 0, 'R', 0, 'O', 0, 'D', 0, 'U', 0, 'R', 0,
};

uint8_t CustomHID_StringSerial[CUSTOMHID_SIZ_STRING_SERIAL] = {
    CUSTOMHID_SIZ_STRING_SERIAL, 0x03,
    'x', 0, 'x', 0, 'x', 0, 'x', 0, 'x', 0, 'x', 0, 'x', 0,
    '0', 0, '0', 0, '0', 0, '0', 0, '0', 0,
};
/* clang-format on */
