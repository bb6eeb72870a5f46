#pragma once

#include "platform/engine/FluidSynthOutput.h"
#include "platform/engine/SharedAudioStream.h"
#include "player/MusicEngine.h"

#include <memory>

namespace merovin {

// The program's music engine: songs from our own SMF reader, played by a sequencer thread on
// FluidSynth (port 0) or on an ALSA or JACK MIDI port (ports 1..n). FluidSynth's audio stream is
// opened once and kept for the engine's life; every set-up hands it a fresh synthesizer.
class RealMusicSystem : public MusicSystem {
public:
    explicit RealMusicSystem(FluidSynthOptions options = {})
        : m_options(options), m_audio(std::make_shared<SharedAudioStream>(std::move(options))) {}
    std::shared_ptr<MusicRoot> createRoot() override;
    void keepSoundFonts(const std::vector<std::string>& paths) override;

private:
    FluidSynthOptions m_options;
    std::shared_ptr<SharedAudioStream> m_audio;
};

} // namespace merovin
