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

// The fingerprint of a song's opening: its messages before OpeningMillis. Two files of the same music
// have the same opening, so only files that share an opening need the fingerprint of the whole song,
// and a collection is mostly songs of their own.
struct MusicOpening {
    MusicFingerprint fingerprint;
    bool whole = false; // the song ends before, so this is the whole song's fingerprint too
};

inline constexpr std::uint64_t OpeningMillis = 10'000;

// Raise it whenever what goes into a fingerprint changes, so that stored ones are made again.
inline constexpr std::int32_t MusicFingerprintVersion = 2;

// One pass over the events of a Standard MIDI File (also inside a RIFF RMID file), without building
// the song (two more for the rare file whose tempo changes come after another track's events):
// times come from the tempo map (or the SMPTE division) as exact fractions, so files of different
// divisions that place events at the same moments agree. Running status, note-off written as
// note-on with velocity 0, note-off velocities and meta events other than tempo make no difference.
// A damaged track counts the events before the damage, as a player plays them. nullopt for anything
// that is no MIDI file or holds no message. Keeps its working memory between files.
class MusicFingerprinter {
public:
    std::optional<MusicFingerprint> operator()(std::span<const std::uint8_t> file);
    // The same over the song's opening: a fraction of the work on a song of some length. nullopt as
    // above; a song silent through its opening has an empty one. A format 2 file's opening is always
    // its whole song.
    std::optional<MusicOpening> opening(std::span<const std::uint8_t> file);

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
    std::optional<MusicOpening> fingerprint(std::span<const std::uint8_t> file, std::uint64_t untilMillis);

    std::vector<TempoChange> m_tempos;
    std::vector<TempoSegment> m_segments;
};

} // namespace merovin
