#pragma once

#include <cerrno>
#include <string>

namespace merovin {

// Our own refusal of a FIFO, device or socket where a file is to be read or replaced; no call we
// make gives ENODEV otherwise.
inline constexpr int NotARegularFile = ENODEV;

// Why a file operation failed, in the user's words.
std::string errorText(int errnoValue);

} // namespace merovin
