#pragma once

#include "platform/engine/AudioSource.h"

#include <vector>

namespace merovin::test {

// An audio stream driven by the test: each block() renders what its callback would.
class HandHost : public AudioHost {
public:
    explicit HandHost(double rate = 44100.0) : m_rate(rate) {}

    AudioSource* source = nullptr;

    double sampleRate() const override { return m_rate; }
    std::int64_t framesRendered() const override { return m_frames; }
    void publish(AudioSource* s) override { source = s; }
    void withdraw(AudioSource* s) override {
        if (source == s) {
            source = nullptr;
        }
    }
    // The next frames of the left channel; silence while nothing is published.
    std::vector<float> block(int frames) {
        std::vector<float> left(static_cast<std::size_t>(frames), 0.0F);
        std::vector<float> right(left.size(), 0.0F);
        if (source) {
            source->renderBlock(left.data(), right.data(), frames, m_frames);
        }
        m_frames += frames;
        return left;
    }

private:
    double m_rate;
    std::int64_t m_frames = 0;
};

} // namespace merovin::test
