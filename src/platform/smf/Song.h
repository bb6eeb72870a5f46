#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace merovin::smf {

// Song time: ticks at 768 to the quarter note, whatever the file's own division.
using SongTick = std::int32_t;
inline constexpr SongTick SongTicksPerQuarter = 768;
inline constexpr std::uint32_t DefaultMicrosPerQuarter = 500000; // 120 beats per minute

// One MIDI message to send: a channel message, a complete F0 SysEx, or the raw bytes of an F7
// escape. Its bytes live in Song::bytes.
struct SongEvent {
    SongTick tick = 0;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

struct TempoPoint {
    SongTick tick = 0;
    std::uint32_t microsPerQuarter = DefaultMicrosPerQuarter;
};

struct SignaturePoint {
    SongTick tick = 0;
    std::uint8_t numerator = 4;
    std::uint8_t denominator = 4; // the note value: 8 in 6/8
};

// A loaded file as one timeline. Events are in the order they are to be sent; the tempo and
// signature maps are sorted and always start at tick 0.
struct Song {
    std::vector<SongEvent> events;
    std::vector<std::uint8_t> bytes;
    std::vector<TempoPoint> tempos;
    std::vector<SignaturePoint> signatures;
    SongTick length = 0; // the end of the longest track

    std::span<const std::uint8_t> message(const SongEvent& event) const {
        return std::span<const std::uint8_t>(bytes).subspan(event.offset, event.size);
    }
};

} // namespace merovin::smf
