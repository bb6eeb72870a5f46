#pragma once

#include <optional>
#include <string>

namespace merovin {

// Reads a whole file; nullopt when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::string& path);

// Replaces the file at path with contents so that a crash or a full disk leaves either the old file
// or the new one, never a mix: the bytes go to a temporary file beside it, which is then renamed
// over the old one. False, with the old file untouched, when any step fails.
bool replaceFileAtomically(const std::string& path, const std::string& contents);

} // namespace merovin
