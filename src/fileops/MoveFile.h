#pragma once

#include <string>

namespace merovin {

class FileSystem;

enum class MoveOutcome { Moved, DestinationTaken, Failed };

struct MoveResult {
    MoveOutcome outcome;
    int error = 0; // errno of the failure
};

// Moves (or, within one folder, renames) source to destination and never replaces a file there,
// even one created by another program meanwhile. Where the file system refuses the atomic
// no-replace rename, a hard link or a placeholder keeps the rule without copying. Across file
// systems the file is copied and flushed first; a move counts
// as done only once the destination is complete and the source gone. On failure the source is
// left as it was and no copy is left behind.
MoveResult moveFileNoReplace(FileSystem& fs, const std::string& source, const std::string& destination);

} // namespace merovin
