// The byte queue the downloads pass through.
#include <gtest/gtest.h>

#include "user_queue.h"

namespace
{

// Four bytes of storage make the full and wrap-around cases reachable in a few calls.
struct SmallQueue : ::testing::Test
{
    uint8_t buffer[4] = {};
    ByteQueue queue{};
    void SetUp() override { ASSERT_EQ(init_byte_queue(&queue, buffer, sizeof buffer), 1); }
};

} // namespace

TEST(ByteQueue, InitRefusesMissingPieces)
{
    uint8_t buffer[2];
    ByteQueue queue;
    // A null queue, null buffer or zero size is rejected with 0; a null queue also counts as empty
    // and refuses reads and writes.
    EXPECT_EQ(init_byte_queue(nullptr, buffer, 2), 0);
    EXPECT_EQ(init_byte_queue(&queue, nullptr, 2), 0);
    EXPECT_EQ(init_byte_queue(&queue, buffer, 0), 0);
    EXPECT_EQ(is_byte_queue_empty(nullptr), 1);
    uint8_t out;
    EXPECT_EQ(dequeue(nullptr, &out), 0);
    EXPECT_EQ(enqueue(nullptr, 1), 0);
}

TEST_F(SmallQueue, FullAndEmptyLeaveTheQueueAsItWas)
{
    uint8_t out = 0xAA;
    EXPECT_EQ(is_byte_queue_empty(&queue), 1);
    // A failed dequeue leaves the output byte untouched.
    EXPECT_EQ(dequeue(&queue, &out), 0);
    EXPECT_EQ(out, 0xAA);
    for (uint8_t i = 1; i <= 4; ++i)
    {
        EXPECT_EQ(enqueue(&queue, i), 1);
    }
    const ByteQueue before = queue;
    // Capacity equals the buffer size, so the fifth byte is refused and the length, write index
    // and stored data stay as they were.
    EXPECT_EQ(enqueue(&queue, 9), 0);
    EXPECT_EQ(queue.length, before.length);
    EXPECT_EQ(queue.write_index, before.write_index);
    EXPECT_EQ(buffer[0], 1);
}

TEST_F(SmallQueue, IndicesWrapAndKeepTheOrder)
{
    uint8_t out;
    // Fifteen bytes pass through four slots, so the indices wrap several times; the read index
    // ends at 15 mod 4 = 3.
    for (int round = 0; round < 5; ++round)
    {
        for (uint8_t i = 0; i < 3; ++i)
        {
            ASSERT_EQ(enqueue(&queue, uint8_t(round * 10 + i)), 1);
        }
        for (uint8_t i = 0; i < 3; ++i)
        {
            ASSERT_EQ(dequeue(&queue, &out), 1);
            EXPECT_EQ(out, round * 10 + i);
        }
    }
    EXPECT_EQ(is_byte_queue_empty(&queue), 1);
    EXPECT_LT(queue.read_index, 4);
}

TEST_F(SmallQueue, PeekThenCommitOrReset)
{
    uint8_t out;
    for (uint8_t i = 1; i <= 3; ++i)
    {
        enqueue(&queue, i);
    }
    // Peeking advances its own cursor without removing bytes, so the length stays 3 until
    // get_all_peeked_byte drops the peeked bytes; reset_peek_byte rewinds the cursor to the oldest
    // byte.
    EXPECT_EQ(peek_byte_queue(&queue, &out), 1);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(peek_byte_queue(&queue, &out), 1);
    EXPECT_EQ(out, 2);
    EXPECT_EQ(queue.length, 3);
    reset_peek_byte(&queue);
    EXPECT_EQ(peek_byte_queue(&queue, &out), 1);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(peek_byte_queue(&queue, &out), 1);
    EXPECT_EQ(peek_byte_queue(&queue, &out), 1);
    EXPECT_EQ(peek_byte_queue(&queue, &out), 0); // every held byte peeked
    get_all_peeked_byte(&queue);
    EXPECT_EQ(is_byte_queue_empty(&queue), 1);
    enqueue(&queue, 7);
    EXPECT_EQ(dequeue(&queue, &out), 1);
    EXPECT_EQ(out, 7);
}
