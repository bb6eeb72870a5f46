#pragma once

#include "report/ReportTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merovin {

struct CodeTally {
    std::string caption;
    std::int64_t files = 0;
};

struct ReportSummary {
    std::int64_t files = 0;
    std::int64_t notScanned = 0; // "未测" in column notdefined
    std::int64_t notMidi = 0;    // scanned, but no MIDI data size
    std::vector<CodeTally> codes;
    std::uint64_t totalFileSize = 0;
    std::uint64_t totalMusicSize = 0;
};

ReportSummary summarizeReport(const ReportTable& table);

} // namespace merovin
