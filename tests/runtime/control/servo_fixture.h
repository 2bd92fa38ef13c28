// The servo bus on the simulated board, with the 1 ms tick moving time
// through every busy wait, and helpers to read the frames the bus carried.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "runtime_api.h"

#include "host_kernel.h"
#include "periph_sim.h"
#include "servo_bus.h"
#include "servo_control.h"
#include "board.h"
#include "stm32f10x.h"
#include "tick.h"
#include "tick_power_up.h"

using Bytes = std::vector<uint8_t>;

class ServoBus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host_kernel_reset();
        periph_sim_reset();
        SystemInit();
        tick_supervision_power_up();
        ASSERT_EQ(SysTick_Config(SystemCoreClock / 1000), 0u);
        rs485_init();
        s_nServoInitFlag = 0;
        s_nServoConnection = 0;
        s_nServoInitedState = 0;
    }
    void TearDown() override { host_kernel_reset(); }

    static Bytes frame(size_t index)
    {
        const PeriphSimServoFrame* f = periph_sim_servo_frame(index);
        return f == nullptr ? Bytes() : Bytes(f->bytes, f->bytes + f->length);
    }
    static std::vector<Bytes> frames()
    {
        std::vector<Bytes> all;
        for (size_t i = 0; i < periph_sim_servo_frame_count(); ++i)
        {
            all.push_back(frame(i));
        }
        return all;
    }
    // A frame as the runtime should build it, checksum appended.
    static Bytes framed(Bytes body)
    {
        unsigned sum = 0;
        for (size_t i = 2; i < body.size(); ++i)
        {
            sum += body[i];
        }
        body.push_back(uint8_t(~sum));
        return body;
    }
};
