#pragma once

#include "export/SongRenderer.h"
#include "platform/engine/FluidSynthOutput.h"

namespace merovin {

// The program's renderer: each song is read by our own reader, played by the offline sequencer
// into a fresh FluidSynth synthesizer with playback's SoundFont, gain and limiter, and written by
// libsndfile.
class FluidSongRenderer : public SongRenderer {
public:
    explicit FluidSongRenderer(FluidSynthOptions options = {}) : m_options(std::move(options)) {}
    Started start(const std::string& songPath, AudioFormat format, int fd) override;

private:
    // The synthesizer settings a song renders with: those it plays with.
    FluidSynthOptions optionsFor(const std::string& songPath) const;

    FluidSynthOptions m_options;
};

} // namespace merovin
