// The firmware's view of the motion data block: a block laid out byte by byte
// at the published offsets must read back through the shared C layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "motion_file.h"
#include "motion_file_probe.h"

namespace
{

// 40 header bytes, 128 pages of 448 bytes ending at 57384, then 88 tail bytes.
constexpr size_t kBlockSize = 57472;

size_t pageOffset(unsigned pageNumber)
{
    // Page 1 starts at 40 and page 128 at 40 + 448 x 127 = 56936.
    return 40 + 448 * (pageNumber - 1);
}

size_t stepOffset(unsigned pageNumber, unsigned step)
{
    // Six page-header bytes, then 52 bytes per step; the eight steps end at 422, where the 26-byte
    // name runs to the page's end.
    return pageOffset(pageNumber) + 6 + 52 * step;
}

void putLe(std::vector<uint8_t>& bytes, size_t offset, uint32_t value, int size)
{
    // Writes the low byte first, for size bytes; higher bits are dropped.
    for (int i = 0; i < size; ++i)
        bytes[offset + i] = uint8_t(value >> (8 * i));
}

TEST(MotionFile, SizesMatchTheFileFormat)
{
    EXPECT_EQ(sizeof(MotionFile), kBlockSize);
    EXPECT_EQ(sizeof(ActionPage), 448u);
    EXPECT_EQ(sizeof(ActionStep), 52u);
    EXPECT_EQ(sizeof(MotionFileTrailer), 64u);
    EXPECT_EQ(MOTION_PAGE_OFFSET(128) + MOTION_PAGE_SIZE + MOTION_FILE_TAIL_SIZE, kBlockSize);
}

// Every page gets values derived from its number, so a page read from the
// wrong offset or a field read from its neighbour's bytes shows.
TEST(MotionFile, PlayerFieldsReadFromTheirOffsets)
{
    // 0xEE fills every byte not written below, so a field read from padding or from a neighbour
    // comes out nonzero.
    std::vector<uint8_t> block(kBlockSize, 0xEE);
    block[5] = 0;
    // Bytes 5 and 57468 are where the head and tail markers are read, and both are checked as 0.
    block[57468] = 0;
    for (unsigned n = 1; n <= 128; ++n)
    {
        const size_t page = pageOffset(n);
        // n + 1 for every n up to 128, so the values run 2..129 and fit in a byte.
        block[page] = uint8_t(n % 129 + 1);
        block[page + 1] = uint8_t(128 - n);
        block[page + 2] = uint8_t(n % 5);
        // -3n stored in 16-bit two's complement; for example, page 1 writes 0xFFFD.
        putLe(block, page + 4, uint32_t(int32_t(n) * -3), 2);
        for (unsigned s = 0; s < 8; ++s)
        {
            const size_t step = stepOffset(n, s);
            putLe(block, step, 1000 * s + n, 2);
            putLe(block, step + 2, 2000 + n, 2);
            for (unsigned servo = 0; servo < 20; ++servo)
                putLe(block, step + 4 + 2 * servo, uint32_t(int32_t(servo * 50) - 400), 2);
            // n in the low byte and 0xF in bits 16..19, so a mask built from shifted bytes fails.
            putLe(block, step + 44, 0x000F0000u | n, 4);
            block[step + 48] = uint8_t(s % 2);
        }
        for (unsigned i = 0; i < 26; ++i)
            block[page + 422 + i] = i < 5 ? uint8_t('a' + i) : 0;
    }

    EXPECT_EQ(motion_probe_head_marker(block.data()), 0);
    EXPECT_EQ(motion_probe_tail_marker(block.data()), 0);
    for (unsigned n = 1; n <= 128; ++n)
    {
        SCOPED_TRACE(n);
        const MotionProbePage page = motion_probe_page(block.data(), n);
        EXPECT_EQ(page.next_page, n % 129 + 1);
        EXPECT_EQ(page.exit_page, 128 - n);
        EXPECT_EQ(page.repeat_count, n % 5);
        EXPECT_EQ(page.execution_rate, int16_t(int32_t(n) * -3));
        EXPECT_STREQ(page.name, "abcde");
        for (unsigned s = 0; s < 8; ++s)
        {
            const MotionProbeStep& step = page.steps[s];
            EXPECT_EQ(step.execution_time, 1000 * s + n);
            EXPECT_EQ(step.wait_time, 2000 + n);
            for (unsigned servo = 0; servo < 20; ++servo)
                EXPECT_EQ(step.positions[servo], int16_t(servo * 50) - 400);
            EXPECT_EQ(step.servo_mask, 0x000F0000u | n);
            EXPECT_EQ(step.in_use, s % 2);
        }
    }
}

TEST(MotionFile, ServoMaskBitsFollowTheBytes)
{
    struct Case
    {
        size_t maskByte;
        uint8_t bit;
        unsigned servoIndex;
    };
    // The byte and bit to set, and the only servo that may show as selected: byte 2, bit 3 is
    // servo 2 x 8 + 3 = 19.
    const Case cases[] = {{0, 0, 0}, {0, 7, 7}, {1, 0, 8}, {2, 3, 19}};
    for (const Case& c : cases)
    {
        // A fresh zero block for each case, so only the one bit is set.
        std::vector<uint8_t> block(kBlockSize, 0);
        block[stepOffset(3, 5) + 44 + c.maskByte] = uint8_t(1u << c.bit);
        const MotionProbePage page = motion_probe_page(block.data(), 3);
        for (unsigned servo = 0; servo < 20; ++servo)
            EXPECT_EQ(motion_probe_servo_selected(&page.steps[5], servo), servo == c.servoIndex)
                << "byte " << c.maskByte << " bit " << int(c.bit) << " servo index " << servo;
    }
}

TEST(MotionFile, TrailerConstantsFillTheirFields)
{
    const uint8_t marker[] = {MOTION_TRAILER_MARKER_BYTES};
    const uint8_t expected[] = {0x55, 0xAA, 0x5A, 0x5A, 0x55, 0xAA, 0x5A, 0x5A};
    ASSERT_EQ(sizeof marker, sizeof expected);
    EXPECT_EQ(std::vector<uint8_t>(marker, marker + 8),
              std::vector<uint8_t>(expected, expected + 8));
    EXPECT_STREQ(MOTION_TRAILER_EDITION, " TarvikRob Kineta Edition");
    // 25 characters plus the terminator.
    EXPECT_EQ(sizeof(MOTION_TRAILER_EDITION), 26u);
}

} // namespace
