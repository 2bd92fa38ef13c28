// The device after a bus reset with a fake resident loop: it takes OUT
// reports from endpoint 1 into Receive_Buffer, runs the packet handler and
// the download tasks, and collects what the device sends on endpoint 2.
#pragma once

#include "servo_fixture.h"

#include <cstring>

#include "flash_map.h"
#include "hid_protocol.h"
#include "host_runtime.h"
#include "spi_flash.h"
#include "usb_core.h"
#include "usb_prop.h"
#include "usb_regs.h"

class HidLink : public ServoBus
{
protected:
    void SetUp() override
    {
        ServoBus::SetUp();
        sFLASH_Init();
        USB_Init();
        periph_sim_usb_bus_reset();
        USB_Istr();
        pEpInt_OUT[0] = endpoint1Received;
        hid_download_init();
        hid_sound_download_init();
        // What a power-on gives and an earlier test in this process may have moved.
        hid_checker_reset();
        hid_downloads_reset();
    }
    void TearDown() override
    {
        pEpInt_OUT[0] = NOP_Process;
        ServoBus::TearDown();
    }

    // What the resident program's endpoint-1 callback does.
    static void endpoint1Received()
    {
        PMAToUserBufferCopy(Receive_Buffer, ENDP1_RXADDR, GetEPRxCount(1));
        USB_ReceiveFlg = 1;
        SetEPRxValid(1);
    }

    // A packet with a correct check, in a 64-byte report.
    static Bytes packet(uint8_t type, Bytes payload, uint8_t tag1 = 0x11, uint8_t tag2 = 0x22)
    {
        Bytes p(64, 0);
        p[0] = type;
        p[1] = tag1;
        p[2] = tag2;
        p[3] = uint8_t(payload.size());
        std::copy(payload.begin(), payload.end(), p.begin() + 4);
        p[payload.size() + 5] = hid_packet_crc(p.data(), uint8_t(payload.size() + 5));
        return p;
    }

    // One main-loop pass: take the report, answer it; the reports sent since.
    static std::vector<Bytes> send(const Bytes& report)
    {
        EXPECT_TRUE(periph_sim_usb_out(1, report.data(), report.size()));
        USB_Istr();
        hid_rx_buffer_handle();
        return takeSent();
    }

    static Bytes reply(const Bytes& report)
    {
        auto sent = send(report);
        return sent.empty() ? Bytes() : sent.back();
    }

    static std::vector<Bytes> takeSent()
    {
        std::vector<Bytes> sent;
        uint8_t in[64];
        for (long n; (n = periph_sim_usb_in(2, in, sizeof in)) >= 0;)
        {
            sent.emplace_back(in, in + n);
            USB_Istr();
        }
        return sent;
    }

    // Runs both download tasks until they rest; the reports sent meanwhile.
    std::vector<Bytes> runTasks(int steps = 2000000)
    {
        std::vector<Bytes> sent;
        for (int i = 0; i < steps; ++i)
        {
            hid_download_task();
            hid_sound_download_task();
            if (i % 64 == 0)
            {
                auto more = takeSent();
                sent.insert(sent.end(), more.begin(), more.end());
            }
        }
        auto more = takeSent();
        sent.insert(sent.end(), more.begin(), more.end());
        return sent;
    }

    static Bytes ack(uint8_t type, uint8_t tag1 = 0x11, uint8_t tag2 = 0x22)
    {
        Bytes r{type, tag1, tag2, 0};
        r.push_back(uint8_t(~(type + tag1 + tag2)));
        return r;
    }
    static Bytes head(const Bytes& report, size_t n)
    {
        return Bytes(report.begin(), report.begin() + std::min(n, report.size()));
    }

    static Bytes onChip(uint32_t address, size_t count)
    {
        Bytes b(count);
        periph_sim_flash_read(address, b.data(), count);
        return b;
    }
    static Bytes nor(uint32_t address, size_t count)
    {
        Bytes b(count);
        periph_sim_nor_read(address, b.data(), count);
        return b;
    }
};
