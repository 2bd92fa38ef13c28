// The line follower in the simulated controller: its program clock and the clock its
// motors move by agree, though every steering step masks interrupts to set the motors.
#include <gtest/gtest.h>

#include <cstdlib>

#include "board.h"
#include "follow_clocks.h"
#include "host_kernel.h"
#include "periph_sim.h"
#include "stm32f10x.h"

extern "C" int vantrel_firmware_main(void);

namespace
{

constexpr int kCentreSensorChannel = 6; // sensor port 3
constexpr int kBatteryChannel = 2;

TEST(FollowClock, SixSecondsOfLineFollowingLastSixSecondsOnTheBoard)
{
    host_kernel_reset();
    periph_sim_reset();
    for (int channel : {3, 4, 15, 8}) // ports 1, 2, 4, 5: white
    {
        periph_sim_adc_set(channel, 500);
    }
    periph_sim_adc_set(kCentreSensorChannel, 3000); // black
    periph_sim_adc_set(kBatteryChannel, 4000);
    host_kernel_set_time_limit(1);
    SystemInit();
    vantrel_firmware_main();
    for (int s = 0; s < 20 && !follow_clocks.done; ++s)
    {
        host_kernel_run_for(1000);
    }
    ASSERT_TRUE(follow_clocks.done);
    const long program = long(follow_clocks.program_end_ms - follow_clocks.program_start_ms);
    const long board = long(follow_clocks.board_end_ms - follow_clocks.board_start_ms);
    EXPECT_GE(program, 6000);
    EXPECT_LE(program, 6001);
    EXPECT_LE(std::labs(board - program), 1) << "board " << board << " ms, program " << program;
    host_kernel_reset();
}

} // namespace
