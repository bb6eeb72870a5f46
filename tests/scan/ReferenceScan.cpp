/*
 * This is the reference classification used by the tests. It first detects an RMID wrapper and
 * takes the declared data size. It then requires the eight header bytes at the start of the MIDI
 * data. Finally it runs one find per pattern and one for TrackNamePattern, each from that start to
 * the end of the whole buffer.
 */
#include "ReferenceScan.h"

#include "scan/SystemCodes.h"

#include <cstdint>

namespace merovin::testing {

namespace {

// This reads the four bytes at offsets 16 to 19 as a little-endian unsigned value, which is where
// rmid places the data chunk's size. For example, bytes 14 00 00 00 give 20. The caller has
// already checked that at least 35 bytes are present.
std::int64_t sizeField(std::string_view bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[16 + static_cast<std::size_t>(i)]);
    }
    return value;
}

} // namespace

void referenceScan(std::string_view bytes, ScanRecord& record) {
    std::size_t start = 0;
    std::int64_t size = static_cast<std::int64_t>(bytes.size());
    // Inputs shorter than 35 bytes are not taken as RMID. They then fail the header check, because
    // they start with "RIFF" rather than "MThd".
    if (bytes.size() >= 35 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 8) == "RMIDdata") {
        start = 20;
        size = sizeField(bytes);
    }
    if (bytes.size() < start + 8 || bytes.substr(start, 8) != std::string_view("MThd\0\0\0\6", 8)) {
        record.NotMidi = true;
        return;
    }
    // MusicSize is the declared data size for RMID, even when it exceeds the file, and the whole
    // length otherwise.
    record.MusicSize = size;
    for (const auto& pattern : SystemCodePatterns) {
        // Several patterns can share one code, so the flag is tested first and CodeCount rises at
        // most once per code. The search runs past the declared data to the end of the buffer.
        if (!record.Found[pattern.code] && bytes.find(pattern.bytes, start) != std::string_view::npos) {
            record.Found[pattern.code] = true;
            ++record.CodeCount;
        }
    }
    // Only the first name event counts. Its length byte sits at p + 2, and "last" is the index of
    // the title's final byte.
    const auto p = bytes.find(TrackNamePattern, start);
    if (p == std::string_view::npos || p + 2 >= bytes.size()) {
        return;
    }
    const std::size_t length = static_cast<unsigned char>(bytes[p + 2]);
    const auto last = static_cast<std::int64_t>(p + 2 + length);
    // The title is taken only if it is non-empty and its last byte lies inside both the declared
    // data and the buffer. For example, with RMID "Hello" at p = 43, last is 50. A declared size
    // of 31 gives a limit of 20 + 31 = 51, so the title is kept. A size of 30 gives 50, so it is
    // dropped.
    if (length != 0 && last < static_cast<std::int64_t>(start) + size &&
        last < static_cast<std::int64_t>(bytes.size())) {
        record.TitleBytes = std::string(bytes.substr(p + 3, length));
    }
}

} // namespace merovin::testing
