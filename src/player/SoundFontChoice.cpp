/*
 * Picks the SoundFont layers a song plays with from the user's choice, its defaults and the song's
 * standard.
 */
#include "player/SoundFontChoice.h"

namespace merovin {

SongStandard songStandard(bool gsMark, bool xgMark) {
    // XG is checked first, so a song with both marks is XG.
    if (xgMark)
        return SongStandard::Xg;
    return gsMark ? SongStandard::Gs : SongStandard::General;
}

SoundFontSettings defaultSoundFonts(const std::function<bool(const std::string& path)>& installed) {
    // No default is ever set for XG, and the GS default is used only when installed returns true
    // for it.
    return {DefaultGeneralSoundFont, installed(DefaultGsSoundFont) ? DefaultGsSoundFont : "", ""};
}

SoundFontStack soundFontStack(const SoundFontChoice& choice, SongStandard standard) {
    const SoundFontSettings& chosen = choice.chosen;
    const SoundFontSettings& defaults = choice.defaults;
    // The bottom layer always exists; when no general file is chosen, its path equals its
    // fallback.
    SoundFontStack stack{{chosen.general.empty() ? defaults.general : chosen.general, defaults.general}};
    const auto stackAbove = [&](const std::string& path, const std::string& fallback) {
        // A GS or XG choice that is empty adds no layer, even when a default exists for it.
        if (!path.empty())
            stack.push_back({path, fallback});
    };
    if (standard == SongStandard::Gs)
        stackAbove(chosen.gs, defaults.gs);
    else if (standard == SongStandard::Xg)
        stackAbove(chosen.xg, defaults.xg);
    return stack;
}

} // namespace merovin
