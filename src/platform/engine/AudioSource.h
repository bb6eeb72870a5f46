#pragma once

#include <cstdint>

namespace merovin {

// What an audio stream renders from.
class AudioSource {
public:
    virtual ~AudioSource() = default;
    // On the audio thread: frames of stereo audio into two buffers, the first frame being number
    // firstFrame of the stream.
    virtual void renderBlock(float* left, float* right, int frames, std::int64_t firstFrame) = 0;
};

// A stream that renders one source at a time, and its sample clock.
class AudioHost {
public:
    virtual ~AudioHost() = default;
    virtual double sampleRate() const = 0;
    // Frames rendered so far: the number of the next frame to render.
    virtual std::int64_t framesRendered() const = 0;
    // From now on the stream renders source, in place of whatever it rendered.
    virtual void publish(AudioSource* source) = 0;
    // The stream renders silence in place of source, if it was current; returns only once the
    // audio thread no longer touches it, so that it may be deleted.
    virtual void withdraw(AudioSource* source) = 0;
};

} // namespace merovin
