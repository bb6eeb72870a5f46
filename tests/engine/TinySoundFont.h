#pragma once

#include <string>

namespace merovin::test {

// The bytes of a minimal SF2 file: one preset, bank and program as given, named name, playing a
// looped square wave on every key. Small enough to build in a test, real enough for FluidSynth.
std::string tinySoundFont(const std::string& name, int bank, int program);

} // namespace merovin::test
