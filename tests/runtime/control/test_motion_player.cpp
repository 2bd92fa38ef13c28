// The motion player in the servo task, reading pages from the simulated SPI
// flash and driving the servo models on the bus.
#include "motion_player_fixture.h"

namespace
{

// Each case plays page 1 for 1.5 s and lists servo 1's target at every step-done broadcast,
// showing which steps ran and in what order.
TEST_F(MotionPlayer, ChainFollowsNextPagesRepeatsAndSkipsUnusedSteps)
{
    struct Case
    {
        const char* name;
        std::function<void(MotionBlock&)> build;
        std::vector<int> targets;
    };
    // Untouched steps are zeroed, so not in use, and nextPage is 0 unless set; in the repeat case
    // step index 1 stays unused, giving 610, 620 twice.
    const std::vector<Case> cases = {
        {"end marker",
         [](MotionBlock& b) {
             b.step(1, 0, 2, 0, {{1, 600}});
         },
         {600}},
        {"next 129 ends",
         [](MotionBlock& b) {
             b.step(1, 0, 2, 0, {{1, 600}});
             b.page(1).nextPage = 129;
         },
         {600}},
        {"next 30 plays",
         [](MotionBlock& b) {
             b.step(1, 0, 2, 0, {{1, 600}});
             b.page(1).nextPage = 30;
             b.step(30, 0, 2, 0, {{1, 630}});
         },
         {600, 630}},
        {"repeat 2, unused step skipped",
         [](MotionBlock& b) {
             b.step(1, 0, 2, 0, {{1, 610}});
             b.step(1, 2, 2, 0, {{1, 620}});
             b.page(1).repeatCount = 2;
         },
         {610, 620, 610, 620}},
        {"execution time 0 skipped",
         [](MotionBlock& b) {
             b.step(1, 0, 0, 0, {{1, 700}});
             b.step(1, 1, 3, 0, {{1, 710}});
         },
         {710}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The previous case's tasks still exist, so the kernel is reset and SetUp rerun: servos at
        // 500, no frames, the request and running flag cleared.
        host_kernel_reset();
        SetUp();
        MotionBlock block;
        c.build(block);
        load(block);
        run([] { play_page(1); }, 1500);
        EXPECT_EQ(decode().stepTargets, c.targets);
        EXPECT_EQ(get_motion_file_running_state(), 0);
        EXPECT_EQ(s_lastAction, 0) << "the request was taken";
    }
}

TEST_F(MotionPlayer, FirstPageOutsideOneToTwentyIsNeverPlayedUntilReplaced)
{
    MotionBlock block;
    block.step(21, 0, 2, 0, {{1, 600}});
    block.step(2, 0, 2, 0, {{1, 640}});
    load(block);
    run([] { play_page(21); }, 200);
    EXPECT_EQ(s_lastAction, -1);
    EXPECT_EQ(tPlagPage.start, 1) << "the request stays";
    EXPECT_TRUE(decode().stepTargets.empty());
    s_user = nullptr;
    // Called while run's tasks still exist: the new request replaces the stuck one, returns 1, and
    // the next 300 ms play page 2's only step.
    EXPECT_EQ(play_page(2), 1);
    host_kernel_run_for(300);
    EXPECT_EQ(decode().stepTargets, std::vector<int>{640});
}

TEST_F(MotionPlayer, InterpolatesEveryTenMillisecondsAndEndsOnTheTarget)
{
    MotionBlock block;
    // Time 100 gives 100 frames 10 ms apart; servo 1 moves 500 to 600, one unit a frame, servo 2
    // 500 to 333, 1.67 a frame, yet must end on 333.
    block.step(1, 0, 100, 0, {{1, 600}, {2, 333}});
    load(block);
    run([] { play_page(1); }, 2000);
    const Playback p = decode();
    ASSERT_EQ(p.servo1Frames.size(), 100u);
    for (size_t i = 0; i < p.servo1Frames.size(); ++i)
    {
        EXPECT_EQ(p.servo1Frames[i].second, 501 + int(i)) << "frame " << i;
        if (i > 0)
        {
            EXPECT_EQ(p.servo1Frames[i].first - p.servo1Frames[i - 1].first, 10u) << "frame " << i;
        }
    }
    EXPECT_EQ(periph_sim_servo_register(2, 30, 2), 333)
        << "a fraction per frame still lands on the target";
    // The frames carry both servos: length 5 x 2 + 4.
    for (size_t i = 0; i < periph_sim_servo_frame_count(); ++i)
    {
        const PeriphSimServoFrame* f = periph_sim_servo_frame(i);
        if (f->bytes[4] == 0x83)
        {
            // Length 14 counts the instruction, start register 30, data size 4, two 5-byte servo
            // entries and the checksum; header, id and length byte make 18.
            ASSERT_EQ(f->bytes[3], 14);
            ASSERT_EQ(f->length, 18u);
            ASSERT_EQ(Bytes(f->bytes + 4, f->bytes + 7), (Bytes{0x83, 0x1E, 0x04}));
        }
    }
}

TEST_F(MotionPlayer, QuitEndsAfterTheCurrentStepAndStopAfterTheCurrentPage)
{
    // The program runs only while the servo task waits after a step: each step waits 30 ms.
    MotionBlock block;
    // Step s targets 600 + s, so the decoded targets name the steps that ran; each moves for 50 ms
    // and then waits 30 ms.
    for (unsigned s = 0; s < 8; ++s)
    {
        block.step(1, s, 5, 3, {{1, int16_t(600 + s)}});
    }
    block.page(1).repeatCount = 2;
    block.page(1).nextPage = 2;
    block.step(2, 0, 5, 0, {{1, 700}});
    load(block);
    run(
        [] {
            play_page(1);
            waitForSteps(3);
            vTaskDelay(20); // step 4 of the first repetition is under way
            quit_page();
        },
        3000);
    // Quit, given during step index 3, lets that step finish, then plays no further step,
    // repetition or next page; the quit flag is cleared once taken.
    EXPECT_EQ(decode().stepTargets, (std::vector<int>{600, 601, 602, 603}));
    EXPECT_EQ(tPlagPage.quit, 0);

    host_kernel_reset();
    SetUp();
    load(block);
    run(
        [] {
            play_page(1);
            waitForSteps(3);
            // Stop lets the page finish both repetitions but keeps its next page, 2, from playing;
            // a play request meanwhile returns 0 and page stays 1.
            stop_page();
            vTaskDelay(5);
            EXPECT_EQ(play_page(3), 0) << "refused while a page plays";
        },
        3000);
    std::vector<int> twice;
    for (int r = 0; r < 2; ++r)
    {
        for (int s = 0; s < 8; ++s)
        {
            twice.push_back(600 + s);
        }
    }
    EXPECT_EQ(decode().stepTargets, twice) << "both repetitions, then no next page";
    EXPECT_EQ(tPlagPage.page, 1);
}

TEST_F(MotionPlayer, TheProgramStandsStillWhileAStepMovesTheServos)
{
    // The servo task busy-waits between the frames of a step: the program, a priority lower,
    // gets no turn until the step's wait, and none at all through a step that has none.
    MotionBlock block;
    // Step 1 runs 20 frames and then waits 50 ms; step 2 runs 20 frames with no wait, so the
    // program's turns fall only in that gap and after the page.
    block.step(1, 0, 20, 5, {{1, 600}});
    block.step(1, 1, 20, 0, {{1, 650}});
    load(block);
    // Static so the captureless lambda, called later inside the user task, can append to it.
    static std::vector<uint32_t> turns;
    turns.clear();
    run(
        [] {
            play_page(1);
            for (;;)
            {
                turns.push_back(xTaskGetTickCount());
                vTaskDelay(1);
            }
        },
        1000);
    const Playback p = decode();
    ASSERT_EQ(p.servo1Frames.size(), 40u);
    ASSERT_EQ(p.stepTargets, (std::vector<int>{600, 650}));
    uint32_t inStep = 0, inWait = 0;
    for (uint32_t t : turns)
    {
        const bool stepOne = t >= p.servo1Frames[0].first && t <= p.servo1Frames[19].first;
        const bool stepTwo = t >= p.servo1Frames[20].first && t <= p.servo1Frames[39].first;
        inStep += stepOne || stepTwo;
        inWait += t > p.servo1Frames[19].first && t < p.servo1Frames[20].first;
    }
    EXPECT_EQ(inStep, 0u) << "the program ran while the servos moved";
    EXPECT_GE(inWait, 40u) << "the 50 ms wait after step 1 is the program's";
    EXPECT_GT(turns.back(), p.servo1Frames[39].first) << "and it runs on after the page";
}

TEST_F(MotionPlayer, StaleStopFromAnEarlierPlaybackDoesNotEndTheNextOne)
{
    MotionBlock block;
    block.step(1, 0, 2, 0, {{1, 600}});
    block.page(1).nextPage = 2;
    block.step(2, 0, 2, 0, {{1, 650}});
    load(block);
    run(
        [] {
            // Stop and quit with nothing playing set their flags; the later play must still run
            // page 1 and then its next page, 2.
            stop_page();
            quit_page();
            play_page(1);
        },
        1000);
    EXPECT_EQ(decode().stepTargets, (std::vector<int>{600, 650}));
}

TEST_F(MotionPlayer, PagesWithoutStepsLetLowerTasksRun)
{
    MotionBlock block;
    // Page 5 has no steps in use and chains to itself; unless the servo task delays while passing
    // through it, the lower-priority program never finishes its 20 rounds to stop it.
    block.page(5).nextPage = 5; // an endless chain with nothing to play
    load(block);
    static int rounds;
    rounds = 0;
    run(
        [] {
            play_page(5);
            for (int i = 0; i < 20; ++i)
            {
                vTaskDelay(10);
                ++rounds;
            }
            stop_page();
        },
        1000);
    EXPECT_EQ(rounds, 20);
    EXPECT_EQ(get_motion_file_running_state(), 0);
}

TEST_F(MotionPlayer, SingleStepPlayWritesOnceWithASpeedForEitherDirection)
{
    MotionBlock block;
    ActionStep& step = block.step(1, 0, 100, 0, {{1, 600}, {2, 400}}); // 100 units each way
    // The step is passed straight from the block in memory, not through flash; the block outlives
    // run, which returns after the 2 s.
    run([&step] { servo_single_action_play(reinterpret_cast<const uint8_t*>(&step)); }, 2000);
    std::vector<Bytes> sync;
    for (const Bytes& f : frames())
    {
        if (f[4] == 0x83)
        {
            sync.push_back(f);
        }
    }
    ASSERT_EQ(sync.size(), 1u);
    // Servo 1 goes 500 to 600 and servo 2 goes 500 to 400, equal distances, so both carry speed
    // word 0x01A0, 416, after positions 600 and 400.
    const Bytes& f = sync[0];
    // v = 100 per second: s = 100 x 100 / 535.76 = 18.66; 512 - 18.66 x 1023 / 200 = 416.5
    EXPECT_EQ(Bytes(f.begin() + 7, f.begin() + 17),
              (Bytes{1, 0x58, 0x02, 0xA0, 0x01, 2, 0x90, 0x01, 0xA0, 0x01}));
}

} // namespace
