// The simulated USB block after a bus reset, with the host's side: control
// transfers on endpoint 0 and reports on endpoints 1 and 2.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "host_kernel.h"
#include "hw_config.h"
#include "periph_sim.h"
#include "usb_core.h"
#include "usb_desc.h"
#include "usb_prop.h"

using Bytes = std::vector<uint8_t>;

class UsbDevice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host_kernel_reset();
        periph_sim_reset();
        // USB_Init keeps the string when the id reads 0: an earlier test's id would stay.
        std::copy(serialAtPowerOn().begin(), serialAtPowerOn().end(), CustomHID_StringSerial);
        USB_Init();
        periph_sim_usb_bus_reset();
        USB_Istr();
    }

    // The serial string as the image holds it, taken before any test reads an id into it.
    static const Bytes& serialAtPowerOn()
    {
        static const Bytes serial(CustomHID_StringSerial,
                                  CustomHID_StringSerial + CUSTOMHID_SIZ_STRING_SERIAL);
        return serial;
    }

    // A device-to-host request; empty when the device stalled it.
    static Bytes controlIn(uint8_t type, uint8_t request, uint16_t value, uint16_t index,
                           uint16_t length, bool* stalled = nullptr)
    {
        const uint8_t setup[8] = {type,
                                  request,
                                  uint8_t(value),
                                  uint8_t(value >> 8),
                                  uint8_t(index),
                                  uint8_t(index >> 8),
                                  uint8_t(length),
                                  uint8_t(length >> 8)};
        EXPECT_TRUE(periph_sim_usb_setup(setup));
        USB_Istr();
        Bytes data;
        for (int guard = 0; guard < 16; ++guard)
        {
            uint8_t packet[64];
            const long n = periph_sim_usb_in(0, packet, sizeof packet);
            if (n < 0)
            {
                break;
            }
            data.insert(data.end(), packet, packet + n);
            USB_Istr();
            if (n < 64 || data.size() >= length)
            {
                break;
            }
        }
        if (stalled != nullptr)
        {
            *stalled = periph_sim_usb_tx_status(0) == 1 && data.empty();
        }
        if (periph_sim_usb_rx_status(0) == 3)
        { // status stage
            periph_sim_usb_out(0, nullptr, 0);
            USB_Istr();
        }
        return data;
    }

    // A request without data; true when the device completed it (status IN).
    static bool controlNoData(uint8_t type, uint8_t request, uint16_t value, uint16_t index)
    {
        const uint8_t setup[8] = {
            type, request, uint8_t(value), uint8_t(value >> 8), uint8_t(index), uint8_t(index >> 8),
            0,    0};
        EXPECT_TRUE(periph_sim_usb_setup(setup));
        USB_Istr();
        uint8_t none[1];
        if (periph_sim_usb_in(0, none, 0) != 0)
        {
            return false;
        }
        USB_Istr();
        return true;
    }
};
