#pragma once

#include <cstdint>
#include <string>

namespace merovin::bench {

struct BenchTreeStats {
    int files = 0;          // MIDI-named files written
    std::int64_t bytes = 0; // their total size
};

// Writes a deterministic tree of files MIDI-named files (and a few others) under dir, the same
// for the same files and seed: most 5-80 KB, about one in a hundred up to 2 MB; reset codes,
// ASCII and GBK titles, RMID files and broken files mixed in, spread over nested folders.
// A tree already made with the same arguments is kept as it is.
BenchTreeStats makeBenchTree(const std::string& dir, int files, unsigned seed);

} // namespace merovin::bench
