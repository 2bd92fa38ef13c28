// The LED matrices: symbols and custom pictures from the user task, eye
// animations from the screen task, frames seen by the matrix models.
#include "sensing_fixture.h"

#include "runtime_api.h"

namespace
{

// Port 2 maps to channel 8 and port 3 to channel 9, matching the port table in test_modules.
constexpr int kPort2Channel = 8, kPort3Channel = 9;
constexpr uint32_t kFrameMs = 200;

class LedMatrix : public SensingTest
{
protected:
    void SetUp() override
    {
        SensingTest::SetUp();
        addLedMatrices();
    }

    // The screen task as the runtime runs it, with the 1 ms tick.
    static void screenTask(void*)
    {
        for (;;)
        {
            ScreenDisplay_API();
        }
    }
    static void startScreenTask()
    {
        // CMSIS SysTick_Config returns 0 when it accepts the reload value.
        ASSERT_EQ(SysTick_Config(72000), 0u);
        // Priority 2, the priority the runtime gives its screen task.
        ASSERT_EQ(xTaskCreate(screenTask, "Screen_task", 256, nullptr, 2, nullptr), pdPASS);
    }
};

TEST_F(LedMatrix, SymbolsShowTheEditorsPicturesOnThePortsMatrix)
{
    // Symbol 9 on port 2 goes out as one frame on bus 8 with the literal rows below.
    disp_symble(2, 9);
    auto shown = frames();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].bus, kPort2Channel);
    EXPECT_EQ(rowsOf(shown[0]), (Rows{0x38, 0x44, 0x4C, 0x54, 0x64, 0x44, 0x38, 0x00}));
    EXPECT_EQ(ScreenMode, kScreenSymbol);

    periph_sim_i2c_clear_log();
    // Each code from 0 to 52 gives exactly one frame, in call order, all on port 3's bus.
    for (uint8_t code = 0; code < 53; ++code)
    {
        disp_symble(3, code);
    }
    shown = frames();
    ASSERT_EQ(shown.size(), 53u);
    for (size_t code = 0; code < 53; ++code)
    {
        EXPECT_EQ(shown[code].bus, kPort3Channel);
        EXPECT_EQ(rowsOf(shown[code]), editorSymbols()[code]) << "code " << code;
    }
    EXPECT_EQ(rowsOf(shown[52]), (Rows{0x3C, 0x42, 0x81, 0xFF, 0xFF, 0x81, 0x42, 0x3C}));
}

TEST_F(LedMatrix, CustomPicturesGoOutAsGivenAndAllZeroSwitchesTheMatrixOff)
{
    // Port 11 maps to bus 1.
    disp_custom(11, LedMaritx{{0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}});
    disp_custom(3, LedMaritx{{0, 0, 0, 0, 0, 0, 0, 0}});
    const auto shown = frames();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].bus, 1);
    EXPECT_EQ(rowsOf(shown[0]), (Rows{0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}));
    EXPECT_EQ(shown[1].bus, kPort3Channel);
    // An all-zero picture is still sent as a frame, which switches the matrix off.
    EXPECT_EQ(rowsOf(shown[1]), Rows{});
    EXPECT_EQ(ScreenMode, kScreenCustom);
}

