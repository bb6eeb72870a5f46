#pragma once

#include "export/SongRenderer.h"

#include <functional>
#include <string>

namespace merovin {

class FileSystem;

enum class ExportOutcome {
    Written,
    Taken,   // a file already had the name; it was left as it was
    Failed,  // see reason
    Stopped, // the caller stopped it; nothing was left behind
};

struct ExportResult {
    ExportOutcome outcome;
    std::string reason; // for Failed, in the user's words
};

// Renders one song into destination. The audio is written to a temporary file beside it and
// published under its name only when complete, never replacing a file, even one that appeared
// meanwhile; on failure or stop the temporary is removed. After each piece, keepGoing is told
// the song's progress (0 to 1) and answers whether to go on.
ExportResult exportSong(FileSystem& fs, SongRenderer& renderer, const std::string& songPath,
                        const std::string& destination, AudioFormat format,
                        const std::function<bool(double fraction)>& keepGoing);

} // namespace merovin
