/*
 * Counts each record into the run's totals and prints them to err as two lines. The first line
 * gives files and MIDI files, and the second gives each code's count.
 */
#include "cli/ScanSummary.h"

namespace merovin {

void ScanSummary::add(const ScanRecord& record) {
    // Records with a negative CodeCount count nowhere, not even as scanned.
    if (record.CodeCount < 0) {
        return;
    }
    ++scanned;
    bytes += record.FileSize;
    midi += record.MusicSize > 0 ? 1 : 0;
    for (std::size_t i = 0; i < SystemCodeCount; ++i) {
        codes[i] += record.Found[i] ? 1 : 0;
    }
    // Stops at the shorter of the two lists, so extra flags are ignored.
    for (std::size_t i = 0; i < custom.size() && i < record.CustomFound.size(); ++i) {
        custom[i] += record.CustomFound[i] ? 1 : 0;
    }
}

void ScanSummary::print(std::ostream& err) const {
    err << "merovin-scan: " << scanned << " files scanned, " << midi << " MIDI files\n";
    err << "merovin-scan:";
    for (std::size_t i = 0; i < SystemCodeCount; ++i) {
        err << (i == 0 ? " " : ", ") << SystemCodeKeys[i] << ' ' << codes[i];
    }
    for (std::size_t i = 0; i < custom.size(); ++i) {
        err << ", " << customNames[i] << ' ' << custom[i];
    }
    err << '\n';
}

} // namespace merovin
