#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace merovin {

// The unsigned number whose bytes start at bytes, lowest first: one load on a little-endian
// machine, where a loop over the bytes costs several instructions per byte.
template <class Unsigned> Unsigned littleEndianAt(const char* bytes) {
    std::array<unsigned char, sizeof(Unsigned)> raw;
    std::memcpy(raw.data(), bytes, raw.size());
    if constexpr (std::endian::native != std::endian::little) {
        std::reverse(raw.begin(), raw.end());
    }
    return std::bit_cast<Unsigned>(raw);
}

} // namespace merovin
