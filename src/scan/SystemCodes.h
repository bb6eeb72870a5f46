#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace merovin {

// The reset and system-mode System Exclusive messages a song may carry, in table order, as a
// Standard MIDI File stores them: F0, a length byte, the data, F7.
inline constexpr std::array<std::string_view, 10> SystemCodeKeys = {"gm",    "gm2",   "gs",     "xg",  "cme",
                                                                    "sc88s", "sc88d", "native", "tt1", "tg300"};

inline constexpr std::size_t SystemCodeCount = SystemCodeKeys.size();

// The table index of a code's key; SystemCodeCount for a key not in the table.
constexpr std::size_t systemCodeIndex(std::string_view key) {
    std::size_t index = 0;
    while (index < SystemCodeCount && SystemCodeKeys[index] != key)
        ++index;
    return index;
}

// A literal's bytes, NULs included.
template <std::size_t N> constexpr std::string_view bytesOf(const char (&literal)[N]) {
    return {literal, N - 1};
}

// One byte string to look for and the table entry it stands for. Entries with open positions
// (xg, tt1) appear once per candidate value.
struct SystemCodePattern {
    std::size_t code;
    std::string_view bytes;
};

inline constexpr std::array<SystemCodePattern, 28> SystemCodePatterns = {{
    {0, bytesOf("\xF0\x05\x7E\x7F\x09\x01\xF7")},
    {1, bytesOf("\xF0\x05\x7E\x7F\x09\x03\xF7")},
    {2, bytesOf("\xF0\x0A\x41\x10\x42\x12\x40\x00\x7F\x00\x41\xF7")},
    {3, bytesOf("\xF0\x08\x43\x10\x4C\x00\x00\x7E\x00\xF7")},
    {3, bytesOf("\xF0\x08\x43\x11\x4C\x00\x00\x7E\x00\xF7")},
    {3, bytesOf("\xF0\x08\x43\x12\x4C\x00\x00\x7E\x00\xF7")},
    {3, bytesOf("\xF0\x08\x43\x13\x4C\x00\x00\x7E\x00\xF7")},
    {3, bytesOf("\xF0\x08\x43\x14\x4C\x00\x00\x7E\x00\xF7")},
    {3, bytesOf("\xF0\x08\x43\x15\x4C\x00\x00\x7E\x00\xF7")},
    {3, bytesOf("\xF0\x08\x43\x16\x4C\x00\x00\x7E\x00\xF7")},
    {3, bytesOf("\xF0\x08\x43\x17\x4C\x00\x00\x7E\x00\xF7")},
    {3, bytesOf("\xF0\x08\x43\x18\x4C\x00\x00\x7E\x00\xF7")},
    {3, bytesOf("\xF0\x08\x43\x19\x4C\x00\x00\x7E\x00\xF7")},
    {3, bytesOf("\xF0\x08\x43\x1A\x4C\x00\x00\x7E\x00\xF7")},
    {3, bytesOf("\xF0\x08\x43\x1B\x4C\x00\x00\x7E\x00\xF7")},
    {3, bytesOf("\xF0\x08\x43\x1C\x4C\x00\x00\x7E\x00\xF7")},
    {3, bytesOf("\xF0\x08\x43\x1D\x4C\x00\x00\x7E\x00\xF7")},
    {3, bytesOf("\xF0\x08\x43\x1E\x4C\x00\x00\x7E\x00\xF7")},
    {3, bytesOf("\xF0\x08\x43\x1F\x4C\x00\x00\x7E\x00\xF7")},
    {4, bytesOf("\xF0\x09\x00\x20\x63\x00\x00\x00\x00\x7F\xF7")},
    {5, bytesOf("\xF0\x0A\x41\x10\x42\x12\x00\x00\x7F\x00\x01\xF7")},
    {6, bytesOf("\xF0\x0A\x41\x10\x42\x12\x00\x00\x7F\x01\x00\xF7")},
    {7, bytesOf("\xF0\x0C\x41\x10\x00\x48\x12\x00\x00\x00\x00\x00\x00\xF7")},
    {8, bytesOf("\xF0\x08\x43\x10\x55\x00\x00\x08\x01\xF7")},
    {8, bytesOf("\xF0\x08\x43\x10\x55\x00\x00\x0A\x01\xF7")},
    {8, bytesOf("\xF0\x08\x43\x10\x55\x00\x00\x0B\x01\xF7")},
    {8, bytesOf("\xF0\x08\x43\x10\x55\x00\x00\x0B\x00\xF7")},
    {9, bytesOf("\xF0\x06\x43\x71\x7E\x09\x01\xF7")},
}};

// The start of the Sequence/Track Name meta event; the title comes from its first occurrence.
inline constexpr std::string_view TrackNamePattern = bytesOf("\xFF\x03");

} // namespace merovin
