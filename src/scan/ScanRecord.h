#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace merovin {

// What one scan of one file yields. CodeCount -1 means not scanned, and then every other
// field but Path is empty or 0; otherwise it counts the true Found flags. A field added here is
// added to eachStoredField too, with ScanRecordVersion raised (ScanRecordBytes.h).
struct ScanRecord {
    std::string Path;  // native bytes, exactly as the caller gave it
    std::string Title; // UTF-8
    std::int64_t MusicSize = 0;
    std::int64_t FileSize = 0;
    std::string Attributes; // UTF-8
    std::int32_t CodeCount = 0;
    std::array<bool, 10> Found{}; // in SystemCodeKeys order
    // One flag per custom code the scan was given, in their order; CodeCount counts none of them.
    std::vector<bool> CustomFound;
};

} // namespace merovin
