#pragma once

#include <string>

namespace merovin {

enum class RenameAttempt {
    Renamed,
    Taken,  // the new name exists; nothing was changed
    Failed, // missing source, no permission, ...; nothing was changed
};

// Gives a file a new name and never replaces an existing file. It is the no-replace move of
// the move command, so both keep the rule the same way on every file system.
RenameAttempt renameNoReplace(const std::string& from, const std::string& to);

} // namespace merovin
