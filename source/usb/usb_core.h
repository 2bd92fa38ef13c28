/* A small USB full-speed device core: endpoint 0 control transfers and the
 * standard requests, with the class's descriptors and requests supplied
 * through the tables below. Enough for one HID interface. */
#ifndef USB_CORE_H
#define USB_CORE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef enum
{
    USB_SUCCESS = 0,
    USB_ERROR = 1,
    USB_UNSUPPORT = 2,
    USB_NOT_READY = 3,
} UsbResult;

/* Device states (bDeviceState). */
enum
{
    USB_UNCONNECTED = 0,
    USB_ATTACHED = 1,
    USB_POWERED = 2,
    USB_SUSPENDED = 3,
    USB_ADDRESSED = 4,
    USB_CONFIGURED = 5,
};

/* Standard request numbers and request-type fields. */
enum
{
    USB_REQ_GET_STATUS = 0,
    USB_REQ_CLEAR_FEATURE = 1,
    USB_REQ_SET_FEATURE = 3,
    USB_REQ_SET_ADDRESS = 5,
    USB_REQ_GET_DESCRIPTOR = 6,
    USB_REQ_GET_CONFIGURATION = 8,
    USB_REQ_SET_CONFIGURATION = 9,
    USB_REQ_GET_INTERFACE = 10,
    USB_REQ_SET_INTERFACE = 11,
    USB_REQ_TYPE_MASK = 0x60,
    USB_REQ_TYPE_STANDARD = 0x00,
    USB_REQ_TYPE_CLASS = 0x20,
    USB_REQ_RECIPIENT_MASK = 0x1F,
    USB_REQ_RECIPIENT_DEVICE = 0,
    USB_REQ_RECIPIENT_INTERFACE = 1,
    USB_REQ_DEVICE_TO_HOST = 0x80,
    USB_DESC_DEVICE = 1,
    USB_DESC_CONFIGURATION = 2,
    USB_DESC_STRING = 3,
};

/* A descriptor the device serves: where it is and how long. */
typedef struct
{
    const uint8_t* data;
    uint16_t size;
} UsbDescriptor;

/* Asked with length 0 a copy routine sets the data stage's length
 * (usb_info.data_length) and returns NULL; otherwise it returns the bytes
 * at usb_info.data_offset. A NULL answer to the first call refuses. */
typedef const uint8_t* (*UsbCopyRoutine)(uint16_t length);

typedef struct
{
    uint8_t request_type;
    uint8_t request;
    uint16_t value;
    uint16_t index;
    uint16_t length;
    uint16_t data_length; /* bytes of the data stage still to send */
    uint16_t data_offset;
    uint16_t packet_size;
    UsbCopyRoutine copy;
    uint8_t current_configuration;
    uint8_t current_interface;
    uint8_t current_alternate;
    uint8_t current_feature;
    uint8_t control_state;
} UsbDeviceInfo;

typedef struct
{
    uint8_t endpoints;
    uint8_t configurations;
} UsbDeviceTable;

/* The class callbacks, in the order the device calls for. */
typedef struct
{
    void (*init)(void);
    void (*reset)(void);
    void (*status_in)(void);
    void (*status_out)(void);
    UsbResult (*data_setup)(uint8_t request);
    UsbResult (*no_data_setup)(uint8_t request);
    UsbResult (*get_interface_setting)(uint8_t interface, uint8_t alternate);
    const uint8_t* (*get_device_descriptor)(uint16_t length);
    const uint8_t* (*get_config_descriptor)(uint16_t length);
    const uint8_t* (*get_string_descriptor)(uint16_t length);
    uint8_t* receive_buffer;
    uint8_t max_packet_size;
} UsbDeviceProperty;

/* Hooks run after the core has served a standard request itself. */
typedef struct
{
    void (*get_configuration)(void);
    void (*set_configuration)(void);
    void (*get_interface)(void);
    void (*set_interface)(void);
    void (*get_status)(void);
    void (*clear_feature)(void);
    void (*set_endpoint_feature)(void);
    void (*set_device_feature)(void);
    void (*set_device_address)(void);
} UsbStandardHooks;

/* Supplied by the class (usb_prop.c). */
extern const UsbDeviceTable Device_Table;
extern const UsbDeviceProperty Device_Property;
extern const UsbStandardHooks User_Standard_Requests;

extern UsbDeviceInfo usb_info;
extern volatile uint32_t bDeviceState;

/* Called on a completed transfer of endpoints 1..7 (index = endpoint - 1). */
extern void (*pEpInt_IN[7])(void);
extern void (*pEpInt_OUT[7])(void);

/* Binds the class tables and runs the class's init. */
void USB_Init(void);
/* Serves what the peripheral has flagged: bus reset, suspend, wake-up and
 * completed transfers. The interrupt service (or a polling loop) calls it. */
void USB_Istr(void);
UsbResult PowerOn(void);
void NOP_Process(void);
const uint8_t* Standard_GetDescriptorData(uint16_t length, const UsbDescriptor* descriptor);

#ifdef __cplusplus
}
#endif

#endif /* USB_CORE_H */
