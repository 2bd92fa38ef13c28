// A program in the form the desktop's code assembly writes: it prints, waits
// for the Enter key, prints again. Run in the simulated controller.
#include <gtest/gtest.h>

#include "board.h"
#include "host_kernel.h"
#include "lcd_fixture.h"
#include "periph_sim.h"

extern "C" int vantrel_firmware_main(void);

namespace
{

class PrintfProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host_kernel_reset();
        periph_sim_reset();
    }
    void TearDown() override { host_kernel_reset(); }

    // Let go, the key leaves the line to the board, which holds it high.
    static void releaseEnter() { periph_sim_pin_release('F', 13); }
    static void pressEnter() { periph_sim_pin_drive('F', 13, 0); }
};

TEST_F(PrintfProgram, PrintsWaitsForEnterAndPrintsAgain)
{
    host_kernel_set_time_limit(1000);
    SystemInit();
    vantrel_firmware_main();
    EXPECT_TRUE(matchesGolden("program_waiting"));

    host_kernel_run_for(2000);
    EXPECT_TRUE(matchesGolden("program_waiting")) << "still waiting without a key";

    pressEnter();
    host_kernel_run_for(300);
    releaseEnter();
    host_kernel_run_for(100);
    EXPECT_TRUE(matchesGolden("program_pressed"));
    EXPECT_EQ(periph_sim_core_state(), PERIPH_SIM_CORE_RUNNING);
    EXPECT_EQ(periph_sim_watchdog().expiries, 0u);
}

} // namespace
