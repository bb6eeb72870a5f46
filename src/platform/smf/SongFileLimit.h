#pragma once

#include <cstdint>

namespace merovin::smf {

// The largest song file the program reads whole, to play, render or compare it: far above any
// real song (the largest seen are a few megabytes), and what keeps a damaged or foreign file from
// taking gigabytes of memory.
inline constexpr std::uint64_t MaxSongFileBytes = std::uint64_t{64} << 20;

} // namespace merovin::smf
