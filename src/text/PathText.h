#pragma once

#include <string>
#include <string_view>

namespace merovin {

inline constexpr char FolderSeparator = '/';

// The text after the last separator; the whole path without one; empty when it ends with one.
std::string FileNameOf(std::string_view path);
// The text up to and including the last separator; empty without one.
std::string FolderOf(std::string_view path);
// Appends a separator unless the text already ends with one; an empty text becomes "/".
void EnsureTrailingSeparator(std::string& folder);
// "★" for true, empty for false.
std::string MarkOf(bool flag);
// The text without spaces (U+0020 only) at either end.
std::string_view trimSpaces(std::string_view text);

} // namespace merovin
