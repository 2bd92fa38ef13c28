// A program in the form the desktop's code assembly gives it (forward for a
// time, turn left for a time, a servo block, then a motion page) run in the
// simulated controller with a motion block in its SPI flash.
#include "servo_fixture.h"

#include "FreeRTOS.h"
#include "task.h"

#include "flash_map.h"
#include "motion_block.h"
#include "motion_player.h"
#include "motor.h"

extern "C" int vantrel_firmware_main(void);

namespace
{

struct Sample
{
    uint32_t ms;
    int32_t left, right;
    int32_t leftIdle, rightIdle;
};

class DriveProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host_kernel_reset();
        periph_sim_reset();
        MotionBlock block;
        block.step(1, 0, 20, 10, {{1, 600}, {2, 400}});
        block.step(1, 1, 10, 0, {{1, 512}});
        ASSERT_EQ(periph_sim_nor_load(FLASH_MOTION_BASE, block.data(), block.size()), 1);
        periph_sim_servo_add(1, 512);
        periph_sim_servo_add(2, 512);
    }
    void TearDown() override { host_kernel_reset(); }
};

TEST_F(DriveProgram, DrivesTurnsSetsTheServoAndPlaysThePage)
{
    host_kernel_set_time_limit(1);
    SystemInit();
    vantrel_firmware_main();
    std::vector<Sample> samples;
    uint32_t start = 0;
    while (xTaskGetTickCount() < 4500)
    {
        host_kernel_run_for(1);
        const uint32_t ms = xTaskGetTickCount();
        samples.push_back({ms, pid[0].target, pid[1].target, pid[0].idle, pid[1].idle});
        if (start == 0 && pid[0].target != 0)
        {
            start = ms;
        }
    }
    // The servo task scans the bus first, busy, at a higher priority than the program: ids 1
    // and 2 answer (a 10 ms reply window and 2 ms to settle each), the 18 others take two
    // 10 ms windows each.
    EXPECT_EQ(start, 384u) << "the motors start once the scan is over, as on the board";
    for (const Sample& s : samples)
    {
        SCOPED_TRACE(s.ms);
        const uint32_t t = s.ms - start;
        if (s.ms < start)
        {
            EXPECT_EQ(s.left, 0);
        }
        else if (t < 1000)
        {
            EXPECT_EQ(s.left, 32);
            EXPECT_EQ(s.right, -32);
            EXPECT_EQ(s.leftIdle, 0);
        }
        else if (t > 1000 && t < 1500)
        {
            EXPECT_EQ(s.left, -32);
            EXPECT_EQ(s.right, -32);
            EXPECT_EQ(s.rightIdle, 0);
        }
        else if (t > 1500)
        {
            EXPECT_EQ(s.leftIdle, 1);
            EXPECT_EQ(s.rightIdle, 1);
        }
    }
    EXPECT_GT(periph_sim_motor_travel(1), 1000) << "the left wheel drove forward, then back";

    // The servo block: prepared once, then its goal; then the page's steps.
    std::vector<Bytes> servo1;
    std::vector<Bytes> sync;
    for (size_t i = 0; i < periph_sim_servo_frame_count(); ++i)
    {
        const PeriphSimServoFrame* f = periph_sim_servo_frame(i);
        const Bytes bytes(f->bytes, f->bytes + f->length);
        if (bytes[2] == 1 && bytes[4] == 3)
        {
            servo1.push_back(bytes);
        }
        else if (bytes[4] == 0x83)
        {
            sync.push_back(bytes);
        }
    }
    const Bytes goal = {0xFF, 0xFF, 0x01, 0x07, 0x03, 0x1E, 0x6C, 0x01, 0xCC, 0x02};
    bool goalSeen = false;
    for (const Bytes& f : servo1)
    {
        goalSeen |= Bytes(f.begin(), f.end() - 1) == goal;
    }
    EXPECT_TRUE(goalSeen) << "servo_ctrl(1, 716, 364, 0)";
    ASSERT_EQ(sync.size(), 30u) << "20 frames for step 1, 10 for step 2";
    EXPECT_EQ(Bytes(sync[19].begin() + 7, sync[19].end() - 1),
              (Bytes{1, 0x58, 0x02, 0xFF, 0x03, 2, 0x90, 0x01, 0xFF, 0x03}));
    EXPECT_EQ(Bytes(sync[29].begin() + 7, sync[29].end() - 1), (Bytes{1, 0x00, 0x02, 0xFF, 0x03}));
    EXPECT_EQ(periph_sim_servo_register(1, 30, 2), 512);
    EXPECT_EQ(periph_sim_servo_register(2, 30, 2), 400);
    EXPECT_EQ(get_motion_file_running_state(), 0);
}

} // namespace
