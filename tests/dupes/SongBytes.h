#pragma once

#include "smf/SmfBuilder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merovin::testing {

using smf::test::ByteVector;

// One event of a hand-written track: the delta time, then the bytes exactly as the file holds them
// (a running-status event leaves out its status byte).
struct TrackEvent {
    std::uint32_t delta;
    ByteVector bytes;
};

inline void appendNumber(ByteVector& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) {
        out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
    }
    out.push_back(groups[0]);
}

// The track's events followed by an end-of-track event.
inline ByteVector track(const std::vector<TrackEvent>& events) {
    ByteVector body;
    for (const auto& event : events) {
        appendNumber(body, event.delta);
        body.insert(body.end(), event.bytes.begin(), event.bytes.end());
    }
    body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});
    return body;
}

inline ByteVector meta(std::uint8_t type, const std::string& text) {
    ByteVector bytes = {0xFF, type};
    appendNumber(bytes, static_cast<std::uint32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

inline ByteVector tempo(std::uint32_t microsPerQuarter) {
    return {0xFF,
            0x51,
            0x03,
            static_cast<std::uint8_t>(microsPerQuarter >> 16),
            static_cast<std::uint8_t>(microsPerQuarter >> 8),
            static_cast<std::uint8_t>(microsPerQuarter)};
}

inline ByteVector riff(const ByteVector& midi) {
    const auto little = [](ByteVector& out, std::size_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            out.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    };
    ByteVector out = {'R', 'I', 'F', 'F'};
    little(out, midi.size() + 12);
    out.insert(out.end(), {'R', 'M', 'I', 'D', 'd', 'a', 't', 'a'});
    little(out, midi.size());
    out.insert(out.end(), midi.begin(), midi.end());
    return out;
}

// Format 1 at 96 ticks to the quarter and 120 beats a minute: a title, then a note every second for
// twenty seconds, rising from firstKey, the last one (at 19 s) on lastKey. Songs that differ in
// lastKey share their opening and differ in the whole.
inline ByteVector longSong(std::uint8_t lastKey, const std::string& title, std::uint8_t firstKey = 48) {
    std::vector<TrackEvent> notes;
    for (int second = 0; second < 20; ++second) {
        const std::uint8_t key = second == 19 ? lastKey : static_cast<std::uint8_t>(firstKey + second);
        notes.push_back({second == 0 ? 0U : 96U, {0x90, key, 0x50}});
        notes.push_back({96, {0x80, key, 0x00}});
    }
    return smf::test::smf(1, 96, {track({{0, meta(0x03, title)}, {0, tempo(500000)}}), track(notes)});
}

inline std::string asString(const ByteVector& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

} // namespace merovin::testing
