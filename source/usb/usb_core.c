/* Endpoint 0 and the event loop of the device core. A control transfer is a
 * set-up packet, an optional IN data stage sent in packets of the endpoint's
 * size, and a status stage; whatever the core and the class cannot serve is
 * stalled until the next set-up. */
#include "usb_core.h"

#include <stdbool.h>
#include <stddef.h>

#include "hw_config.h"
#include "stm32f10x.h"
#include "usb_regs.h"

enum
{
    kSetupSize = 8,
    kStateIdle = 0,
    kStateDataIn = 1,     /* sending the data stage */
    kStateLastDataIn = 2, /* the last data packet is out; the host acknowledges */
    kStateStatusIn = 3,   /* a zero-length status packet is out */
    kStateStalled = 4,
    kLengthUnset = 0xFFFF,
};

UsbDeviceInfo usb_info;
volatile uint32_t bDeviceState;
void (*pEpInt_IN[7])(void) = {NOP_Process, NOP_Process, NOP_Process, NOP_Process,
                              NOP_Process, NOP_Process, NOP_Process};
void (*pEpInt_OUT[7])(void) = {NOP_Process, NOP_Process, NOP_Process, NOP_Process,
                               NOP_Process, NOP_Process, NOP_Process};

static uint8_t s_pending_address;
static uint8_t s_reply[2]; /* the core's own short answers */
static uint16_t s_reply_size;

void NOP_Process(void) {}

void USB_Init(void)
{
    usb_info = (UsbDeviceInfo){0};
    usb_info.packet_size = Device_Property.max_packet_size;
    Device_Property.init();
}

UsbResult PowerOn(void)
{
    /* Out of power-down, then out of forced reset with every interrupt masked. */
    SetCNTR(USB_CNTR_FRES);
    SetCNTR(0);
    ClearISTR(0xFFFFu);
    return USB_SUCCESS;
}

const uint8_t* Standard_GetDescriptorData(uint16_t length, const UsbDescriptor* descriptor)
{
    if (length == 0)
    {
        usb_info.data_length = (uint16_t)(descriptor->size - usb_info.data_offset);
        return NULL;
    }
    return descriptor->data + usb_info.data_offset;
}

static const uint8_t* core_reply(uint16_t length)
{
    const UsbDescriptor reply = {s_reply, s_reply_size};
    return Standard_GetDescriptorData(length, &reply);
}

static void stall(void)
{
    SetEPTxStatus(0, USB_EP_TX_STALL);
    SetEPRxStatus(0, USB_EP_RX_STALL);
    usb_info.control_state = kStateStalled;
}

static void send_status_in(void)
{
    SetEPTxCount(0, 0);
    SetEPTxStatus(0, USB_EP_TX_VALID);
    usb_info.control_state = kStateStatusIn;
}

static void send_data_packet(void)
{
    uint16_t count = usb_info.data_length;
    if (count > usb_info.packet_size)
    {
        count = usb_info.packet_size;
    }
    const uint8_t* bytes = count > 0 ? usb_info.copy(count) : NULL;
    if (bytes != NULL)
    {
        UserToPMABufferCopy(bytes, GetEPTxAddr(0), count);
    }
    SetEPTxCount(0, count);
    usb_info.data_offset = (uint16_t)(usb_info.data_offset + count);
    usb_info.data_length = (uint16_t)(usb_info.data_length - count);
    /* A short packet ends the stage; a full one ends it only at the length asked. */
    const bool last = count < usb_info.packet_size || usb_info.data_offset >= usb_info.length;
    usb_info.control_state = last ? kStateLastDataIn : kStateDataIn;
    SetEPTxStatus(0, USB_EP_TX_VALID);
    SetEPRxStatus(0, USB_EP_RX_VALID); /* the host may end the stage early with its status */
}

