/*
 * Fills and drains the queue on one thread to check capacity and order, then runs a producer
 * against a consumer. The reader looks at front() and then calls pop(); push() returns false when
 * the queue is full.
 */
#include "platform/audio/SpscQueue.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>

using paw::platform::SpscQueue;

namespace {

TEST(SpscQueueTest, HoldsItsCapacityInOrderAcrossManyWrapArounds) {
    SpscQueue<int, 4> queue;
    int next = 0;
    int expected = 0;
    for (int round = 0; round < 10; ++round) {
        while (queue.push(next))
            ++next;
        EXPECT_EQ(queue.pushed() - queue.popped(), 4u) << "full at its capacity, round " << round;
        // One item stays behind each round, so later rounds push three and the wrap falls at
        // shifting places: 31 pushed and 30 popped at the end.
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(queue.front(), nullptr);
            EXPECT_EQ(*queue.front(), expected++);
            queue.pop();
        }
    }
    EXPECT_EQ(queue.popped(), 30u);
    while (queue.front()) {
        EXPECT_EQ(*queue.front(), expected++);
        queue.pop();
    }
    EXPECT_EQ(expected, next) << "nothing lost or repeated";
}

TEST(SpscQueueTest, TwoThreadsPassEveryItemOnceAndInOrder) {
    constexpr std::uint64_t kItems = 200000;
    SpscQueue<std::uint64_t, 64> queue;
    std::thread producer([&] {
        for (std::uint64_t i = 0; i < kItems;)
            if (queue.push(i)) ++i;
    });
    std::uint64_t expected = 0;
    bool inOrder = true;
    while (expected < kItems) {
        if (const std::uint64_t* item = queue.front()) {
            // Counting goes on after a mismatch so the producer can finish and be joined.
            inOrder = inOrder && *item == expected;
            ++expected;
            queue.pop();
        }
    }
    producer.join();
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(queue.front(), nullptr);
}

} // namespace
