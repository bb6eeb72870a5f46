#include "platform/engine/SourceSlot.h"

#include <algorithm>
#include <thread>

namespace merovin {

// Sequentially consistent on both sides: either the callback's entry comes first and withdraw
// sees an odd count, or the callback's load comes after the new pointer was stored.
void SourceSlot::render(float* left, float* right, int frames, std::int64_t firstFrame) {
    m_passes.fetch_add(1);
    AudioSource* source = m_source.load();
    if (source) {
        source->renderBlock(left, right, frames, firstFrame);
    } else {
        std::fill(left, left + frames, 0.0F);
        std::fill(right, right + frames, 0.0F);
    }
    m_passes.fetch_add(1);
}

void SourceSlot::publish(AudioSource* source) {
    m_source.store(source);
}

void SourceSlot::withdraw(AudioSource* source) {
    AudioSource* expected = source;
    m_source.compare_exchange_strong(expected, nullptr);
    waitForCallbackToLeave();
}

// A pass takes a block's rendering time at most (a few milliseconds); a later pass loads the
// pointer anew.
void SourceSlot::waitForCallbackToLeave() const {
    const std::uint64_t seen = m_passes.load();
    if (seen % 2 == 0) {
        return;
    }
    while (m_passes.load() == seen) {
        std::this_thread::yield();
    }
}

} // namespace merovin
