// An example program in the simulated controller: motor demo B drives
// both motors for a second, then stops them.
#include <gtest/gtest.h>

#include "runtime_api.h"

#include "board.h"
#include "host_kernel.h"
#include "motor.h"
#include "periph_sim.h"
#include "stm32f10x.h"

extern "C" int vantrel_firmware_main(void);

namespace
{

TEST(ExamplePrograms, MotorDemoDrivesForASecondThenStops)
{
    host_kernel_reset();
    periph_sim_reset();
    host_kernel_set_time_limit(1);
    SystemInit();
    vantrel_firmware_main();
    host_kernel_run_for(500);
    EXPECT_GT(pid[0].target, 0);
    EXPECT_LT(pid[1].target, 0);
    host_kernel_run_for(1000);
    EXPECT_EQ(pid[0].target, 0);
    EXPECT_EQ(pid[1].target, 0);
    host_kernel_reset();
}

} // namespace
