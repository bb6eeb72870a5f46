#pragma once

#include "player/SoundFontStack.h"

#include <functional>
#include <string>
#include <vector>

namespace merovin {

using DisplayText = std::function<std::string(const std::string& nativePath)>;

// The lines the port box's tooltip adds for the default output: the general SoundFont, then each
// one stacked above it. Empty when none is loaded (a MIDI port, or no SoundFont at all).
std::string soundFontsCaption(const std::vector<std::string>& loaded, const DisplayText& display);

// What the user is told once when a chosen SoundFont cannot be loaded.
std::string soundFontFailureMessage(const SoundFontFailure& failure, const DisplayText& display);

// A tooltip (the port's name, the song's path) with the SoundFonts' lines below it. The port box
// is disabled while a song plays and shows no tooltip then, so the song's name carries them too.
std::string withSoundFonts(const std::string& toolTip, const std::string& soundFonts);

} // namespace merovin
