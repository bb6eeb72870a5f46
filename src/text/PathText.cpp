/*
 * Pure string helpers for slash-separated paths and row text; none keeps state, and FolderOf and
 * FileNameOf split at the same last separator, so joining their results gives back the path.
 */
#include "text/PathText.h"

namespace merovin {

std::string FileNameOf(std::string_view path) {
    const auto separator = path.find_last_of(FolderSeparator);
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

std::string FolderOf(std::string_view path) {
    const auto separator = path.find_last_of(FolderSeparator);
    return separator == std::string_view::npos ? std::string() : std::string(path.substr(0, separator + 1));
}

void EnsureTrailingSeparator(std::string& folder) {
    if (folder.empty() || folder.back() != FolderSeparator) {
        folder += FolderSeparator;
    }
}

std::string MarkOf(bool flag) {
    return flag ? "\u2605" : "";
}

std::string_view trimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    // A non-space exists here, so find_last_not_of cannot be npos; for "  ab " first is 2 and last
    // is 3, giving length 2.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace merovin
