#pragma once

#include "platform/engine/FluidSynthOutput.h"
#include "player/MusicEngine.h"

namespace merovin {

// The program's music engine: songs from our own SMF reader, played by a sequencer thread on
// FluidSynth (port 0) or on an ALSA or JACK MIDI port (ports 1..n).
class RealMusicSystem : public MusicSystem {
public:
    explicit RealMusicSystem(FluidSynthOptions options = {}) : m_options(std::move(options)) {}
    std::shared_ptr<MusicRoot> createRoot() override;

private:
    FluidSynthOptions m_options;
};

} // namespace merovin
