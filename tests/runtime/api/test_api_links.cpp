// The program calling every runtime API function linked; it also starts and runs on the
// simulated controller (its calls are behind a flag it never sets).
#include <gtest/gtest.h>

#include "FreeRTOS.h"
#include "host_kernel.h"
#include "periph_sim.h"
#include "task.h"

extern "C" {
extern const int vantrel_api_function_count;
int vantrel_firmware_main(void);
void SystemInit(void);
}

TEST(ApiLinks, TheProgramCallingEveryFunctionLinksAndRuns)
{
    EXPECT_GT(vantrel_api_function_count, 90);
    host_kernel_reset();
    periph_sim_reset();
    host_kernel_set_time_limit(50);
    SystemInit();
    vantrel_firmware_main();
    EXPECT_EQ(50u, xTaskGetTickCount());
    host_kernel_reset();
    periph_sim_reset();
}
