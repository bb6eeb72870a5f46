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

// The port box's tooltip: the port's name and, on the default output, its SoundFonts.
std::string portToolTip(const std::string& port, const std::string& soundFonts);

} // namespace merovin
