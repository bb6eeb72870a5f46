#pragma once

#include <string>

namespace merovin {

// The last component of a native path without its extension: "/a/b/Song.mid" gives "Song".
std::string baseNameWithoutExtension(const std::string& path);

} // namespace merovin
