#pragma once

#include <cstddef>

namespace merovin {

// Keeps the synthesizer's sum under full scale. A dense song with every channel at full volume
// adds up to twice full scale and more at the synthesizer's usual gain, and the sound server
// would clip it. The gain drops at once to what the loudest sample needs and recovers within a
// fraction of a second, so a song that stays under the ceiling passes sample for sample.
class PeakLimiter {
public:
    static constexpr float Ceiling = 0.891F; // -1 dBFS

    explicit PeakLimiter(double sampleRate);

    // Limits frames of stereo audio in place; step is the distance between a channel's samples.
    void process(float* left, float* right, int frames, std::ptrdiff_t step);

private:
    float m_gain = 1.0F;
    float m_recovery;
};

} // namespace merovin
