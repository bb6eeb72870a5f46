/*
 * Checks TimedMessageQueue against a std::deque model. Messages of mixed lengths, including empty
 * ones, pass many times round a small ring, and every message must come out whole and in order. A
 * second test fills the ring until push refuses and checks that one pop makes room again.
 */
#include "platform/engine/TimedMessageQueue.h"

#include <gtest/gtest.h>

#include <deque>

namespace merovin::test {
namespace {

// The model's copy of one pushed message, compared field by field with what the queue gives back.
struct Sent {
    std::int64_t frame;
    std::uint32_t generation;
    std::vector<std::uint8_t> bytes;
};

// Gives consecutive bytes from seed, wrapping at 256: size 3 with seed 254 yields 254, 255, 0.
std::vector<std::uint8_t> bytesOf(std::size_t size, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + i);
    }
    return bytes;
}

// Messages of mixed lengths through a small ring, many times round, against a plain queue.
TEST(TimedMessageQueue, MessagesOfAnyLengthComeOutWholeAndInOrderAcrossTheRingsEnd) {
    TimedMessageQueue queue(1024);
    std::deque<Sent> model;
    // The sizes include an empty message and one of 200 bytes, which is far bigger than the rest.
    const std::size_t sizes[] = {3, 2, 11, 1, 40, 0, 200, 3, 17};
    std::size_t pushed = 0;
    for (int round = 0; round < 2000; ++round) {
        for (int i = 0; i < 3; ++i) {
            // Frames rise by round and position, so any reordering or mix-up shows as a mismatch.
            Sent message{round * 10 + i, static_cast<std::uint32_t>(round),
                         bytesOf(sizes[pushed % std::size(sizes)], static_cast<std::uint8_t>(pushed))};
            // A refused push ends this round's pushes before the model is touched, so model and
            // queue stay in step.
            if (!queue.push(message.frame, message.generation, message.bytes)) {
                break;
            }
            model.push_back(std::move(message));
            ++pushed;
        }
        // Two to four pops a round against at most three pushes, so how full the ring is keeps
        // changing and wrap points fall at varied places.
        for (int i = 0; i < 2 + round % 3 && !model.empty(); ++i) {
            TimedMessageQueue::Message out{};
            ASSERT_TRUE(queue.front(out));
            EXPECT_EQ(out.frame, model.front().frame);
            EXPECT_EQ(out.generation, model.front().generation);
            ASSERT_EQ(std::vector<std::uint8_t>(out.bytes.begin(), out.bytes.end()), model.front().bytes);
            queue.pop();
            model.pop_front();
        }
    }
    // At least two thirds of the 6000 pushes offered must have been accepted.
    EXPECT_GT(pushed, 4000U);
    TimedMessageQueue::Message out{};
    while (queue.front(out)) {
        queue.pop();
        model.pop_front();
    }
    EXPECT_TRUE(model.empty());
}

TEST(TimedMessageQueue, AFullRingRefusesUntilTheConsumerMakesRoom) {
    TimedMessageQueue queue(256);
    const std::uint8_t note[] = {0x90, 60, 100};
    int taken = 0;
    // Pushes until the first refusal, so taken counts how many three-byte messages an empty
    // 256-byte ring holds.
    while (queue.push(taken, 0, note)) {
        ++taken;
    }
    EXPECT_EQ(taken, 256 / 32) << "a three-byte message takes 32 bytes";
    TimedMessageQueue::Message out{};
    ASSERT_TRUE(queue.front(out));
    queue.pop();
    // One pop frees exactly the room that one more three-byte message needs.
    EXPECT_TRUE(queue.push(99, 0, note));
    EXPECT_FALSE(queue.push(100, 0, bytesOf(64, 0))) << "longer than a quarter of the ring";
}

} // namespace
} // namespace merovin::test
