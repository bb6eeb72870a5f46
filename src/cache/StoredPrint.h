#pragma once

#include "platform/fs/FileStamp.h"

#include <cstdint>
#include <string>

namespace merovin {

// One file's entry among the music fingerprints: the file's stamp when it was read, when that was,
// which form of fingerprint it holds, and the fingerprint and digest as bytes (empty when the file
// has none: no music in it, or no digest made yet).
struct StoredPrint {
    std::string name; // the file's name inside its folder (bytes)
    FileStamp stamp;
    std::int64_t storedNs = 0;
    std::int32_t version = 0;
    std::string music;
    std::string digest;
};

// As isTrusted for scans: the same file, unchanged since well before it was read, and the same form.
bool isTrustedPrint(const StoredPrint& entry, const FileStamp& now, std::int32_t version);

} // namespace merovin
