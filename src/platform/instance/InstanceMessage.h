#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace merovin {

// What a later start sends to the open window: each path's bytes as the file system has them,
// ended by a NUL, and one more NUL to end the message (no path is empty, so none ends early).
std::string encodePaths(const std::vector<std::string>& paths);

// The paths of a complete message; nullopt while its end has not arrived yet.
std::optional<std::vector<std::string>> decodePaths(std::string_view bytes);

// The byte the window answers once it holds the whole message.
inline constexpr char InstanceAnswer = '\1';

} // namespace merovin
