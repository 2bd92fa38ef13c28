// The simulated board as the control tests start it: clock, the analog scan
// (so the tick's battery check reads the charged pack, not an empty buffer),
// fresh tick supervision and the 1 ms tick.
#pragma once

#include <gtest/gtest.h>

#include "board.h"
#include "host_kernel.h"
#include "periph_sim.h"
#include "stm32f10x.h"
#include "tick.h"

extern "C" void adc_init(void);

inline void startSimulatedBoard()
{
    host_kernel_reset();
    periph_sim_reset();
    SystemInit();
    adc_init();
    hwBattRefreshTimer = 0;
    battlowtime = 0;
    nobuttontime = 0;
    PowerOffCnt = 0;
    ASSERT_EQ(SysTick_Config(SystemCoreClock / 1000), 0u);
}
