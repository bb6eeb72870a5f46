#pragma once

#include <fluidsynth.h>

#include <string>

namespace merovin {

// The SoundFont at path, loaded once per process by a holder synthesizer that keeps it for the
// whole run. Add it to a synthesizer with fluid_synth_add_sfont and remove it with
// fluid_synth_remove_sfont before deleting that synthesizer. Null when it cannot be loaded.
// Called from the user-interface thread.
fluid_sfont_t* sharedSoundFont(const std::string& path);

// FluidSynth's own messages would go to the terminal; the program reports problems itself.
void quietFluidSynthLog();

} // namespace merovin
