/*
 * A one-pole gain follower. A sample that would exceed Ceiling drops the gain at once to exactly
 * what that sample needs, and on every later sample the gain closes a fixed fraction of its gap to
 * 1.
 */
#include "platform/engine/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace merovin {

namespace {
constexpr double RecoverySeconds = 0.25;
}

// The fraction per sample is 1 - exp(-1/(0.25 * rate)). At 44100 Hz that is about 0.00009, a time
// constant of 11025 samples.
PeakLimiter::PeakLimiter(double sampleRate)
    : m_recovery(static_cast<float>(1.0 - std::exp(-1.0 / (RecoverySeconds * sampleRate)))) {}

void PeakLimiter::process(float* left, float* right, int frames, std::ptrdiff_t step) {
    for (int i = 0; i < frames; ++i) {
        float& l = left[i * step];
        float& r = right[i * step];
        const float peak = std::max(std::fabs(l), std::fabs(r));
        if (peak * m_gain > Ceiling) {
            m_gain = Ceiling / peak;
        }
        if (m_gain < 1.0F) {
            l *= m_gain;
            r *= m_gain;
            m_gain += (1.0F - m_gain) * m_recovery;
            if (m_gain > 0.9999F) {
                m_gain = 1.0F; // else it would creep towards 1 for ever and never let a sample through
            }
        }
    }
}

} // namespace merovin
