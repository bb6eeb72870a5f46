#pragma once

#include "platform/engine/AudioSource.h"

#include <atomic>
#include <cstdint>

namespace merovin {

// The audio callback's one door to the source it renders: a pointer published atomically, and a
// count of the callback's passes that tells another thread when the callback has left a source.
class SourceSlot {
public:
    // Audio thread: renders the current source, or silence while there is none.
    void render(float* left, float* right, int frames, std::int64_t firstFrame);
    // Any other thread.
    void publish(AudioSource* source);
    // Returns once the callback no longer renders from source (if it was current, it no longer is).
    void withdraw(AudioSource* source);

private:
    void waitForCallbackToLeave() const;

    std::atomic<AudioSource*> m_source{nullptr};
    std::atomic<std::uint64_t> m_passes{0}; // odd while the callback is inside
};

} // namespace merovin
