#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace merovin {

class FileSystem;

// A temporary file of ours older than this is stale whoever made it: another instance on
// another machine sharing the folder may still be writing a younger one.
inline constexpr std::int64_t StaleTemporaryAgeSeconds = 3600;

// Removes from folder (ending in a separator) the temporary files that a crashed writer of ours left: those whose name
// carries this machine and a process that no longer runs, and those older than an hour. Only
// regular files with our names are touched; any failure is passed over, as it is only tidying.
// Settings files written by older versions left "<settings name>.XXXXXX" (mkstemp's six letters
// and digits); give that name as legacyName to have those removed when old.
void removeStaleTemporaries(FileSystem& fs, const std::string& folder, std::string_view legacyName = {});

} // namespace merovin
