// A program as the desktop's code assembly writes it for three blocks: wait
// until the touch sensor on port 5 is pressed, show the big heart on port 2,
// then the angry eyes on ports 2 and 3. It runs on the simulated controller;
// the matrices must show the editor's own pictures at the right times.
#include "sensing_fixture.h"

#include "board.h"

extern "C" int vantrel_firmware_main(void);

namespace
{

constexpr int kTouchAdcChannel = 8;        // sensor port 5
constexpr int kLeftEye = 8, kRightEye = 9; // channels of ports 2 and 3
constexpr size_t kHeart = 45, kAngry = 9;
constexpr uint32_t kFrameMs = 200, kScreenWakeMs = 1000, kPollMs = 100;
// The servo task's bus scan at power-up (no servo answers) keeps the priority-2 tasks, the
// screen task among them, from starting until then.
constexpr uint32_t kScanEndMs = 400;

class GeneratedProgram : public SensingTest
{
protected:
    void SetUp() override
    {
        SensingTest::SetUp();
        addLedMatrices();
    }
};

TEST_F(GeneratedProgram, WaitsForTheTouchThenShowsTheHeartThenLoopsTheEyes)
{
    host_kernel_set_time_limit(2500);
    SystemInit();
    vantrel_firmware_main();
    EXPECT_TRUE(frames().empty()) << "nothing is shown before the sensor is touched";

    const uint32_t touched = periph_sim_now_ms();
    periph_sim_adc_set(kTouchAdcChannel, 4095);
    host_kernel_run_for(3000);

    const auto left = framesOn(kLeftEye), right = framesOn(kRightEye);
    ASSERT_FALSE(left.empty());
    EXPECT_GT(left[0].time_ms, touched);
    EXPECT_LE(left[0].time_ms, touched + kPollMs);
    EXPECT_EQ(rowsOf(left[0]), editorSymbols()[kHeart]);

    // The screen task picks the eyes up at its next once-a-second wake.
    const uint32_t eyesFrom =
        kScanEndMs + ((left[0].time_ms - kScanEndMs) / kScreenWakeMs + 1) * kScreenWakeMs;
    const auto& script = eyeAnimations()[kAngry - 1];
    const size_t expectedFrames = (touched + 3000 - eyesFrom) / kFrameMs + 1;
    ASSERT_EQ(left.size(), 1 + expectedFrames);
    ASSERT_EQ(right.size(), expectedFrames);
    for (size_t i = 0; i < expectedFrames; ++i)
    {
        const EyeFrame& f = script[i % script.size()];
        const uint32_t at = eyesFrom + static_cast<uint32_t>(i) * kFrameMs;
        EXPECT_EQ(left[1 + i].time_ms, at) << "frame " << i;
        EXPECT_EQ(right[i].time_ms, at) << "frame " << i;
        EXPECT_EQ(rowsOf(left[1 + i]), eyePictures()[f.left]) << "frame " << i;
        EXPECT_EQ(rowsOf(right[i]), eyePictures()[f.right]) << "frame " << i;
    }
}

} // namespace
