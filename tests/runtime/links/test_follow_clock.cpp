// The line follower in the simulated controller: its program clock and the clock its
// motors move by agree, though every steering step masks interrupts to set the motors.
// Each unmasking takes a waiting tick on the task's own thread, and that handler is an
// interrupt for the kernel too: no task switch and no other tick lands inside it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "board.h"
#include "follow_clocks.h"
#include "host_kernel.h"
#include "periph_sim.h"
#include "stm32f10x.h"
#include "tick_power_up.h"

extern "C" int vantrel_firmware_main(void);
extern "C" void SysTick_Handler(void);

namespace
{

constexpr int kCentreSensorChannel = 6; // sensor port 3
constexpr int kBatteryChannel = 2;

// Runs the six seconds of line following; false when the program never got to its end.
bool follow_for_six_seconds()
{
    periph_sim_adc_set(kBatteryChannel, 4000);
    for (int channel : {3, 4, 15, 8}) // ports 1, 2, 4, 5: white
    {
        periph_sim_adc_set(channel, 500);
    }
    periph_sim_adc_set(kCentreSensorChannel, 3000); // black
    host_kernel_set_time_limit(1);
    SystemInit();
    // A board just switched on: no key-idle time left by an earlier run switches it off.
    tick_supervision_power_up();
    vantrel_firmware_main();
    for (int s = 0; s < 20 && !follow_clocks.done; ++s)
    {
        host_kernel_run_for(1000);
    }
    return follow_clocks.done != 0;
}

TEST(FollowClock, SixSecondsOfLineFollowingLastSixSecondsOnTheBoard)
{
    host_kernel_reset();
    periph_sim_reset();
    follow_clocks = FollowClocks{};
    ASSERT_TRUE(follow_for_six_seconds());
    const long program = long(follow_clocks.program_end_ms - follow_clocks.program_start_ms);
    const long board = long(follow_clocks.board_end_ms - follow_clocks.board_start_ms);
    EXPECT_GE(program, 6000);
    EXPECT_LE(program, 6001);
    EXPECT_LE(std::labs(board - program), 1) << "board " << board << " ms, program " << program;
    host_kernel_reset();
}

unsigned g_switchesInHandler;
unsigned g_tickReentries;
int g_tickDepth;

void note_switch()
{
    if (periph_host_get_ipsr() != 0)
    {
        ++g_switchesInHandler;
    }
}

void counted_tick()
{
    if (g_tickDepth > 0)
    {
        ++g_tickReentries;
    }
    ++g_tickDepth;
    SysTick_Handler();
    --g_tickDepth;
}

// A tick signal that came in the middle of a handler run on the task's thread once switched
// to another task there, which then ran as if inside the handler, or ticked again inside it.
// It happens about once a run, so the run is repeated.
TEST(FollowClock, NoTaskSwitchOrTickInsideAHandlerTakenOnUnmasking)
{
    constexpr int kRounds = 8;
    g_switchesInHandler = 0;
    g_tickReentries = 0;
    for (int round = 0; round < kRounds; ++round)
    {
        host_kernel_reset();
        periph_sim_reset();
        follow_clocks = FollowClocks{};
        g_tickDepth = 0;
        host_kernel_set_switch_observer(note_switch);
        periph_sim_set_irq_handler(SysTick_IRQn, counted_tick);
        ASSERT_TRUE(follow_for_six_seconds()) << "round " << round;
    }
    host_kernel_reset();
    EXPECT_EQ(g_switchesInHandler, 0u);
    EXPECT_EQ(g_tickReentries, 0u);
}

} // namespace
