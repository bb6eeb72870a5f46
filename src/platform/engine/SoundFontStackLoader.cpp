#include "platform/engine/SoundFontStackLoader.h"

namespace merovin {

// fluid_synth_add_sfont puts each font on top of the synthesizer's stack, where preset look-ups
// start; the channels' presets are assigned afresh from the whole stack.
SoundFontStackLoader::SoundFontStackLoader(fluid_synth_t* synth, const SoundFontStack& stack) : m_synth(synth) {
    m_outcome = loadSoundFontLayers(stack, [this](const std::string& path) {
        auto shared = sharedSoundFont(path);
        if (!shared || fluid_synth_add_sfont(m_synth, shared->font()) == FLUID_FAILED)
            return false;
        m_fonts.push_back(std::move(shared));
        return true;
    });
}

// Removed top first, so the synthesizer never deletes a font it does not own.
SoundFontStackLoader::~SoundFontStackLoader() {
    for (auto font = m_fonts.rbegin(); font != m_fonts.rend(); ++font)
        fluid_synth_remove_sfont(m_synth, (*font)->font());
}

} // namespace merovin