/* A device-to-host request: find who serves it, then start the data stage. */
static void data_setup(void)
{
    const uint8_t type = usb_info.request_type & USB_REQ_TYPE_MASK;
    const uint8_t recipient = usb_info.request_type & USB_REQ_RECIPIENT_MASK;
    UsbCopyRoutine copy = NULL;
    usb_info.data_offset = 0;
    if (type == USB_REQ_TYPE_STANDARD && recipient == USB_REQ_RECIPIENT_DEVICE)
    {
        if (usb_info.request == USB_REQ_GET_DESCRIPTOR)
        {
            switch (usb_info.value >> 8)
            {
            case USB_DESC_DEVICE:
                copy = Device_Property.get_device_descriptor;
                break;
            case USB_DESC_CONFIGURATION:
                copy = Device_Property.get_config_descriptor;
                break;
            case USB_DESC_STRING:
                copy = Device_Property.get_string_descriptor;
                break;
            default:
                break;
            }
        }
        else if (usb_info.request == USB_REQ_GET_CONFIGURATION)
        {
            s_reply[0] = usb_info.current_configuration;
            s_reply_size = 1;
            copy = core_reply;
            User_Standard_Requests.get_configuration();
        }
        else if (usb_info.request == USB_REQ_GET_STATUS)
        {
            s_reply[0] = (usb_info.current_feature & 0x40u) ? 1u : 0u; /* self-powered */
            s_reply[1] = 0;
            s_reply_size = 2;
            copy = core_reply;
            User_Standard_Requests.get_status();
        }
    }
    else if (type == USB_REQ_TYPE_STANDARD && recipient == USB_REQ_RECIPIENT_INTERFACE &&
             usb_info.request == USB_REQ_GET_INTERFACE && usb_info.current_configuration != 0 &&
             Device_Property.get_interface_setting((uint8_t)usb_info.index, 0) == USB_SUCCESS)
    {
        s_reply[0] = usb_info.current_alternate;
        s_reply_size = 1;
        copy = core_reply;
        User_Standard_Requests.get_interface();
    }
    if (copy == NULL)
    {
        if (Device_Property.data_setup(usb_info.request) != USB_SUCCESS)
        {
            stall();
            return;
        }
        copy = usb_info.copy;
    }
    else
    {
        usb_info.copy = copy;
    }
    /* The first call sets the length; a copy routine that leaves it unset refuses. */
    usb_info.data_length = kLengthUnset;
    if (copy != NULL)
    {
        (void)copy(0);
    }
    if (usb_info.data_length == kLengthUnset)
    {
        stall();
        return;
    }
    if (usb_info.data_length > usb_info.length)
    {
        usb_info.data_length = usb_info.length;
    }
    send_data_packet();
}

static UsbResult standard_no_data(void)
{
    const uint8_t recipient = usb_info.request_type & USB_REQ_RECIPIENT_MASK;
    switch (usb_info.request)
    {
    case USB_REQ_SET_ADDRESS:
        if (recipient != USB_REQ_RECIPIENT_DEVICE || usb_info.value > 127u || usb_info.index != 0)
        {
            return USB_UNSUPPORT;
        }
        s_pending_address = (uint8_t)usb_info.value; /* takes effect after the status stage */
        return USB_SUCCESS;
    case USB_REQ_SET_CONFIGURATION:
        if (recipient != USB_REQ_RECIPIENT_DEVICE ||
            (usb_info.value & 0xFFu) > Device_Table.configurations)
        {
            return USB_UNSUPPORT;
        }
        usb_info.current_configuration = (uint8_t)usb_info.value;
        User_Standard_Requests.set_configuration();
        return USB_SUCCESS;
    case USB_REQ_SET_INTERFACE:
        if (usb_info.current_configuration == 0 ||
            Device_Property.get_interface_setting((uint8_t)usb_info.index,
                                                  (uint8_t)usb_info.value) != USB_SUCCESS)
        {
            return USB_UNSUPPORT;
        }
        usb_info.current_interface = (uint8_t)usb_info.index;
        usb_info.current_alternate = (uint8_t)usb_info.value;
        User_Standard_Requests.set_interface();
        return USB_SUCCESS;
    case USB_REQ_CLEAR_FEATURE:
        User_Standard_Requests.clear_feature();
        return USB_SUCCESS;
    case USB_REQ_SET_FEATURE:
        if (recipient == USB_REQ_RECIPIENT_DEVICE)
        {
            User_Standard_Requests.set_device_feature();
        }
        else
        {
            User_Standard_Requests.set_endpoint_feature();
        }
        return USB_SUCCESS;
    default:
        return USB_UNSUPPORT;
    }
}

