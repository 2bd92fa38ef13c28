// The two serial links on the simulated board: the Bluetooth module on
// USART1 (line 1) and the gray bar on UART5 (line 5).
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "runtime_api.h"

#include "board.h"
#include "bluetooth.h"
#include "gray_bar.h"
#include "host_kernel.h"
#include "periph_sim.h"
#include "stm32f10x.h"

using Bytes = std::vector<uint8_t>;

enum
{
    kBtLine = 1,
    kGrayLine = 5
};

class LinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host_kernel_reset();
        periph_sim_reset();
        SystemInit();
        bt_interface_init();
        uart5_init();
        clr_bt_pair_state();
        clr_bt_recog_result();
        clr_bt_std_name();
        (void)get_bt_rqt_pair();
        set_bt_remote_control(0);
        s_chDanceMotionControl = 0;
    }
    void TearDown() override { host_kernel_reset(); }

    // One frame on a line, then the interrupts run.
    static void receive(int line, const Bytes& bytes)
    {
        periph_sim_uart_inject(line, bytes.data(), bytes.size());
        periph_sim_uart_deliver();
    }
    static Bytes sent()
    {
        Bytes out(periph_sim_uart_tx_count(kBtLine));
        out.resize(periph_sim_uart_tx_take(kBtLine, out.data(), out.size()));
        return out;
    }
    // A 20-byte "ta" frame with its check byte (or a given one).
    static Bytes command(uint8_t cmd, Bytes data, int check = -1)
    {
        Bytes frame{'t', 'a', cmd};
        data.resize(16, 0);
        frame.insert(frame.end(), data.begin(), data.end());
        unsigned sum = 0;
        for (size_t i = 2; i < frame.size(); ++i)
        {
            sum += frame[i];
        }
        frame.push_back(check >= 0 ? uint8_t(check) : uint8_t(~sum));
        return frame;
    }
};
