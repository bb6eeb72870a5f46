#pragma once

#include <cstdint>
#include <string>

namespace merovin::bench {

struct BenchTreeStats {
    int files = 0;          // MIDI-named files written
    std::int64_t bytes = 0; // their total size
};

enum class BenchFileSizes {
    Typical, // most 5-80 KB, about one in a hundred up to 2 MB
    Tiny,    // 0.5-2 KB each: a collection where opening files costs more than reading them
};

// Writes a deterministic tree of files MIDI-named files (and a few others) under dir, the same
// for the same files, seed and sizes; valid songs of several tracks with tempo maps, reset codes,
// ASCII and GBK titles, RMID files, broken files and songs repeating earlier ones' music (copies,
// retitled, written another way) mixed in, spread over nested folders. A tree already made with the same arguments is
// kept as it is.
BenchTreeStats makeBenchTree(const std::string& dir, int files, unsigned seed,
                             BenchFileSizes sizes = BenchFileSizes::Typical);

} // namespace merovin::bench
