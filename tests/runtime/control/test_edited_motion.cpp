// A motion posed in the desktop motion editor, saved with a project, opened
// again and downloaded: the image the end-to-end download test left on the
// stand-in disk carries it, and the player makes the servos move as posed.
#include "motion_player_fixture.h"

#include <fstream>
#include <iterator>
#include <string>

namespace
{

std::vector<uint8_t> readFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST_F(MotionPlayer, PlaysTheMotionEditedOnTheDesktop)
{
    std::ifstream skipped(STAVLO_EDITED_MOTION_SKIPPED);
    if (skipped)
    {
        std::string why;
        std::getline(skipped, why);
        GTEST_SKIP() << "the end-to-end download skipped: " << why;
    }
    const std::vector<uint8_t> image = readFile(STAVLO_EDITED_MOTION_IMAGE);
    ASSERT_GT(image.size(), size_t(MOTION_FILE_SIZE + MOTION_FILE_TRAILER_SIZE))
        << STAVLO_EDITED_MOTION_IMAGE << " is missing: the end-to-end download writes it";
    // The block stands just before the 64-byte trailer.
    const uint8_t* block =
        image.data() + image.size() - MOTION_FILE_TRAILER_SIZE - MOTION_FILE_SIZE;
    load(block, MOTION_FILE_SIZE);
    run([] { play_page(1); }, 2000);

    // Page 1 as posed in the editor: servo 1 at 15 degrees for 0.3 s, then at
    // -30 degrees for 0.2 s; 888 position units per 300 degrees around 512.
    const Playback p = decode();
    EXPECT_EQ(p.stepTargets, (std::vector<int>{512 - 44, 512 + 88}));
    ASSERT_FALSE(p.servo1Frames.empty());
    EXPECT_EQ(p.servo1Frames.size(), 30u + 20u) << "one frame every 10 ms of each step";
    EXPECT_EQ(get_motion_file_running_state(), 0);
}

} // namespace
