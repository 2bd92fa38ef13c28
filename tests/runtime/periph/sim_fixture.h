// Every test starts from a chip fresh out of reset.
#ifndef SIM_FIXTURE_H
#define SIM_FIXTURE_H

#include <gtest/gtest.h>

#include "periph_sim.h"

class SimTest : public ::testing::Test {
protected:
    void SetUp() override { periph_sim_reset(); }
    void TearDown() override { periph_sim_reset(); }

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
