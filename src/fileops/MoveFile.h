#pragma once

#include <string>

namespace merovin {

class FileSystem;

enum class MoveOutcome {
    Moved,
    DestinationTaken,
    Failed,
    // Across file systems: the source was replaced or written while it was copied. The copy of
    // the old version stays at the destination and the new one at the source.
    SourceChanged,
};

struct MoveResult {
    MoveOutcome outcome;
    int error = 0; // errno of the failure
};

// Moves (or, within one folder, renames) source to destination and never replaces a file there,
// even one created by another program meanwhile. Where the file system refuses the atomic
// no-replace rename, a hard link or a placeholder keeps the rule without copying. Across file
// systems the file is copied and flushed first; a move counts as done only once the destination
// is complete and the source gone, and the source is removed only while its name still stands
// for the version copied. On failure the source is left as it was and no copy is left behind.
// A symbolic link is moved as a link, still naming the same file.
MoveResult moveFileNoReplace(FileSystem& fs, const std::string& source, const std::string& destination);

} // namespace merovin
