#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace merovin {

// SHA-256 of a file's bytes: two files with the same digest hold the same bytes (no accidental or
// contrived collision of it is known), so byte-identical copies are told without comparing files.
using ContentDigest = std::array<std::uint8_t, 32>;

ContentDigest contentDigest(std::span<const std::uint8_t> bytes);

} // namespace merovin
