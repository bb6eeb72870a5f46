#pragma once

#include <functional>
#include <string>
#include <vector>

namespace merovin {

// One SoundFont of a stack and the one that serves in its place when it cannot be loaded (empty:
// none does).
struct SoundFontLayer {
    std::string path;
    std::string fallback;
    bool operator==(const SoundFontLayer&) const = default;
};

// Bottom first. The synthesizer looks a preset up from the top down, so a later layer's presets
// win where it has them and the layers below serve the rest.
using SoundFontStack = std::vector<SoundFontLayer>;

// A layer's file that could not be loaded, and what serves instead (empty: nothing).
struct SoundFontFailure {
    std::string path;
    std::string fallback;
    bool operator==(const SoundFontFailure&) const = default;
};

// What a synthesizer plays with once a stack is loaded.
struct SoundFontStackLoad {
    std::vector<std::string> loaded; // bottom first
    std::vector<SoundFontFailure> failed;
};

// Loads the layers bottom first through load, which adds one file on top of the synthesizer's
// stack and says whether it could. A layer that fails is replaced by its fallback and counted as
// failed, unless it was its own fallback (a default that is missing is the output's problem to
// report, not a choice that failed); a file already in the stack is not added twice.
SoundFontStackLoad loadSoundFontLayers(const SoundFontStack& stack,
                                       const std::function<bool(const std::string& path)>& load);

} // namespace merovin
