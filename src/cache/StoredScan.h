#pragma once

#include "platform/fs/StampLookup.h"

#include <cstdint>
#include <string>

namespace merovin {

// One file's entry in the scan cache: the file's stamp when it was read, when that was, which
// record form and which custom codes the stored record was made with, and the record's bytes.
struct StoredScan {
    std::string name; // the file's name inside its folder (bytes)
    FileStamp stamp;
    std::int64_t storedNs = 0; // wall clock just before the file's stamp was taken
    std::int32_t recordVersion = 0;
    std::uint64_t codes = 0; // codesFingerprint of the custom codes searched
    std::string record;      // encodeScanRecord
};

// What the scan now in progress would store, for comparison with an entry.
struct ScanContext {
    std::int32_t recordVersion = 0;
    std::uint64_t codes = 0;
};

// A file whose modification or change time lies this close to (or after) the moment it was read may
// have changed again within the same tick of a coarse file-system clock, leaving both times as
// they were.
inline constexpr std::int64_t UntrustedWindowNs = 2'000'000'000;

// The rule for reusing an entry instead of reading the file: the same file (device, inode), the
// same size, modification and change times to the nanosecond, the same record form and custom
// codes, and read at least UntrustedWindowNs after its last modification and its last change.
bool isTrusted(const StoredScan& entry, const FileStamp& now, const ScanContext& context);

} // namespace merovin
