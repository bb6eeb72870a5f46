#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace merovin::testing {

using namespace std::string_literals;

// A Standard MIDI File: the header chunk, then one track chunk holding body as it is.
inline std::string smf(std::string_view body) {
    std::string bytes = "MThd\0\0\0\6\0\0\0\1\0\x60"s + "MTrk";
    const auto length = static_cast<std::uint32_t>(body.size());
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes += static_cast<char>((length >> shift) & 0xFF);
    }
    return bytes + std::string(body);
}

inline std::string littleEndian32(std::uint32_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>((value >> shift) & 0xFF);
    }
    return bytes;
}

// A RIFF RMID file whose data chunk declares dataSize and holds midi, followed by trailing.
inline std::string rmid(std::string_view midi, std::uint32_t dataSize, std::string_view trailing = {}) {
    const auto riffSize = static_cast<std::uint32_t>(12 + midi.size() + trailing.size());
    return "RIFF" + littleEndian32(riffSize) + "RMIDdata" + littleEndian32(dataSize) + std::string(midi) +
           std::string(trailing);
}

inline std::string rmid(std::string_view midi) {
    return rmid(midi, static_cast<std::uint32_t>(midi.size()));
}

} // namespace merovin::testing
