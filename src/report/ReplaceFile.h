#pragma once

#include <string>
#include <string_view>

namespace merovin {

struct WriteOutcome {
    bool ok = false;
    std::string reason; // why it failed, in the user's words; empty on success
    std::string target; // the file written or refused, links followed
};

// Replaces the file at path by the rule of replaceFile (fileops/ReplacingWriter.h): whole or not
// at all, links followed, a read-only file refused; where the folder refuses a temporary file,
// a file that may be written is overwritten in place.
WriteOutcome replaceFileContents(const std::string& path, std::string_view bytes);

} // namespace merovin
