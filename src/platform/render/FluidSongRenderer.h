#pragma once

#include "export/SongRenderer.h"
#include "platform/engine/FluidSynthOutput.h"

#include <functional>

namespace merovin {

// The program's renderer: each song is read by our own reader, played by the offline sequencer
// into a fresh FluidSynth synthesizer with playback's SoundFont, gain and limiter, and written by
// libsndfile.
class FluidSongRenderer : public SongRenderer {
public:
    explicit FluidSongRenderer(FluidSynthOptions options = {}) : m_options(std::move(options)) {}
    Started start(const std::string& songPath, AudioFormat format, int fd) override;
    // The SoundFonts a song plays with, by its path: the window's choice for the song's row.
    // Unset, every song renders with the options' stack.
    void setSoundFonts(std::function<SoundFontStack(const std::string& songPath)> soundFontsFor) {
        m_soundFontsFor = std::move(soundFontsFor);
    }

private:
    // The synthesizer settings a song renders with: those it plays with.
    FluidSynthOptions optionsFor(const std::string& songPath) const;

    FluidSynthOptions m_options;
    std::function<SoundFontStack(const std::string& songPath)> m_soundFontsFor;
};

} // namespace merovin
