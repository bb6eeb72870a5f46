#pragma once

#include "platform/engine/SharedSoundFont.h"
#include "player/SoundFontStack.h"

#include <fluidsynth.h>

#include <memory>
#include <vector>

namespace merovin {

// A SoundFont stack in one synthesizer: the layers are added bottom first from the process's
// shared copies (each file read once per process, fallbacks used where a file fails), and taken
// out again when this object goes, which must happen before the synthesizer is deleted.
// Playback and offline rendering load a song's stack through this, so both sound the same.
class SoundFontStackLoader {
public:
    SoundFontStackLoader(fluid_synth_t* synth, const SoundFontStack& stack);
    ~SoundFontStackLoader();
    SoundFontStackLoader(const SoundFontStackLoader&) = delete;
    SoundFontStackLoader& operator=(const SoundFontStackLoader&) = delete;

    // Which files the synthesizer plays with and which chosen ones failed.
    const SoundFontStackLoad& outcome() const { return m_outcome; }
    bool empty() const { return m_fonts.empty(); }

private:
    fluid_synth_t* m_synth;
    std::vector<std::shared_ptr<SharedSoundFont>> m_fonts; // bottom first
    SoundFontStackLoad m_outcome;
};

} // namespace merovin
