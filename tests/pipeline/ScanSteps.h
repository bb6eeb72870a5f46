#pragma once

#include "pipeline/ParallelScan.h"

#include <sstream>
#include <string>
#include <vector>

namespace merovin::testing {

// Every field of a step, as one line, so that two scans compare as two lists of lines.
inline std::string describe(const ScanEvent& event) {
    std::ostringstream line;
    line << static_cast<int>(event.kind) << ' ' << event.path << " error=" << event.error;
    if (event.kind == ScanEvent::Kind::FolderFilesDone) {
        line << " descended=" << event.descended;
    }
    if (const ScanRecord* r = event.record) {
        line << " found=" << event.found << " named=" << event.named << " scanned=" << event.scanned << " | " << r->Path
             << '|' << r->TitleBytes << '|' << r->MusicSize << '|' << r->FileSize << '|' << r->Attributes << '|'
             << r->CodeCount << '|';
        for (const bool flag : r->Found) {
            line << flag;
        }
        line << '|' << (r->NotMidi ? "notmidi" : "midi") << '|';
        for (const bool flag : r->CustomFound) {
            line << flag;
        }
    }
    return line.str();
}

// Settings with the given scanners and every other field at its default.
inline ParallelScanSettings withWorkers(unsigned workers) {
    ParallelScanSettings settings;
    settings.workers = workers;
    return settings;
}

inline std::vector<std::string> scanSteps(ParallelScanSettings settings, const std::vector<ScanRoot>& roots) {
    std::vector<std::string> steps;
    ParallelScan scan(std::move(settings));
    scan.run(roots, [&](const ScanEvent& event) {
        steps.push_back(describe(event));
        return true;
    });
    return steps;
}

} // namespace merovin::testing