TEST_F(LedMatrix, PortsCodesAndIdsOutsideTheTablesChangeNothing)
{
    const LedMaritx lit{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
    // Ports 0, 1, 12 and 255 lie outside 2..11. Each is tried as the only port and as the second
    // eye port.
    for (uint8_t port : {0, 1, 12, 255})
    {
        disp_symble(port, 5);
        disp_custom(port, lit);
        disp_emoji(port, 3, 2);
        disp_emoji(2, port, 2);
    }
    // Codes from 53 up lie past the 53-entry table.
    for (uint8_t code : {53, 54, 200, 255})
    {
        disp_symble(2, code);
    }
    // Ids 0, 13 and 255 lie outside 1..12.
    for (uint8_t id : {0, 13, 255})
    {
        disp_emoji(2, 3, id);
    }
    // The Display* calls count channels from 1, so 0 and 11 are out of range, and code 53 is past
    // the table.
    DisplayScreen(0, 1);
    DisplayScreen(11, 1);
    DisplayScreen(1, 53);
    DisplayCustom(0, lit);
    DisplayEye(0, 2, 1);
    EXPECT_EQ(periph_sim_i2c_transfer_count(), 0u);
    // Rejected calls leave the mode and DisplayId as SetUp left them.
    EXPECT_EQ(ScreenMode, kScreenIdle);
    EXPECT_EQ(DisplayId, 0);
}

class EyeAnimation : public LedMatrix, public ::testing::WithParamInterface<int>
{
};

TEST_P(EyeAnimation, LoopsThroughItsFramesEvery200ms)
{
    const int id = GetParam();
    const auto& script = eyeAnimations().at(id - 1);
    // One pass lasts frames × 200 ms.
    const uint32_t pass = static_cast<uint32_t>(script.size()) * kFrameMs;
    disp_emoji(2, 3, static_cast<uint8_t>(id));
    EXPECT_EQ(ScreenMode, kScreenEyes);
    startScreenTask();
    // Two passes plus half a frame put frames at 0, 200, …, 2·pass, which is 2n+1 frames. For
    // example, a one-frame animation runs 500 ms and shows frames at 0, 200 and 400.
    host_kernel_run_for(2 * pass + kFrameMs / 2);

    const auto left = framesOn(kPort2Channel), right = framesOn(kPort3Channel);
    ASSERT_EQ(left.size(), 2 * script.size() + 1);
    ASSERT_EQ(right.size(), left.size());
    for (size_t i = 0; i < left.size(); ++i)
    {
        const EyeFrame& f = script[i % script.size()];
        EXPECT_EQ(left[i].time_ms, i * kFrameMs) << "frame " << i;
        EXPECT_EQ(right[i].time_ms, i * kFrameMs) << "frame " << i;
        EXPECT_EQ(rowsOf(left[i]), eyePictures()[f.left]) << "frame " << i;
        EXPECT_EQ(rowsOf(right[i]), eyePictures()[f.right]) << "frame " << i;
    }
}

// Range is half-open, so ids 1..12 are tested.
INSTANTIATE_TEST_SUITE_P(EveryAnimation, EyeAnimation, ::testing::Range(1, 13));

TEST_F(LedMatrix, TheEyeScriptHoldsTwentyFramesInTheTablesPictureNumbers)
{
    // Left/right pictures of each animation's frames, as the controller's
    // animation table numbers them.
    const std::vector<std::vector<EyeFrame>> expected = {
        {{0, 1}},
        {{2, 3}, {4, 5}},
        {{6, 7}},
        {{8, 9}, {10, 11}},
        {{12, 13}},
        {{14, 15}},
        {{16, 17}},
        {{18, 19}},
        {{20, 21}, {22, 23}, {24, 25}},
        {{26, 27}, {28, 29}},
        {{30, 31}, {32, 33}, {34, 35}, {36, 37}},
        {{38, 39}},
    };
    ASSERT_EQ(eyeAnimations().size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k)
    {
        ASSERT_EQ(eyeAnimations()[k].size(), expected[k].size()) << "animation " << k + 1;
        for (size_t f = 0; f < expected[k].size(); ++f)
        {
            EXPECT_EQ(eyeAnimations()[k][f].left, expected[k][f].left);
            EXPECT_EQ(eyeAnimations()[k][f].right, expected[k][f].right);
        }
    }
    // Pictures 0 and 1 hold the same rows, and so do 38 and 39.
    EXPECT_EQ(eyePictures()[0], (Rows{0x00, 0x18, 0x3C, 0x3C, 0x24, 0x18, 0x00, 0x00}));
    EXPECT_EQ(eyePictures()[1], eyePictures()[0]);
    EXPECT_EQ(eyePictures()[38], (Rows{0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00}));
    EXPECT_EQ(eyePictures()[39], eyePictures()[38]);
}

TEST_F(LedMatrix, AnEyeIdOutsideTheTableIdlesInsteadOfSpinning)
{
    for (int16_t id : {0, 13, -1})
    {
        // An out-of-range id still sets eyes mode. The test then calls TR_DisplayPic directly with
        // that id, and the call must return.
        DisplayEye(kPort2Channel + 1, kPort3Channel + 1, id);
        EXPECT_EQ(ScreenMode, kScreenEyes);
        TR_DisplayPic(id);
    }
    startScreenTask();
    // run_for returns only when the tasks give time back. A tick count of 3000 with no frames
    // shows the screen task waited rather than looping.
    host_kernel_run_for(3000); // a spinning screen task would never give the time back
    EXPECT_EQ(xTaskGetTickCount(), 3000u);
    EXPECT_TRUE(frames().empty());
}

// Counts edges on port 2's matrix lines made while the scheduler was not suspended.
int g_unlockedMatrixEdges;

void countUnlockedEdges(void*, char port, int pin, int)
{
    const I2cChannel& c = tI2cResource[kPort2Channel];
    const bool matrixPin = (port == portLetter(c.sda_port) && pin == pinNumber(c.sda_pin)) ||
                           (port == portLetter(c.scl_port) && pin == pinNumber(c.scl_pin));
    // A suspended scheduler means the write ran with the other tasks held off, so those edges are
    // not counted.
    if (matrixPin && xTaskGetSchedulerState() != taskSCHEDULER_SUSPENDED)
    {
        ++g_unlockedMatrixEdges;
    }
}

void showSymbolAt300ms(void*)
{
    // Runs at the screen task's priority and shows symbol 45 at 300 ms, in the middle of the eye
    // pass.
    vTaskDelay(300);
    disp_symble(2, 45);
    for (;;)
    {
        vTaskDelay(1000);
    }
}

TEST_F(LedMatrix, ASymbolStopsTheEyesAfterTheirPassWithoutMixingFrames)
{
    g_unlockedMatrixEdges = 0;
    periph_sim_set_pin_hook(countUnlockedEdges, nullptr);
    disp_emoji(2, 3, 11); // four frames: 0, 200, 400, 600 ms
    startScreenTask();
    ASSERT_EQ(xTaskCreate(showSymbolAt300ms, "display_task", 256, nullptr, 2, nullptr), pdPASS);
    host_kernel_run_for(3000);
    periph_sim_set_pin_hook(nullptr, nullptr);

    const auto left = framesOn(kPort2Channel);
    // Four eye frames (0, 200, 400, 600) plus the symbol at 300 make 5. Nothing follows 600
    // because the pass ends and the mode is then symbol.
    ASSERT_EQ(left.size(), 5u);
    const std::vector<uint32_t> times = {0, 200, 300, 400, 600};
    for (size_t i = 0; i < left.size(); ++i)
    {
        EXPECT_EQ(left[i].time_ms, times[i]) << "frame " << i;
    }
    EXPECT_EQ(rowsOf(left[2]), editorSymbols()[45]);
    // Picture 36 is the left picture of animation 11's fourth frame.
    EXPECT_EQ(rowsOf(left[4]), eyePictures()[36])
        << "the pass ends, its last frame replacing the symbol";
    // Port 3 gets only the four eye frames, because the symbol goes to port 2 alone.
    EXPECT_EQ(framesOn(kPort3Channel).size(), 4u);
    EXPECT_EQ(ScreenMode, kScreenSymbol);
    EXPECT_EQ(g_unlockedMatrixEdges, 0) << "every matrix write runs with the other tasks held off";
}

} // namespace
