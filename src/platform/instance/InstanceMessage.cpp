/*
 * Turns a list of paths into the message a later start sends and back, with NUL bytes between
 * paths and at the end; decodePaths also tells a complete message from one still arriving.
 */
#include "platform/instance/InstanceMessage.h"

namespace merovin {

std::string encodePaths(const std::vector<std::string>& paths) {
    std::string message;
    for (const std::string& path : paths) {
        if (path.empty()) {
            continue;
        }
        message += path;
        message += '\0';
    }
    // The extra NUL closes the message, so an empty list encodes as that one NUL and decodes back
    // to an empty list.
    message += '\0';
    return message;
}

std::optional<std::vector<std::string>> decodePaths(std::string_view bytes) {
    std::vector<std::string> paths;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\0', start);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        // An empty entry can only be the closing NUL, because encodePaths drops empty paths; any
        // bytes after it are ignored.
        if (end == start) {
            return paths;
        }
        paths.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    // Reached on empty input or when the bytes end right after a path's NUL: the closing NUL has
    // not come yet.
    return std::nullopt;
}

} // namespace merovin