static void setup_stage(void)
{
    uint8_t packet[kSetupSize];
    PMAToUserBufferCopy(packet, GetEPRxAddr(0), kSetupSize);
    usb_info.request_type = packet[0];
    usb_info.request = packet[1];
    usb_info.value = (uint16_t)(packet[2] | (packet[3] << 8));
    usb_info.index = (uint16_t)(packet[4] | (packet[5] << 8));
    usb_info.length = (uint16_t)(packet[6] | (packet[7] << 8));
    usb_info.copy = NULL;
    s_pending_address = 0xFFu;
    if (usb_info.length != 0 && (usb_info.request_type & USB_REQ_DEVICE_TO_HOST))
    {
        data_setup();
        return;
    }
    if (usb_info.length != 0)
    {
        stall(); /* no request of this device carries data to it */
        return;
    }
    UsbResult result = USB_UNSUPPORT;
    if ((usb_info.request_type & USB_REQ_TYPE_MASK) == USB_REQ_TYPE_STANDARD)
    {
        result = standard_no_data();
    }
    else
    {
        result = Device_Property.no_data_setup(usb_info.request);
    }
    if (result == USB_SUCCESS)
    {
        send_status_in();
    }
    else
    {
        stall();
    }
}

static void control_in_done(void)
{
    switch (usb_info.control_state)
    {
    case kStateDataIn:
        send_data_packet();
        return;
    case kStateLastDataIn:
        return; /* the host's status OUT ends the transfer */
    case kStateStatusIn:
        if (usb_info.request == USB_REQ_SET_ADDRESS && s_pending_address != 0xFFu)
        {
            SetDeviceAddress(s_pending_address);
            User_Standard_Requests.set_device_address();
        }
        Device_Property.status_in();
        break;
    default:
        break;
    }
    usb_info.control_state = kStateIdle;
    SetEPRxValid(0);
}

static void control_out_done(void)
{
    /* The host's zero-length status after a data stage. */
    if (usb_info.control_state == kStateDataIn || usb_info.control_state == kStateLastDataIn)
    {
        Device_Property.status_out();
        SetEPTxStatus(0, USB_EP_TX_STALL);
    }
    usb_info.control_state = kStateIdle;
    SetEPRxValid(0);
}

static void serve_endpoint(uint16_t istr)
{
    const uint8_t ep = (uint8_t)(istr & USB_ISTR_EP_ID);
    const uint16_t reg = GetEPReg(ep);
    if (ep == 0)
    {
        if (reg & USB_EP_CTR_TX)
        {
            ClearEP_CTR_TX(0);
            control_in_done();
        }
        if (reg & USB_EP_CTR_RX)
        {
            ClearEP_CTR_RX(0);
            if (reg & USB_EP_SETUP)
            {
                setup_stage();
            }
            else
            {
                control_out_done();
            }
        }
        return;
    }
    if (reg & USB_EP_CTR_RX)
    {
        ClearEP_CTR_RX(ep);
        pEpInt_OUT[ep - 1]();
    }
    if (reg & USB_EP_CTR_TX)
    {
        ClearEP_CTR_TX(ep);
        pEpInt_IN[ep - 1]();
    }
}

/* A quiet bus: the transceiver is put to sleep until the host wakes it. */
static void suspend(void)
{
    SetCNTR((uint16_t)(GetCNTR() | USB_CNTR_FSUSP));
    SetCNTR((uint16_t)(GetCNTR() | USB_CNTR_LP_MODE));
    Enter_LowPowerMode();
}

static void resume(void)
{
    SetCNTR((uint16_t)(GetCNTR() & ~(USB_CNTR_LP_MODE | USB_CNTR_FSUSP)));
    Leave_LowPowerMode();
}

void USB_Istr(void)
{
    uint16_t istr = GetISTR();
    if (istr & USB_ISTR_RESET)
    {
        ClearISTR(USB_ISTR_RESET);
        usb_info.control_state = kStateIdle;
        Device_Property.reset();
    }
    /* Each pass clears one endpoint's flags; the status then names the next. */
    for (unsigned guard = 0; (istr = GetISTR()) & USB_ISTR_CTR; ++guard)
    {
        if (guard >= 2u * Device_Table.endpoints + 2u)
        {
            break;
        }
        serve_endpoint(istr);
    }
    /* Every event flag the interrupt mask lets through is taken here, or the
     * interrupt would be entered again at once, for ever. */
    istr = GetISTR();
    if (istr & USB_ISTR_WKUP)
    {
        ClearISTR(USB_ISTR_WKUP);
        resume();
    }
    if (istr & USB_ISTR_SUSP)
    {
        ClearISTR(USB_ISTR_SUSP);
        suspend();
    }
    ClearISTR((uint16_t)(istr & (USB_ISTR_SOF | USB_ISTR_ESOF | USB_ISTR_ERR | USB_ISTR_PMAOVR)));
}
