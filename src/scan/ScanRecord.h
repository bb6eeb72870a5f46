#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace merovin {

// What one scan of one file yields. CodeCount -1 means not scanned, and then every other
// field but Path is empty, 0 or false; otherwise it counts the true Found flags. A field added
// here is added to eachStoredField too, with ScanRecordVersion raised (ScanRecordBytes.h).
struct ScanRecord {
    std::string Path; // native bytes, exactly as the caller gave it
    // The title's bytes exactly as the file holds them, neither decoded nor trimmed: the text is
    // made only when shown (titleText), so a later choice of encoding never meets stale text.
    std::string TitleBytes;
    std::int64_t MusicSize = 0;
    std::int64_t FileSize = 0;
    std::string Attributes; // UTF-8
    std::int32_t CodeCount = 0;
    std::array<bool, 10> Found{}; // in SystemCodeKeys order
    // One flag per custom code the scan was given, in their order; CodeCount counts none of them.
    std::vector<bool> CustomFound;
    // Scanned, and no MIDI header at the start nor inside RMID data: an empty file, a text file
    // named .mid, one too short to hold a header and a track or too large to read, or one of
    // another extension (none of these is read).
    bool NotMidi = false;
};

} // namespace merovin
