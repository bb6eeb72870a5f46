/*
 * Builds Standard MIDI File bytes for tests. smf writes a header chunk with the format, track
 * count and division, then one MTrk chunk per given track body. Each chunk is its four-character
 * tag, a 4-byte big-endian length, then the body.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace merovin::smf::test {

using ByteVector = std::vector<std::uint8_t>;

inline void appendBigEndian(ByteVector& out, std::uint32_t value, int bytes) {
    // Writes the low bytes of value, most significant first; 480 in two bytes gives 0x01 0xE0.
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

inline ByteVector chunk(const char* tag, const ByteVector& body) {
    // Exactly four characters of tag are copied.
    ByteVector out(tag, tag + 4);
    appendBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

inline ByteVector header(std::uint16_t format, std::uint16_t tracks, std::uint16_t division) {
    ByteVector body;
    appendBigEndian(body, format, 2);
    appendBigEndian(body, tracks, 2);
    appendBigEndian(body, division, 2);
    return chunk("MThd", body);
}

inline ByteVector smf(std::uint16_t format, std::uint16_t division, std::initializer_list<ByteVector> tracks) {
    ByteVector out = header(format, static_cast<std::uint16_t>(tracks.size()), division);
    for (const auto& track : tracks) {
        const auto c = chunk("MTrk", track);
        out.insert(out.end(), c.begin(), c.end());
    }
    return out;
}

// Track bytes are written by hand in the tests: delta times, then events.
inline const ByteVector EndOfTrack = {0xFF, 0x2F, 0x00};

} // namespace merovin::smf::test
