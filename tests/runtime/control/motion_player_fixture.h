// The motion player in the servo task on the simulated board: blocks loaded
// into the simulated SPI flash, the servo task and a user task run in virtual
// time, and what the servos were told decoded from the bus frames.
#pragma once

#include "servo_fixture.h"

#include <functional>
#include <utility>
#include <vector>

#include "FreeRTOS.h"
#include "task.h"

#include "flash_map.h"
#include "motion_block.h"
#include "motion_player.h"
#include "spi_flash.h"

inline constexpr uint8_t kStepDoneRegister = 81;

// What the servos were told, step by step: servo 1's position in the last
// synchronous write before each "step done" broadcast.
struct Playback
{
    std::vector<int> stepTargets;
    std::vector<std::pair<uint32_t, int>> servo1Frames; // ms, position
};

inline Playback decode()
{
    Playback p;
    int last = -1;
    for (size_t i = 0; i < periph_sim_servo_frame_count(); ++i)
    {
        const PeriphSimServoFrame* f = periph_sim_servo_frame(i);
        const uint8_t* b = f->bytes;
        if (b[2] == 0xFE && b[4] == 0x83)
        {
            for (size_t at = 7; at + 5 < f->length; at += 5)
            {
                if (b[at] == 1)
                {
                    last = b[at + 1] | b[at + 2] << 8;
                    p.servo1Frames.push_back({f->ms, last});
                }
            }
        }
        else if (b[2] == 0xFE && b[4] == 0x03 && b[5] == kStepDoneRegister)
        {
            p.stepTargets.push_back(last);
        }
    }
    return p;
}

class MotionPlayer : public ServoBus
{
protected:
    void SetUp() override
    {
        ServoBus::SetUp();
        sFLASH_Init();
        tPlagPage.page = 0;
        tPlagPage.start = tPlagPage.stop = tPlagPage.quit = 0;
        s_chMotionRunningFlag = 0;
        periph_sim_servo_add(1, 500);
        periph_sim_servo_add(2, 500);
        set_servo_connection_state(1, 1);
        set_servo_connection_state(2, 1);
        s_user = {};
    }

    void load(const MotionBlock& block) { load(block.data(), block.size()); }
    void load(const void* bytes, size_t size)
    {
        ASSERT_EQ(periph_sim_nor_load(FLASH_MOTION_BASE, bytes, size), 1);
    }

    // The servo task's loop, and a user task running `user`; both for `ms`.
    void run(std::function<void()> user, TickType_t ms)
    {
        s_user = std::move(user);
        xTaskCreate(servoLoop, "servo_task", 256, nullptr, 3, nullptr);
        xTaskCreate(userTask, "display_task", 256, nullptr, 2, nullptr);
        host_kernel_run_for(ms);
    }

    static void servoLoop(void*)
    {
        for (;;)
        {
            s_lastAction = play_page_action();
            vTaskDelay(10);
        }
    }
    static void userTask(void*)
    {
        if (s_user)
        {
            s_user();
        }
        for (;;)
        {
            vTaskDelay(10);
        }
    }
    static void waitForSteps(size_t steps)
    {
        while (decode().stepTargets.size() < steps)
        {
            vTaskDelay(1);
        }
    }

    inline static std::function<void()> s_user;
    inline static int32_t s_lastAction;
};
