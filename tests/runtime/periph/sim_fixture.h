// Every test starts from a chip fresh out of reset.
#ifndef SIM_FIXTURE_H
#define SIM_FIXTURE_H

#include <gtest/gtest.h>

#include "periph_sim.h"

class SimTest : public ::testing::Test
{
protected:
    void SetUp() override { periph_sim_reset(); }
    void TearDown() override { periph_sim_reset(); }

    // SPI2 as the flash chip wants it: master, mode 3, software select.
    static void spi2Mode3Master(bool enable = true)
    {
        SPI_InitTypeDef spi;
        SPI_StructInit(&spi);
        spi.SPI_Mode = SPI_Mode_Master;
        spi.SPI_CPOL = SPI_CPOL_High;
        spi.SPI_CPHA = SPI_CPHA_2Edge;
        spi.SPI_NSS = SPI_NSS_Soft;
        SPI_Init(SPI2, &spi);
        if (enable)
        {
            SPI_Cmd(SPI2, ENABLE);
        }
    }

    // The board's clock tree: 8 MHz crystal x 9, APB1 at half speed.
    static void clocks72MHz()
    {
        RCC_HSEConfig(RCC_HSE_ON);
        ASSERT_EQ(RCC_WaitForHSEStartUp(), SUCCESS);
        RCC_HCLKConfig(RCC_SYSCLK_Div1);
        RCC_PCLK2Config(RCC_HCLK_Div1);
        RCC_PCLK1Config(RCC_HCLK_Div2);
        RCC_PLLConfig(RCC_PLLSource_HSE_Div1, RCC_PLLMul_9);
        RCC_PLLCmd(ENABLE);
        RCC_SYSCLKConfig(RCC_SYSCLKSource_PLLCLK);
        ASSERT_EQ(RCC_GetSYSCLKSource(), 0x08);
    }
};

#endif
