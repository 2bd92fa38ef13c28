// The HID device as a host enumerates it: descriptors, strings and the serial
// number, the standard and class requests, and the endpoint layout.
#include "usb_fixture.h"

#include "usb_desc.h"

namespace
{

// Widens each character to two bytes, the character then a zero, the UTF-16LE form of USB string
// descriptors; only ASCII text maps correctly.
Bytes utf16(const char* text)
{
    Bytes out;
    for (const char* c = text; *c != '\0'; ++c)
    {
        out.push_back(uint8_t(*c));
        out.push_back(0);
    }
    return out;
}

// Prefixes the length, counted with the two header bytes, and the type: the 16-byte UTF-16 body of
// "Re RODUR" gives length 18.
Bytes withHeader(uint8_t type, const Bytes& body)
{
    Bytes out{uint8_t(body.size() + 2), type};
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

} // namespace

TEST_F(UsbDevice, DescriptorsAreServedByteForByte)
{
    const Bytes device{0x12, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x40, 0x18,
                       0x20, 0x50, 0x57, 0x00, 0x03, 0x01, 0x02, 0x03, 0x01};
    const Bytes config{0x09, 0x02, 0x29, 0x00, 0x01, 0x01, 0x00, 0xC0, 0x32, 0x09, 0x04,
                       0x00, 0x00, 0x02, 0x03, 0x00, 0x00, 0x00, 0x09, 0x21, 0x10, 0x01,
                       0x00, 0x01, 0x22, 0x21, 0x00, 0x07, 0x05, 0x82, 0x03, 0x40, 0x00,
                       0x01, 0x07, 0x05, 0x01, 0x03, 0x40, 0x00, 0x01};
    const Bytes report{0x05, 0x8C, 0x09, 0x01, 0xA1, 0x01, 0x09, 0x03, 0x15, 0x00, 0x26,
                       0x00, 0xFF, 0x75, 0x08, 0x95, 0x40, 0x81, 0x02, 0x09, 0x04, 0x15,
                       0x00, 0x26, 0x00, 0xFF, 0x75, 0x08, 0x95, 0x40, 0x91, 0x02, 0xC0};
    // Each call is GET_DESCRIPTOR (request 6), with the descriptor type in the value's high byte
    // and its index in the low byte; a length of 255 lets the whole descriptor come back.
    EXPECT_EQ(controlIn(0x80, 6, 0x0100, 0, 255), device);
    EXPECT_EQ(controlIn(0x80, 6, 0x0200, 0, 255), config);
    // The total-length field at index 2 must match the bytes served, and the report length at
    // index 25, inside the HID descriptor, must match the report descriptor.
    EXPECT_EQ(config[2], config.size());
    EXPECT_EQ(config[25], report.size());
    // A shorter requested length cuts the reply to that many bytes.
    EXPECT_EQ(controlIn(0x80, 6, 0x0200, 0, 9), Bytes(config.begin(), config.begin() + 9));
    EXPECT_EQ(controlIn(0x81, 6, 0x2200, 0, 255), report);
    // Served alone, the HID descriptor must equal the nine bytes at offsets 18 to 26 of the
    // configuration.
    EXPECT_EQ(controlIn(0x81, 6, 0x2100, 0, 255), Bytes(config.begin() + 18, config.begin() + 27));
    EXPECT_EQ(controlIn(0x80, 6, 0x0300, 0, 255), (Bytes{0x04, 0x03, 0x09, 0x04}));
    EXPECT_EQ(controlIn(0x80, 6, 0x0301, 0x0409, 255), withHeader(3, utf16("TARVIKHID")));
    EXPECT_EQ(controlIn(0x80, 6, 0x0302, 0x0409, 255), withHeader(3, utf16("Re RODUR")));
    // The fixture copies the image's serial back before USB_Init, so the stored string is expected
    // here.
    EXPECT_EQ(controlIn(0x80, 6, 0x0303, 0x0409, 255), withHeader(3, utf16("xxxxxxx00000")));
}

TEST_F(UsbDevice, SerialIsTheRawUniqueIdBytes)
{
    const uint8_t id[12] = {0x34, 0xFF, 0xD8, 0x05, 0x41, 0x4E, 0x31, 0x37, 0x00, 0x58, 0x11, 0x43};
    periph_sim_set_unique_id(id);
    USB_Init();
    // Twelve raw id bytes, each followed by a zero, plus the two header bytes give length 26.
    Bytes expected{26, 3};
    for (uint8_t b : id)
    {
        expected.push_back(b);
        expected.push_back(0);
    }
    EXPECT_EQ(controlIn(0x80, 6, 0x0303, 0x0409, 255), expected);
}

TEST_F(UsbDevice, RequestsTheDeviceDoesNotServeAreStalled)
{
    bool stalled = false;
    // String index 4 is not served, so the request stalls and returns no data.
    EXPECT_TRUE(controlIn(0x80, 6, 0x0304, 0x0409, 255, &stalled).empty());
    EXPECT_TRUE(stalled);
    // A refused SET_IDLE leaves both directions of endpoint 0 at status 1, the value the fixture
    // reads as a stall.
    EXPECT_FALSE(controlNoData(0x21, SET_IDLE, 0, 0));
    EXPECT_EQ(periph_sim_usb_tx_status(0), 1);
    EXPECT_EQ(periph_sim_usb_rx_status(0), 1);
    EXPECT_FALSE(controlNoData(0x21, SET_REPORT, 0x0200, 0));
    // A stall lasts only until the next set-up.
    EXPECT_EQ(controlIn(0x80, 6, 0x0100, 0, 18).size(), 18u);
}

TEST_F(UsbDevice, SetProtocolThenGetProtocol)
{
    // Only the value's low byte sets the protocol: 0x0100 gives 0 and 0x0001 gives 1.
    EXPECT_TRUE(controlNoData(0x21, SET_PROTOCOL, 0x0100, 0));
    EXPECT_EQ(ProtocolValue, 0u);
    EXPECT_TRUE(controlNoData(0x21, SET_PROTOCOL, 0x0001, 0));
    EXPECT_EQ(controlIn(0xA1, GET_PROTOCOL, 0, 0, 1), Bytes{1});
}

TEST_F(UsbDevice, AddressThenConfigurationMoveTheDeviceState)
{
    EXPECT_EQ(bDeviceState, uint32_t(USB_ATTACHED));
    // SET_ADDRESS to 7 reads back as 7 with the 0x80 bit set.
    EXPECT_TRUE(controlNoData(0x00, 5, 7, 0));
    EXPECT_EQ(periph_sim_usb_device_address(), 0x80u | 7u);
    EXPECT_EQ(bDeviceState, uint32_t(USB_ADDRESSED));
    EXPECT_FALSE(controlNoData(0x00, 9, 2, 0)); // only configuration 1 exists
    EXPECT_TRUE(controlNoData(0x00, 9, 1, 0));
    EXPECT_EQ(bDeviceState, uint32_t(USB_CONFIGURED));
    EXPECT_EQ(controlIn(0x80, 8, 0, 0, 1), Bytes{1});
    // Resuming restores the configured state rather than dropping back to attached.
    Enter_LowPowerMode();
    EXPECT_EQ(bDeviceState, uint32_t(USB_SUSPENDED));
    Leave_LowPowerMode();
    EXPECT_EQ(bDeviceState, uint32_t(USB_CONFIGURED));
}

TEST_F(UsbDevice, BusResetLaysOutTheEndpointBuffers)
{
    struct Row
    {
        int ep;
        uint16_t type, rx_address, rx_size, tx_address;
        int rx_status, tx_status;
    };
    // Endpoint 1 has only a receive buffer and endpoint 2 only a transmit buffer; the other
    // direction's fields stay zero.
    const Row rows[] = {
        {0, USB_EP_CONTROL, 0x18, 64, 0x58, 3, 1},
        {1, USB_EP_INTERRUPT, 0x98, 64, 0, 3, 0},
        {2, USB_EP_INTERRUPT, 0, 0, 0x118, 0, 2},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.ep);
        const PeriphSimUsbBuffers b = periph_sim_usb_buffers(row.ep);
        EXPECT_EQ(b.type, row.type);
        EXPECT_EQ(b.address_field, row.ep);
        EXPECT_EQ(b.rx_address, row.rx_address);
        EXPECT_EQ(b.rx_size, row.rx_size);
        EXPECT_EQ(b.tx_address, row.tx_address);
        EXPECT_EQ(periph_sim_usb_rx_status(row.ep), row.rx_status);
        EXPECT_EQ(periph_sim_usb_tx_status(row.ep), row.tx_status);
    }
    // Endpoint 2's transmit count is preset to 64.
    EXPECT_EQ(periph_sim_usb_buffers(2).tx_count, 64u);
    EXPECT_EQ(periph_sim_usb_device_address(), 0x80u);
}

TEST_F(UsbDevice, BoardGlueSetsClockAndInterruptLine)
{
    periph_sim_log_clear();
    Set_USBClock();
    USB_Interrupts_Config();
    EXPECT_GE(periph_sim_log_find("USB", 0), 0);
    EXPECT_TRUE(periph_sim_irq_enabled(USB_LP_CAN1_RX0_IRQn));
    EXPECT_EQ(RCC->CFGR & RCC_CFGR_USBPRE, 0u); // PLL / 1.5
}
