/*
 * Loads a stack bottom first, records each file once, and reports failed layers with what replaced
 * them.
 */
#include "player/SoundFontStack.h"

#include <algorithm>

namespace merovin {

SoundFontStackLoad loadSoundFontLayers(const SoundFontStack& stack,
                                       const std::function<bool(const std::string& path)>& load) {
    SoundFontStackLoad outcome;
    const auto loadOnce = [&](const std::string& path) {
        // A file already loaded counts as a success and is not loaded again.
        if (std::find(outcome.loaded.begin(), outcome.loaded.end(), path) != outcome.loaded.end())
            return true;
        if (path.empty() || !load(path))
            return false;
        outcome.loaded.push_back(path);
        return true;
    };
    for (const SoundFontLayer& layer : stack) {
        if (loadOnce(layer.path))
            continue;
        // A layer that is its own fallback fails with no entry in failed.
        if (layer.fallback == layer.path)
            continue;
        const bool replaced = loadOnce(layer.fallback);
        // When the fallback fails too, the failure is recorded with an empty fallback.
        outcome.failed.push_back({layer.path, replaced ? layer.fallback : std::string()});
    }
    return outcome;
}

} // namespace merovin
