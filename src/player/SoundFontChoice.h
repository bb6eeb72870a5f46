#pragma once

#include "player/SoundFontStack.h"

#include <functional>
#include <string>

namespace merovin {

inline constexpr const char* DefaultGeneralSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";
// Debian's fluid-soundfont-gs: only the GS variation and effect presets, so it is stacked above
// the general one, never used alone.
inline constexpr const char* DefaultGsSoundFont = "/usr/share/sounds/sf2/FluidR3_GS.sf2";

// Which of the chosen SoundFonts a song plays with, from the marks its scan left on its row.
enum class SongStandard { General, Gs, Xg };

// A song that resets both ways was made for XG and its GS reset is for other synthesizers; an
// unscanned row carries no mark and plays as a general one.
SongStandard songStandard(bool gsMark, bool xgMark);

// The SoundFont every song plays with, and the ones stacked above it for GS and XG songs
// (empty: none).
struct SoundFontSettings {
    std::string general;
    std::string gs;
    std::string xg;
    bool operator==(const SoundFontSettings&) const = default;
};

// The user's settings and the defaults that serve where a chosen file cannot be loaded.
struct SoundFontChoice {
    SoundFontSettings chosen;
    SoundFontSettings defaults;
};

// The defaults: Debian's General MIDI SoundFont, with FluidR3_GS stacked for GS songs when it is
// installed.
SoundFontSettings defaultSoundFonts(const std::function<bool(const std::string& path)>& installed);

// The general SoundFont, with the song's standard's one above it when one is chosen.
SoundFontStack soundFontStack(const SoundFontChoice& choice, SongStandard standard);

} // namespace merovin
