#pragma once

#include <cerrno>
#include <cstddef>
#include <string>

namespace merovin {

// Our own refusal of a FIFO, device or socket where a file is to be read or replaced; no call we
// make gives ENODEV otherwise.
inline constexpr int NotARegularFile = ENODEV;

// Reads the whole regular file at path (links followed) into bytes, never blocking: a FIFO or
// device there is refused (NotARegularFile), a folder too (EISDIR), and a file longer than
// maxBytes (EFBIG) is not read at all, so a settings or codes file can neither hang the program
// nor fill its memory. Returns 0 or the errno of the failure.
int readRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes);

} // namespace merovin
