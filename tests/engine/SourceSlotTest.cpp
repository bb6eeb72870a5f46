/*
 * Checks that SourceSlot hands each render to the source published at the time, and that withdraw
 * returns only once the audio thread can no longer be inside a withdrawn source. The first test
 * swaps sources from the main thread while a second thread renders in a tight loop, and deletes
 * each old source right after withdrawing it. The second test checks that an empty slot renders
 * silence.
 */
#include "platform/engine/SourceSlot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace merovin::test {
namespace {

// Reads and writes its own heap memory for every frame, so that the sanitizer sees a render
// from a deleted source.
class HeapSource : public AudioSource {
public:
    // Touches one heap float per frame, so frames must not exceed the 256 floats held in m_level.
    void renderBlock(float* left, float* right, int frames, std::int64_t) override {
        for (int i = 0; i < frames; ++i) {
            m_level[static_cast<std::size_t>(i)] += 1.0F;
            left[i] = right[i] = m_level[static_cast<std::size_t>(i)];
        }
    }

private:
    std::vector<float> m_level = std::vector<float>(256, 0.0F);
};

// Any render still running in a source after its withdraw has returned would touch freed memory,
// which a sanitizer build reports.
TEST(SourceSlot, AReplacedSourceIsDeletedOnlyAfterTheCallbackHasLeftIt) {
    SourceSlot slot;
    std::atomic<bool> done{false};
    std::atomic<long> blocks{0};
    std::thread callback([&] {
        float left[256];
        float right[256];
        while (!done.load()) {
            slot.render(left, right, 256, 0);
            blocks.fetch_add(1);
        }
    });
    auto current = std::make_unique<HeapSource>();
    slot.publish(current.get());
    for (int swap = 0; swap < 20000; ++swap) {
        auto next = std::make_unique<HeapSource>();
        // The next source is published before the current one is withdrawn.
        slot.publish(next.get());
        // Deleting current at the move below is only sound if withdraw has waited for any render
        // that was already inside current.
        slot.withdraw(current.get());
        current = std::move(next);
    }
    slot.withdraw(current.get());
    current.reset();
    const long before = blocks.load();
    // Waits for two more blocks after the last source is deleted, so the callback is seen
    // rendering an empty slot and not only while sources were alive.
    while (blocks.load() < before + 2) {
        std::this_thread::yield();
    }
    done.store(true);
    callback.join();
}

TEST(SourceSlot, WithoutASourceTheCallbackWritesSilence) {
    SourceSlot slot;
    float left[64];
    float right[64];
    // Non-zero fill, so a render that left the buffers alone would fail the check.
    std::fill(std::begin(left), std::end(left), 0.7F);
    std::fill(std::begin(right), std::end(right), -0.7F);
    HeapSource source;
    slot.publish(&source);
    slot.withdraw(&source);
    slot.render(left, right, 64, 0);
    EXPECT_TRUE(std::all_of(std::begin(left), std::end(left), [](float s) { return s == 0.0F; }));
    EXPECT_TRUE(std::all_of(std::begin(right), std::end(right), [](float s) { return s == 0.0F; }));
}

} // namespace
} // namespace merovin::test
