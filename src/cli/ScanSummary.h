#pragma once

#include "scan/ScanRecord.h"
#include "scan/SystemCodes.h"

#include <array>
#include <cstdint>
#include <ostream>

namespace merovin {

// What a run found, reported on standard error at its end.
struct ScanSummary {
    std::int64_t scanned = 0; // records with CodeCount 0 or more
    std::int64_t midi = 0;    // of those, recognised as MIDI
    std::int64_t bytes = 0;   // their file sizes added up
    std::array<std::int64_t, SystemCodeCount> codes{};

    void add(const ScanRecord& record);
    void print(std::ostream& err) const;
};

} // namespace merovin
