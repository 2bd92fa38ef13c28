// Generated programs whose loops never call the kernel: a sensor wait written as an empty
// loop, and an endless one. Both must run on the simulated controller with time moving on.
#include "sensing_fixture.h"

#include "board.h"

extern "C" int vantrel_firmware_main(void);

namespace
{

constexpr int kTouchAdcChannel = 8; // sensor port 5
constexpr int kLeftEye = 8;         // channel of port 2
constexpr size_t kHeart = 45;

using BusyLoopProgram = SensingTest;

TEST_F(BusyLoopProgram, AnEmptySensorLoopEndsSoonAfterTheTouch)
{
    addLedMatrices();
    // The program is in its loop once the servo task's bus scan has ended, at 400 ms.
    host_kernel_set_time_limit(500);
    SystemInit();
    vantrel_firmware_main();
    EXPECT_EQ(500u, xTaskGetTickCount());
    EXPECT_TRUE(frames().empty());

    const uint32_t touched = periph_sim_now_ms();
    periph_sim_adc_set(kTouchAdcChannel, 4095);
    host_kernel_run_for(100);

    const auto left = framesOn(kLeftEye);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_GE(left[0].time_ms, touched);
    EXPECT_LE(left[0].time_ms, touched + 5) << "the loop sees the sensor at the next ticks";
    EXPECT_EQ(rowsOf(left[0]), editorSymbols()[kHeart]);
}

} // namespace
