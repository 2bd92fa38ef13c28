// The four motors brought up on the simulated board, TIM6 running and the
// 1 ms tick moving time through every busy wait.
#pragma once

#include <gtest/gtest.h>

#include "runtime_api.h"

#include "host_kernel.h"
#include "motor.h"
#include "periph_sim.h"
#include "board.h"
#include "stm32f10x.h"
#include "tick_power_up.h"

class MotorBoard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host_kernel_reset();
        periph_sim_reset();
        SystemInit();
        for (int m = 0; m < kMotorCount; ++m)
        {
            s_chMotorReverseFlag[m] = 0;
            s_chMotorStallingFlag[m] = 0;
            s_ChRecoverCount[m] = 0;
            s_chStallingPreventionActionFlag[m] = 0;
            s_iGoalSpeedBackup[m] = 0;
            Position[m] = kEncoderCentre;
        }
        s_hwCount = 0;
        pid_setpi(5.0f, 0.1f);
        tick_supervision_power_up();
        pwm_init();
        encoder_init();
        init_control_tab();
        _TIM6_Init();
        ASSERT_EQ(SysTick_Config(SystemCoreClock / 1000), 0u);
    }
    void TearDown() override { host_kernel_reset(); }

    // Milliseconds until `done` holds, at most `limit`; -1 if it never does.
    template <typename Done> long msUntil(Done done, long limit)
    {
        for (long ms = 0; ms <= limit; ++ms)
        {
            if (done())
            {
                return ms;
            }
            periph_sim_advance_ms(1);
        }
        return -1;
    }
};
