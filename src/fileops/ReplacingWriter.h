#pragma once

#include <string>
#include <string_view>

namespace merovin {

class FileSystem;

struct ReplaceRules {
    // Playlists and reports: where the folder refuses a temporary file but the file itself may
    // be written, its bytes are overwritten in place and flushed. The settings file never is:
    // a crash then would leave it cut.
    bool inPlaceWhenFolderRefuses = false;
    // Passed on to removeStaleTemporaries.
    std::string_view legacyTemporaryName;
};

// Playlists and reports.
inline constexpr ReplaceRules DocumentRules{true, {}};

struct ReplaceResult {
    int error = 0;      // errno of the failure, or 0
    std::string target; // the file written or refused: path with its links followed
};

// The one rule of every writer that replaces a whole file (settings, playlists, reports): a link
// at path is followed to the file it names, which is replaced there and the link stays a link; a
// file the user may not write, or one marked read-only, is refused (EACCES) rather than replaced
// behind the user's back, as is a folder (EISDIR) or a FIFO or device (NotARegularFile). The
// contents go in full to a new file beside the target, are flushed and renamed over it, so the
// file is replaced whole or not at all and keeps its permissions.
ReplaceResult replaceFile(FileSystem& fs, const std::string& path, std::string_view contents,
                          const ReplaceRules& rules = {});

} // namespace merovin
