/* The HID class as the device core sees it: registration tables, bus reset
 * with the endpoint layout, and the class requests. */
#include "usb_prop.h"

#include <stdbool.h>
#include <stddef.h>

#include "hid_protocol.h"
#include "hw_config.h"
#include "stm32f10x.h"
#include "usb_desc.h"
#include "usb_regs.h"

enum
{
    /* Endpoint 0's packet size, which USB_Init copies into usb_info.packet_size; also the receive
       size of endpoints 0 and 1 and the send size of endpoint 2. */
    kMaxPacket = 64,
    /* The interrupt mask written to CNTR once PowerOn has left every interrupt masked. */
    kInterrupts = 0xBF00u
};

/* Set from the low byte of wValue by SET_PROTOCOL and returned by GET_PROTOCOL; zero until the
   host sets it. */
uint32_t ProtocolValue;

/* USB_Istr allows at most 2 × 3 + 2 = 8 transfer passes per interrupt; SET_CONFIGURATION accepts
   the values 0 and 1. */
const UsbDeviceTable Device_Table = {.endpoints = 3, .configurations = 1};

/* Positional, so the order must follow the fields of UsbDeviceProperty. */
const UsbDeviceProperty Device_Property = {
    CustomHID_init,
    CustomHID_Reset,
    CustomHID_Status_In,
    CustomHID_Status_Out,
    CustomHID_Data_Setup,
    CustomHID_NoData_Setup,
    CustomHID_Get_Interface_Setting,
    CustomHID_GetDeviceDescriptor,
    CustomHID_GetConfigDescriptor,
    CustomHID_GetStringDescriptor,
    NULL,
    kMaxPacket,
};

/* Positional, in the field order of UsbStandardHooks; only the configuration and address hooks
   change bDeviceState. */
const UsbStandardHooks User_Standard_Requests = {
    NOP_Process,
    CustomHID_SetConfiguration,
    NOP_Process,
    NOP_Process,
    NOP_Process,
    NOP_Process,
    NOP_Process,
    NOP_Process,
    CustomHID_SetDeviceAddress,
};

static const UsbDescriptor kDevice = {CustomHID_DeviceDescriptor, CUSTOMHID_SIZ_DEVICE_DESC};
static const UsbDescriptor kConfig = {CustomHID_ConfigDescriptor, CUSTOMHID_SIZ_CONFIG_DESC};
static const UsbDescriptor kReport = {CustomHID_ReportDescriptor, CUSTOMHID_SIZ_REPORT_DESC};
static const UsbDescriptor kHid = {CustomHID_ConfigDescriptor + CUSTOMHID_OFF_HID_DESC,
                                   CUSTOMHID_SIZ_HID_DESC};
/* Indexed by the low byte of wValue: 0 is the language list, and 1 to 3 are the indices the device
   descriptor gives for manufacturer, product and serial. */
static const UsbDescriptor kStrings[] = {
    {CustomHID_StringLangID, CUSTOMHID_SIZ_STRING_LANGID},
    {CustomHID_StringVendor, CUSTOMHID_SIZ_STRING_VENDOR},
    {CustomHID_StringProduct, CUSTOMHID_SIZ_STRING_PRODUCT},
    {CustomHID_StringSerial, CUSTOMHID_SIZ_STRING_SERIAL},
};

void CustomHID_init(void)
{
    /* The serial string is filled before the device can be enumerated. */
    Get_SerialNum();
    usb_info.current_configuration = 0;
    (void)PowerOn();
    /* Flags raised between PowerOn and now are dropped before the mask lets them through. */
    ClearISTR(0xFFFFu);
    SetCNTR(kInterrupts);
    bDeviceState = USB_UNCONNECTED;
}

void CustomHID_Reset(void)
{
    usb_info.current_configuration = 0;
    usb_info.current_interface = 0;
    /* The attribute byte of the configuration, so GET_STATUS tests its 0x40 bit and reports
       self-powered. */
    usb_info.current_feature = CustomHID_ConfigDescriptor[7];
    SetBTABLE(0);

    SetEPType(0, USB_EP_CONTROL);
    /* Endpoint 0 stays stalled for IN until a set-up packet gives it something to send. */
    SetEPTxStatus(0, USB_EP_TX_STALL);
    SetEPRxAddr(0, ENDP0_RXADDR);
    SetEPTxAddr(0, ENDP0_TXADDR);
    Clear_Status_Out(0);
    SetEPRxCount(0, kMaxPacket);
    SetEPRxValid(0);

    SetEPType(1, USB_EP_INTERRUPT);
    SetEPAddress(1, 1);
    SetEPRxAddr(1, ENDP1_RXADDR);
    SetEPRxCount(1, kMaxPacket);
    SetEPRxStatus(1, USB_EP_RX_VALID);
    SetEPTxStatus(1, USB_EP_TX_DIS);

    SetEPType(2, USB_EP_INTERRUPT);
    SetEPAddress(2, 2);
    SetEPTxAddr(2, ENDP2_TXADDR);
    SetEPTxCount(2, kMaxPacket);
    SetEPRxStatus(2, USB_EP_RX_DIS);
    SetEPTxStatus(2, USB_EP_TX_NAK);

    /* Endpoint 2 now NAKs: the host reads none of the reports still waiting. */
    hid_reports_reset();
    bDeviceState = USB_ATTACHED;
    /* The device answers at the default address until a SET_ADDRESS status stage completes. */
    SetDeviceAddress(0);
}

