#pragma once

#include <string>

namespace merovin {

enum class RenameAttempt {
    Renamed,
    Taken,       // the new name exists; nothing was changed
    Failed,      // missing source, no permission, ...; nothing was changed
    Unsupported, // the file system refuses this way; try the next one
};

// Gives a file a new name in the same folder and never replaces an existing file. Tries the
// atomic no-replace rename first; where the file system refuses it, a hard link and unlink;
// where links are refused too (FAT disks and USB sticks through some drivers), it claims the
// name with an exclusively created placeholder and renames over that.
RenameAttempt renameNoReplace(const std::string& from, const std::string& to);

// The three ways, one by one.
RenameAttempt renameByRenameat2(const std::string& from, const std::string& to);
RenameAttempt renameByLink(const std::string& from, const std::string& to);
RenameAttempt renameByPlaceholder(const std::string& from, const std::string& to);

} // namespace merovin
