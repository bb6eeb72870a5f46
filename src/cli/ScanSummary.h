#pragma once

#include "scan/ScanRecord.h"
#include "scan/SystemCodes.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace merovin {

// What a run found, reported on standard error at its end.
struct ScanSummary {
    ScanSummary() = default;
    // The names of the custom codes the run searches, in the order of CustomFound.
    explicit ScanSummary(std::vector<std::string> customNames)
        : customNames(std::move(customNames)), custom(this->customNames.size()) {}

    std::int64_t scanned = 0; // records with CodeCount 0 or more
    std::int64_t midi = 0;    // of those, recognised as MIDI
    std::int64_t bytes = 0;   // their file sizes added up
    std::array<std::int64_t, SystemCodeCount> codes{};
    std::vector<std::string> customNames;
    std::vector<std::int64_t> custom; // files found holding each custom code

    void add(const ScanRecord& record);
    void print(std::ostream& err) const;
};

} // namespace merovin