void CustomHID_SetConfiguration(void)
{
    /* SET_CONFIGURATION with value 0 leaves the state as it was. */
    if (usb_info.current_configuration != 0)
    {
        bDeviceState = USB_CONFIGURED;
    }
}

void CustomHID_SetDeviceAddress(void)
{
    bDeviceState = USB_ADDRESSED;
}
void CustomHID_Status_In(void) {}
void CustomHID_Status_Out(void) {}

static bool class_to_interface(void)
{
    return (usb_info.request_type & (USB_REQ_TYPE_MASK | USB_REQ_RECIPIENT_MASK)) ==
           (USB_REQ_TYPE_CLASS | USB_REQ_RECIPIENT_INTERFACE);
}

/* The core asks this only when it found no server for the request itself; USB_UNSUPPORT makes it
   stall endpoint 0. */
UsbResult CustomHID_Data_Setup(uint8_t request)
{
    UsbCopyRoutine copy = NULL;
    const uint8_t standard_interface = USB_REQ_TYPE_STANDARD | USB_REQ_RECIPIENT_INTERFACE;
    if (request == USB_REQ_GET_DESCRIPTOR &&
        (usb_info.request_type & (USB_REQ_TYPE_MASK | USB_REQ_RECIPIENT_MASK)) ==
            standard_interface &&
        usb_info.index == 0)
    {
        if ((usb_info.value >> 8) == REPORT_DESCRIPTOR)
        {
            copy = CustomHID_GetReportDescriptor;
        }
        else if ((usb_info.value >> 8) == HID_DESCRIPTOR_TYPE)
        {
            copy = CustomHID_GetHIDDescriptor;
        }
    }
    else if (class_to_interface() && request == GET_PROTOCOL)
    {
        copy = CustomHID_GetProtocolValue;
    }
    if (copy == NULL)
    {
        return USB_UNSUPPORT;
    }
    usb_info.copy = copy;
    usb_info.data_offset = 0;
    return USB_SUCCESS;
}

UsbResult CustomHID_NoData_Setup(uint8_t request)
{
    if (class_to_interface() && request == SET_PROTOCOL)
    {
        return CustomHID_SetProtocol();
    }
    return USB_UNSUPPORT;
}

UsbResult CustomHID_Get_Interface_Setting(uint8_t interface, uint8_t alternate)
{
    return (interface == 0 && alternate == 0) ? USB_SUCCESS : USB_UNSUPPORT;
}

const uint8_t* CustomHID_GetDeviceDescriptor(uint16_t length)
{
    return Standard_GetDescriptorData(length, &kDevice);
}
const uint8_t* CustomHID_GetConfigDescriptor(uint16_t length)
{
    return Standard_GetDescriptorData(length, &kConfig);
}
const uint8_t* CustomHID_GetReportDescriptor(uint16_t length)
{
    return Standard_GetDescriptorData(length, &kReport);
}
const uint8_t* CustomHID_GetHIDDescriptor(uint16_t length)
{
    return Standard_GetDescriptorData(length, &kHid);
}

/* An index of 4 or more returns NULL on the length-0 call, so the length stays unset and the core
   stalls. */
const uint8_t* CustomHID_GetStringDescriptor(uint16_t length)
{
    const uint8_t index = (uint8_t)usb_info.value;
    if (index >= sizeof kStrings / sizeof kStrings[0])
    {
        return NULL;
    }
    return Standard_GetDescriptorData(length, &kStrings[index]);
}

UsbResult CustomHID_SetProtocol(void)
{
    /* Only the low byte of wValue is kept. */
    ProtocolValue = usb_info.value & 0xFFu;
    return USB_SUCCESS;
}

const uint8_t* CustomHID_GetProtocolValue(uint16_t length)
{
    /* Static, because the core copies from the returned pointer after this function has returned. */
    static uint8_t value;
    if (length == 0)
    {
        /* One byte; data_setup then trims this to the host's wLength. */
        usb_info.data_length = 1;
        return NULL;
    }
    value = (uint8_t)ProtocolValue;
    return &value;
}
