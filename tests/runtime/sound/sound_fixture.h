// A controller with its clocks at 72 MHz, the speaker amplifier pin as the
// bring-up leaves it, time moving on whenever the runtime busy-waits, and the
// fake flash and LCD emptied.
#ifndef SOUND_FIXTURE_H
#define SOUND_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Wav_Decode.h"
#include "board.h"
#include "fake_devices.h"
#include "host_kernel.h"
#include "periph_sim.h"

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_kernel_reset();
        periph_sim_reset();
        resetFakeDevices();
        SystemInit();
        host_kernel_set_tick_isr(periph_sim_tick);
        RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOF, ENABLE);
        GPIO_InitTypeDef pin = {GPIO_Pin_5, GPIO_Speed_10MHz, GPIO_Mode_Out_PP};
        GPIO_Init(GPIOF, &pin);
        GPIO_ResetBits(GPIOF, GPIO_Pin_5);
    }
    void TearDown() override
    {
        host_kernel_reset();
        periph_sim_reset();
    }

    static bool speakerOn() { return periph_sim_pin_output('F', 5) != 0; }

    // Sample counts of the DMA transfers into the DAC, in order.
    static std::vector<uint32_t> chunks()
    {
        std::vector<uint32_t> out;
        for (size_t i = 0; i < periph_sim_dac_transfer_count(); ++i) {
            out.push_back(periph_sim_dac_transfer(i).items);
        }
        return out;
    }

    static std::vector<uint16_t> dacSamples()
    {
        std::vector<uint16_t> out;
        for (size_t i = 0; i < periph_sim_dac_sample_count(2); ++i) {
            out.push_back(periph_sim_dac_sample(2, i));
        }
        return out;
    }
};

#endif
