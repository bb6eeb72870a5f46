#pragma once

#include <cstdint>

namespace merovin {

// The master volume songs play at, in hundredths of a decibel; an export renders at it too.
inline constexpr std::int32_t PlaybackMasterVolume = -128;

} // namespace merovin
