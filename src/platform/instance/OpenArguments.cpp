/*
 * Turns command-line arguments into absolute, normalized paths kept as raw bytes, dropping empty
 * arguments.
 */
#include "platform/instance/OpenArguments.h"

#include <filesystem>

namespace merovin {

std::vector<std::string> absolutePaths(const std::vector<std::string>& arguments, const std::string& currentFolder) {
    std::vector<std::string> paths;
    for (const std::string& argument : arguments) {
        if (argument.empty()) {
            continue;
        }
        const std::filesystem::path given(argument);
        // lexically_normal works on the text alone, folding "a/./b/../c" to "a/c" without touching
        // the disk, so links are not resolved.
        std::string path =
            (given.is_absolute() ? given : std::filesystem::path(currentFolder) / given).lexically_normal().string();
        // A folder argument such as "/tmp/x/" keeps its slash after normalizing; stripping it
        // makes it equal "/tmp/x", while "/" keeps its one slash.
        while (path.size() > 1 && path.back() == '/') {
            path.pop_back();
        }
        paths.push_back(std::move(path));
    }
    return paths;
}

} // namespace merovin
