// A chip fresh out of reset with the flash driver brought up and the kernel at
// power-on, so the lock is new in every test.
#ifndef FLASH_FIXTURE_H
#define FLASH_FIXTURE_H

#include <gtest/gtest.h>

#include <vector>

#include "host_kernel.h"
#include "periph_sim.h"
#include "spi_flash.h"

class FlashTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host_kernel_reset();
        periph_sim_reset();
        sFLASH_Init();
        periph_sim_nor_clear_commands();
    }
    void TearDown() override
    {
        host_kernel_reset();
        periph_sim_reset();
    }

    static std::vector<PeriphSimNorCommand> commands()
    {
        std::vector<PeriphSimNorCommand> list;
        for (size_t i = 0; i < periph_sim_nor_command_count(); ++i)
        {
            list.push_back(periph_sim_nor_command(i));
        }
        return list;
    }

    // The commands with this code, in order.
    static std::vector<PeriphSimNorCommand> commands(uint8_t code)
    {
        std::vector<PeriphSimNorCommand> list;
        for (const auto& c : commands())
        {
            if (c.command == code)
            {
                list.push_back(c);
            }
        }
        return list;
    }

    static void expectNoFaults()
    {
        const PeriphSimNorFaults f = periph_sim_nor_faults();
        EXPECT_EQ(f.not_write_enabled, 0u);
        EXPECT_EQ(f.while_busy, 0u);
        EXPECT_EQ(f.interleaved, 0u);
        EXPECT_EQ(f.deselected_bytes, 0u);
        EXPECT_EQ(f.page_wraps, 0u);
        EXPECT_EQ(f.unerased_writes, 0u);
    }

    static std::vector<uint8_t> chip(uint32_t address, size_t count)
    {
        std::vector<uint8_t> bytes(count);
        EXPECT_TRUE(periph_sim_nor_read(address, bytes.data(), count));
        return bytes;
    }
};

#endif
