#pragma once

#include <fluidsynth.h>

#include <memory>
#include <string>
#include <vector>

namespace merovin {

// One SoundFont file loaded once for the process by a holder synthesizer, and shared by every
// synthesizer that plays with it (fluid_synth_add_sfont, then fluid_synth_remove_sfont before
// that synthesizer is deleted). Freed when the cache and the last synthesizer let go of it.
class SharedSoundFont {
public:
    explicit SharedSoundFont(const std::string& path);
    ~SharedSoundFont();
    SharedSoundFont(const SharedSoundFont&) = delete;
    SharedSoundFont& operator=(const SharedSoundFont&) = delete;

    // Null when the file is missing, unreadable or not a SoundFont FluidSynth reads.
    fluid_sfont_t* font() const { return m_font; }

private:
    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_holder = nullptr;
    fluid_sfont_t* m_font = nullptr;
};

// The SoundFont at path, from the process's cache: a file is read once, and one that failed is
// tried again only once it has changed. Null when it cannot be loaded. Safe from any thread.
std::shared_ptr<SharedSoundFont> sharedSoundFont(const std::string& path);

// The cache lets go of every SoundFont but these; one still in a synthesizer lives on until that
// synthesizer lets go of it too.
void keepSharedSoundFonts(const std::vector<std::string>& paths);

// FluidSynth's own messages would go to the terminal; the program reports problems itself.
void quietFluidSynthLog();

} // namespace merovin
