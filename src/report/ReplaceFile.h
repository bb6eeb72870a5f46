#pragma once

#include <string>
#include <string_view>

namespace merovin {

struct WriteOutcome {
    bool ok = false;
    std::string reason; // why it failed, in the user's words; empty on success
};

// Writes bytes to a temporary file beside path and renames it over path, so that a failed
// write never leaves a half-written file behind nor spoils the one that was there. An existing
// file keeps its permissions, and a link at path stays a link to the file it names.
WriteOutcome replaceFileContents(const std::string& path, std::string_view bytes);

} // namespace merovin
