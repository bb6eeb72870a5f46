#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace merovin::bench {

// A small deterministic generator (splitmix64): the same numbers on every platform and library.
class BenchRandom {
public:
    explicit BenchRandom(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next();
    // Uniform in [0, bound).
    std::uint32_t below(std::uint32_t bound) { return static_cast<std::uint32_t>(next() % bound); }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }

private:
    std::uint64_t m_state;
};

// How one song's music is written: what changes the bytes of a file but not its music.
struct SongEncoding {
    bool format0 = false;      // all tracks merged into one
    bool runningStatus = true; // status bytes left out where the last one stands
    bool noteOnForOff = true;  // note-off written as note-on with velocity 0
    int divisionFactor = 1;    // ticks to the quarter (and every time) multiplied by this
    std::uint32_t titleIndex = 0;
};

// A song's music: its own seed and about how many bytes it takes.
struct SongShape {
    std::uint64_t seed = 0;
    std::size_t size = 0;
};

// The bytes of one valid Standard MIDI File: a tempo track with a title and tempo changes, then
// several tracks of notes and controllers with reset SysEx messages, the same for the same shape and
// encoding.
std::string songFile(const SongShape& shape, const SongEncoding& encoding);

struct SongPlan {
    SongShape shape;
    SongEncoding encoding;
};

// The bytes of one file of the benchmark's mix, of about the given size: mostly songs as above,
// some in RIFF RMID files, a few broken files; some songs repeat the music of earlier ones (made,
// which grows by each song).
std::string synthesizeMidiFile(BenchRandom& random, std::size_t size, std::vector<SongPlan>& made);

} // namespace merovin::bench
