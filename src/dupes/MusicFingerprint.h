#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace merovin {

// What two files of the same music share: 128 bits over the multiset of their channel and SysEx
// messages, each with its time in whole milliseconds. A sum of strongly mixed per-event values does
// not depend on the order of events, so the track layout, and the order in which simultaneous events
// of different tracks are written, cannot tell two files apart.
struct MusicFingerprint {
    std::uint64_t first = 0;
    std::uint64_t second = 0;

    auto operator<=>(const MusicFingerprint&) const = default;
};

// Raise it whenever what goes into a fingerprint changes, so that stored ones are made again.
inline constexpr std::int32_t MusicFingerprintVersion = 1;

// One pass over the events of a Standard MIDI File (also inside a RIFF RMID file), without building
// the song: times come from the tempo map (or the SMPTE division) as exact fractions, so files of
// different divisions that place events at the same moments agree. Running status, note-off written
// as note-on with velocity 0, note-off velocities and meta events other than tempo make no
// difference. A damaged track counts the events before the damage, as a player plays them. nullopt
// for anything that is no MIDI file or holds no message. Keeps its working memory between files.
class MusicFingerprinter {
public:
    std::optional<MusicFingerprint> operator()(std::span<const std::uint8_t> file);

    struct TempoChange {
        std::uint64_t tick;
        std::uint32_t microsPerQuarter;
    };
    // Where the time of a tick starts: the time, in microseconds times the division, at the tick of
    // each tempo change.
    struct TempoSegment {
        std::uint64_t tick;
        std::uint64_t scaledMicros;
        std::uint32_t microsPerQuarter;
    };

private:
    std::vector<TempoChange> m_tempos;
    std::vector<TempoSegment> m_segments;
};

} // namespace merovin
