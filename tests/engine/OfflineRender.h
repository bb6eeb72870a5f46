#pragma once

#include "platform/engine/FluidSynthOutput.h"
#include "platform/smf/Song.h"

#include <vector>

namespace merovin::test {

inline constexpr int RenderRate = 44100;

// Plays song into output with no audio device: renders up to each event's time on the tempo
// map, sends it, and renders seconds of tail. Returns the left channel.
std::vector<float> renderOffline(FluidSynthOutput& output, const smf::Song& song, double tailSeconds = 0.5);

// Times (seconds) where the sound rises above threshold after at least quietSeconds below it.
std::vector<double> onsets(const std::vector<float>& samples, float threshold, double quietSeconds);

} // namespace merovin::test
