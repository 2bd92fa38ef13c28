// A generated program that ends in `while(1){}`: a run of fixed simulated length still ends,
// and the runtime's own higher-priority tasks keep their timing around it.
#include "sensing_fixture.h"

#include "board.h"

extern "C" int vantrel_firmware_main(void);

namespace
{

using EndlessLoopProgram = SensingTest;

TEST_F(EndlessLoopProgram, AOneSecondRunEnds)
{
    host_kernel_set_time_limit(1000);
    SystemInit();
    vantrel_firmware_main();
    EXPECT_EQ(1000u, xTaskGetTickCount());
    EXPECT_EQ(1000u, periph_sim_now_ms());

    host_kernel_run_for(500);
    EXPECT_EQ(1500u, xTaskGetTickCount());
}

} // namespace
