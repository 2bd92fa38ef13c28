// A controller with its clocks at 72 MHz, the flash driver and LCD brought
// up on their simulated chips, the speaker amplifier pin as the bring-up
// leaves it, and time moving on whenever the runtime busy-waits.
#ifndef SOUND_FIXTURE_H
#define SOUND_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Wav_Decode.h"
#include "board.h"
#include "bsp.h"
#include "host_kernel.h"
#include "lcd.h"
#include "periph_sim.h"
#include "spi_flash.h"

class SoundTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host_kernel_reset();
        periph_sim_reset();
        SystemInit();
        host_kernel_set_tick_isr(periph_sim_tick);
        sFLASH_Init();
        lcd_interface_init();
        lcd12864_init();
        RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOF, ENABLE);
        GPIO_InitTypeDef pin = {GPIO_Pin_5, GPIO_Speed_10MHz, GPIO_Mode_Out_PP};
        GPIO_Init(GPIOF, &pin);
        GPIO_ResetBits(GPIOF, GPIO_Pin_5);
        periph_sim_nor_clear_commands();
        periph_sim_lcd_clear_log();
    }
    void TearDown() override
    {
        const PeriphSimNorFaults f = periph_sim_nor_faults();
        EXPECT_EQ(f.not_write_enabled + f.while_busy + f.interleaved + f.deselected_bytes +
                      f.page_wraps + f.unerased_writes,
                  0u)
            << "the flash was driven against its rules";
        host_kernel_reset();
        periph_sim_reset();
    }

    static bool speakerOn() { return periph_sim_pin_output('F', 5) != 0; }

    // Sample counts of the DMA transfers into the DAC, in order.
    static std::vector<uint32_t> chunks()
    {
        std::vector<uint32_t> out;
        for (size_t i = 0; i < periph_sim_dac_transfer_count(); ++i)
        {
            out.push_back(periph_sim_dac_transfer(i).items);
        }
        return out;
    }

    static std::vector<uint16_t> dacSamples()
    {
        std::vector<uint16_t> out;
        for (size_t i = 0; i < periph_sim_dac_sample_count(2); ++i)
        {
            out.push_back(periph_sim_dac_sample(2, i));
        }
        return out;
    }

    // The flash chip's transactions with this command code, in order.
    static std::vector<PeriphSimNorCommand> flashCommands(uint8_t code)
    {
        std::vector<PeriphSimNorCommand> out;
        for (size_t i = 0; i < periph_sim_nor_command_count(); ++i)
        {
            const PeriphSimNorCommand c = periph_sim_nor_command(i);
            if (c.command == code && !c.ignored)
            {
                out.push_back(c);
            }
        }
        return out;
    }
    static std::vector<PeriphSimNorCommand> flashReads() { return flashCommands(sFLASH_CMD_READ); }

    static void loadFlash(uint32_t address, const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(periph_sim_nor_load(address, bytes.data(), bytes.size()));
    }
    static std::vector<uint8_t> flashBytes(uint32_t address, size_t count)
    {
        std::vector<uint8_t> bytes(count);
        EXPECT_TRUE(periph_sim_nor_read(address, bytes.data(), count));
        return bytes;
    }
};

#endif
