/*
 * Plays a song into a FluidSynthOutput with no audio device, alternating between rendering audio
 * up to each event's time and sending that event. It also finds where the rendered sound starts
 * after a quiet stretch.
 */
#include "OfflineRender.h"

#include "platform/smf/TempoMap.h"

#include <cmath>

namespace merovin::test {

namespace {
// Renders in chunks of at most 512 frames and keeps the left sample of each interleaved pair. If
// left already holds frame samples, it does nothing. For example, with 1000 samples and frame
// 1700, it renders 512 frames and then 188.
void renderUntil(FluidSynthOutput& output, std::vector<float>& left, long frame) {
    std::vector<float> buffer;
    while (static_cast<long>(left.size()) < frame) {
        const int frames = static_cast<int>(std::min<long>(512, frame - static_cast<long>(left.size())));
        buffer.assign(static_cast<std::size_t>(frames) * 2, 0.0F);
        output.render(buffer.data(), frames);
        for (int i = 0; i < frames; ++i) {
            left.push_back(buffer[static_cast<std::size_t>(i) * 2]);
        }
    }
}
} // namespace

std::vector<float> renderOffline(FluidSynthOutput& output, const smf::Song& song, double tailSeconds) {
    const smf::TempoMap map(song.tempos);
    std::vector<float> left;
    for (const auto& event : song.events) {
        // Events at the same tick get the same frame, so they are sent back to back with no audio
        // in between.
        renderUntil(output, left, std::lround(map.secondsAt(event.tick) * RenderRate));
        output.send(song.message(event));
    }
    renderUntil(output, left, std::lround((map.secondsAt(song.length) + tailSeconds) * RenderRate));
    return left;
}

// quietFor starts full, so sound at sample 0 counts as an onset. Any loud sample resets the count,
// so a note's ringing does not produce a second onset.
std::vector<double> onsets(const std::vector<float>& samples, float threshold, double quietSeconds) {
    std::vector<double> found;
    const auto quietFrames = static_cast<long>(quietSeconds * RenderRate);
    long quietFor = quietFrames;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::fabs(samples[i]) < threshold) {
            ++quietFor;
            continue;
        }
        if (quietFor >= quietFrames) {
            found.push_back(static_cast<double>(i) / RenderRate);
        }
        quietFor = 0;
    }
    return found;
}

} // namespace merovin::test
